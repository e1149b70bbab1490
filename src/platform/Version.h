#pragma once

#include <QString>

namespace fenlock {

/// The version of this build, such as "3.0.0".
QString productVersion();

} // namespace fenlock
