#pragma once

#include "kit/tables/ListView.h"
#include "panes/FLTabController.h"

#include "support/panes/DaemonTest.h"
#include "support/panes/RecordingNavigator.h"

namespace fenlock::test {

/// Runs one pane as a window of its own. Give the daemon what the test needs, then call `open`.
template <class Controller>
class PaneTest : public DaemonTest {
protected:
    using DaemonTest::DaemonTest;

    /// Makes the pane as the application's start would. A second call is like a restart.
    void open(auto&&... arguments)
    {
        pane.reset();
        if (std::exchange(opened_, true))
            context.records.fetchEverything();
        else
            context.load();
        pane.emplace(context, arguments...);
        pane->initTabViewValues();
        view().resize(smallestPaneSize);
        showWindow(view());
    }

    QWidget& view() { return pane->view(); }

    /// For a pane whose list was never read: unlocking does not turn its Add on; once the daemon answers again and
    /// the pane is made anew, Add is on and the list no longer says that it was never read.
    void expectAddOnlyOnceRead()
    {
        pane->setLocked(true);
        pane->setLocked(false);
        EXPECT_FALSE(find(view(), "IBadd_").isEnabled());

        standin.start();
        open();
        EXPECT_TRUE(find(view(), "IBadd_").isEnabled());
        EXPECT_TRUE(find<ListView>(view(), "IBarray_").unavailableHint().isEmpty());
    }

    /// A switch from outside, and what the shell does about it.
    void switchConfiguration(const QString& name = "Copy")
    {
        activateCopy(name);
        context.records.MPGetConfigurationManager();
        context.records.SwitchConfiguration();
        pane->initTabViewValues();
    }

    RecordingNavigator navigator;
    PaneContext context{navigator};
    std::optional<Controller> pane;

private:
    bool opened_ = false;
};

} // namespace fenlock::test
