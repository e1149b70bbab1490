#pragma once

#include "model/records/Configurations.h"

namespace fenlock {

/// The longest name that the sheets let the user type, in characters.
inline constexpr int longestTypedName = 127;

/// What the duplicate sheet proposes: the name followed by `suffix`, in `longestTypedName` characters at most.
QString duplicateProposal(const QString& name, const QString& suffix);

/// Whether `typed`, as the daemon will be sent it, is not empty and differs byte for byte from every name of the list.
bool isNewConfigurationName(const FLConfigurationManager& list, const QString& typed);

/// The index of the configuration of that name, or -1.
int indexOfConfiguration(const FLConfigurationManager& list, const ConfigurationName& name);

} // namespace fenlock
