#pragma once

#include "standin/state/State.h"

namespace fenlock::standin {

/// Which of a configuration's lists hold something whose date has come.
struct Expired {
    bool rules = false;
    bool stoppedHosts = false;
    bool trustedHosts = false;

    bool any() const { return rules || stoppedHosts || trustedHosts; }
};

Expired findExpired(const Configuration& configuration, qint64 now);

/// A rule that is switched off instead of removed loses its expiry, so that the user can switch it on again.
void applyExpiry(Configuration& configuration, qint64 now);

} // namespace fenlock::standin
