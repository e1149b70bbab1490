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

    Standin standin;
    const DaemonClient& daemon = standin.client();
    Prompts prompts;
};

} // namespace fenlock::test
