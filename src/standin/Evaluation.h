#pragma once

#include "model/daemon/Protocol.h"
#include "platform/Interfaces.h"
#include "standin/state/State.h"

namespace fenlock::standin {

/// Whether the active configuration lets a communication through: the trusted group decides first, then the stop
/// list, then the rules of the mode in order. What nothing matches is allowed.
bool allows(const State& state, const Communication& communication, const std::vector<InterfaceAddress>& own);

} // namespace fenlock::standin
