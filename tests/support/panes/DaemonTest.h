#pragma once

#include "support/Testing.h"
#include "support/standin/Standin.h"
#include "support/widgets/Driving.h"
#include "support/widgets/Prompts.h"

namespace fenlock::test {

/// A test of windows against the real stand-in.
class DaemonTest : public testing::Test {
protected:
    explicit DaemonTest(Standin::Content content = {}) : standin(content) {}

    /// Has the daemon switch to a copy of the active configuration, as another front end would.
    void activateCopy(const QString& name = "Copy") const;
    /// Has the daemon's firewall refuse outgoing TCP connections to `port`, and let everything else through.
    void blockOutgoingPort(quint16 port);
    /// Has the daemon switch the firewall to `mode`.
    void setFirewallMode(FirewallMode mode);

    Standin standin;
    const DaemonClient& daemon = standin.client();
    Prompts prompts;
};

} // namespace fenlock::test
