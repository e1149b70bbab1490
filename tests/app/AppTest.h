#pragma once

#include "app/MainWindowController.h"
#include "app/window/ApplicationTitle.h"
#include "kit/prompts/Alert.h"
#include "platform/Paths.h"

#include "support/panes/DaemonTest.h"

namespace fenlock::test {

/// Stands for the user at the password dialog.
struct ScriptedAuthorization : Authorization {
    bool CheckForPrivilege(const QString& right, polkit::Interaction) override
    {
        asked << right;
        return grants;
    }

    QStringList asked;
    bool grants = true;
};

/// Runs the whole application in this process, on a root that has been set up before.
class AppTest : public DaemonTest {
protected:
    enum class User { Administrator, Standard };
    static constexpr char firstRunMarker[] = "/Library/Tolvane/.flconfigured";

    /// The program names itself as it starts, before the main window's controller is made.
    explicit AppTest(Standin::Content content = {}) : DaemonTest(content)
    {
        setProgramName(applicationTitle);
        putFile(systemPath(firstRunMarker));
    }

    /// Starts the application, after quitting one that runs.
    void launch(User user = User::Administrator)
    {
        quit();
        exitStatus.reset();
        app.emplace(authorization, user == User::Administrator);
        QObject::connect(&*app, &MainWindowController::finished, [this](int status) { exitStatus = status; });
        app->start();
        if (window().isVisible())
            showWindow(window());
    }

    void quit()
    {
        if (app)
            app->applicationWillTerminate();
        app.reset();
    }

    MainWindow& window() { return app->window(); }
    RecordCache& records() { return app->context().records; }
    QAction& command(const QString& title) { return findCommand(*window().IBmenuBar_, title); }
    void chooseFromMenu(const QString& title) { chooseCommand(*window().IBmenuBar_, title); }

    ScriptedAuthorization authorization;
    std::optional<MainWindowController> app;
    std::optional<int> exitStatus;
};

} // namespace fenlock::test
