#pragma once

#include <QString>

namespace fenlock {

/// Where the name that people give the computer is kept, and where its host name is.
inline constexpr char machineInfoPath[] = "/etc/machine-info";
inline constexpr char hostNamePath[] = "/etc/hostname";

/// The computer's pretty name where it has one, else its host name.
QString computerName(const QString& machineInfo = machineInfoPath);

} // namespace fenlock
