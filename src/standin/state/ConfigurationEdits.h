#pragma once

#include "standin/state/State.h"

namespace fenlock::standin {

FLConfigurationManager listConfigurations(const State& state);

Result<> activateConfiguration(State& state, const ConfigurationName& name);

/// Refuses the active one.
Result<> deleteConfiguration(State& state, const ConfigurationName& name);

/// Both refuse a new name that is empty or taken. The copy goes to the end of the list.
Result<> renameConfiguration(State& state, const ConfigurationName& name, const ConfigurationName& newName);
Result<> duplicateConfiguration(State& state, const ConfigurationName& name, const ConfigurationName& newName);

} // namespace fenlock::standin
