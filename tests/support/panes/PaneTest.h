#pragma once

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
