#pragma once

#include <QString>

namespace fenlock {

/// The version of this build, such as "3.0.0".
QString productVersion();

/// The number of this build, such as "412". Its first digit is above 3, which tells this generation of the program
/// from those before it.
QString buildVersion();

} // namespace fenlock
