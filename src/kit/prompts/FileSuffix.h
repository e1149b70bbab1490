#pragma once

#include <QString>

namespace fenlock {

/// Whether a name ends in the suffix (without its dot), in any case.
bool hasSuffix(const QString& name, const QString& suffix);

/// The name with the suffix appended when it lacks it, as a name typed for saving gets it. An empty name stays empty.
QString withSuffix(const QString& name, const QString& suffix);

} // namespace fenlock
