#pragma once

// Made-up content for a first look and for screenshots. Every address is one of those reserved for documentation.

#include "standin/state/State.h"

namespace fenlock::standin {

/// The first state with sample rules, hosts and attacks.
State demoState(qint64 now);

/// A morning's events of every class, oldest first.
std::vector<FLLogRecord> demoLog(qint64 now);

} // namespace fenlock::standin
