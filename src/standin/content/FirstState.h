#pragma once

#include "standin/state/State.h"

namespace fenlock::standin {

/// What a new installation starts with.
State firstState();

} // namespace fenlock::standin
