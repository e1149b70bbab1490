#pragma once

#include <QString>

namespace fenlock {

/// A sentence whose long words (paths, host names) may break anywhere: a label breaks lines only between words, so
/// one such word could make it wider than its window.
QString breakable(const QString& sentence);

} // namespace fenlock
