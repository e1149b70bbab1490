#pragma once

#include "model/records/Settings.h"

#include <array>

namespace fenlock {

/// The option bit of each detection switch, by its tag.
inline constexpr std::array<SettingsOption, 9> detectionSwitches{
    SettingsOption::Detection0, SettingsOption::Detection1, SettingsOption::Detection2,
    SettingsOption::Detection3, SettingsOption::Detection4, SettingsOption::Detection5,
    SettingsOption::Detection6, SettingsOption::Detection7, SettingsOption::Detection8,
};

/// The switch whose turning on is explained in a warning.
inline constexpr int warnedDetectionSwitch = 6;

} // namespace fenlock
