#pragma once

#include <QString>

namespace fenlock {

/// A sentence whose long words (host names, keys) may break anywhere: a label breaks lines only between words, so
/// one such word could make it wider than its window. A word with a slash in it is a path, or a part of one, and
/// breaks as `breakablePath` does.
QString breakable(const QString& sentence);

/// A path that breaks lines only after a slash: its spaces and hyphens hold. Only a name too long for a line breaks
/// anywhere.
QString breakablePath(const QString& path);

} // namespace fenlock
