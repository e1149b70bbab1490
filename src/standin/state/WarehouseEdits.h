#pragma once

// All configurations share one warehouse, so whatever concerns its objects concerns the rules of every one of them.

#include "standin/state/State.h"

namespace fenlock::standin {

void recountUses(State& state);

/// Each renumbers the rules, and refuses an object that is predefined or in use.
Result<> deleteNetwork(State& state, quint16 index);
Result<> deleteService(State& state, quint16 index);
Result<> deleteInterface(State& state, quint16 index);

} // namespace fenlock::standin
