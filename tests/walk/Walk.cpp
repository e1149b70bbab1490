// A long random walk over every window of the application, against the real stand-in, which is killed and started
// again and switched to other configurations meanwhile. FENLOCK_WALK_SEED and FENLOCK_WALK_SECONDS say which walk
// and how long; FENLOCK_WALK_TRACE names a file that gets each step, so that a finding can be followed.
//
// Findings are the sanitizers' and the fixture's: a crash, a leak, undefined behaviour, a failed expectation. Built
// without ASan, it also checks that resident memory levels off after the first third.

#include "app/MainWindowController.h"
#include "app/preferences/FLModemPanelController.h"
#include "kit/prompts/FileChooser.h"
#include "platform/NameLookup.h"
#include "platform/Paths.h"
#include "platform/UserDefaults.h"
#include "support/FakeProgram.h"
#include "support/standin/Standin.h"
#include "support/widgets/Driving.h"
#include "walk/FoldersMade.h"
#include "walk/Walker.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPointer>

#include <cstdio>
#include <ranges>

namespace fenlock::test {
namespace {

/// Grants every right, as an administrator at the password dialog would.
struct Granting : Authorization {
    bool CheckForPrivilege(const QString&, polkit::Interaction) override { return true; }
};

double residentMiB()
{
    QFile file("/proc/self/status"); // Its size reads 0: it is read to its end.
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    const QStringList status = QString::fromLatin1(file.readAll()).split('\n');
    for (const QString& line : status)
        if (line.startsWith("VmRSS:"))
            return line.section(' ', 1, 1, QString::SectionSkipEmpty).toDouble() / 1024;
    return 0;
}

unsigned setting(const char* name, unsigned fallback)
{
    bool ok = false;
    const unsigned value = qEnvironmentVariable(name).toUInt(&ok);
    return ok ? value : fallback;
}

/// The modem panel lists the computer's own serial ports, and one of them may be its console: the walk sends them
/// nothing. The panel's tests speak to modems on pseudo-terminals.
void keepOffTheSerialPorts()
{
    for (QWidget* window : QApplication::topLevelWidgets())
        for (const char* name : {"IBreset_", "IBsecure_"})
            for (QPushButton* button : window->findChildren<QPushButton*>(name))
                if (dynamic_cast<ModemPanelForm*>(button->parentWidget()))
                    button->setEnabled(false);
}

/// The test's own folders: its home, system root and temporary folder lie there.
QString scratchFolder()
{
    return QFileInfo(QDir::homePath()).path();
}

bool isInside(const QString& path, const QString& folder)
{
    return path == folder || path.startsWith(folder + '/');
}

/// A chooser goes wherever its user goes, and makes folders there: the walk's choosers stay in the walk's folders.
void keepChoosersInside()
{
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* chooser = qobject_cast<FileChooser*>(window);
            chooser && !isInside(chooser->directory(), scratchFolder()))
            chooser->setDirectory(QDir::homePath());
}

class Walk : public testing::Test {
protected:
    Walk()
    {
        putFile(systemPath("/Library/Tolvane/.flconfigured"));
        // The tools that would reach the network answer nothing, and no name is known.
        UserDefaults defaults;
        defaults.setValue("whois path", whois.path());
        defaults.setValue("traceroute path", traceroute.path());
        defaults.synchronize();
        setNameService(NameService{});
        if (const QString path = qEnvironmentVariable("FENLOCK_WALK_TRACE"); !path.isEmpty()) {
            trace.setFileName(path);
            EXPECT_TRUE(trace.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered));
        }
    }

    ~Walk() override
    {
        closeDialogs();
        quit();
    }

    void launch()
    {
        app.emplace(authorization, true);
        QObject::connect(&*app, &MainWindowController::finished, [this](int) { quitRequested = true; });
        app->start();
        ++launches;
    }

    void quit()
    {
        if (app)
            app->applicationWillTerminate();
        app.reset();
    }

    /// Cancels what is open, innermost first, so that nested event loops end.
    static void closeDialogs()
    {
        for (int round = 0; round < 50 && QApplication::activeModalWidget(); ++round) {
            if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
                dialog->reject();
            else
                QApplication::activeModalWidget()->close();
            settle();
        }
        if (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
    }

    void note(const QString& line)
    {
        if (trace.isOpen())
            trace.write((QString::number(steps) + ' ' + line + '\n').toUtf8());
    }

    /// Every so often the stand-in dies and comes back soon after, or the active configuration changes under the
    /// windows.
    void disturb()
    {
        if (standinDown) {
            note("starts the stand-in again");
            standin.start();
            standinDown = false;
            return;
        }
        switch (walker.below(3)) {
        case 0:
            note("kills the stand-in");
            standin.kill();
            standinDown = true;
            break;
        default: {
            const QString name = walker.below(2) ? "Walk A" : "Walk B";
            note("switches to the configuration " + name);
            const DaemonClient& daemon = standin.client();
            ConfigurationName active;
            if (daemon.FLMPGetActiveConfiguratioName(active) == PortStatus::Success && active.toString() != name) {
                daemon.FLMPDuplicateConfiguration(active, name);
                daemon.FLMPSetActiveConfigurationName(name);
            }
        }
        }
    }

    /// What a dialog writes to a relative path, the print dialog's file among them, lands in the scratch home; so
    /// does what the stand-in writes.
    const bool inScratchHome = QDir::setCurrent(homePath("."));
    FakeProgram whois{"whois"}, traceroute{"traceroute"}, curl{"curl", "exit 7"}, opener{"xdg-open"};
    Standin standin{Standin::Content::Demo};
    Granting authorization;
    std::optional<MainWindowController> app;
    Walker walker{setting("FENLOCK_WALK_SEED", 1)};
    QFile trace;
    bool quitRequested = false;
    bool standinDown = false;
    int steps = 0;
    int launches = 0;
};

TEST_F(Walk, OverEveryWindowWithoutAFindingAndMemoryLevelsOff)
{
    const unsigned seconds = setting("FENLOCK_WALK_SECONDS", 60);
    const qsizetype foldersBefore = foldersMade().size();
    std::printf("Walk with the seed %u for %u s\n", setting("FENLOCK_WALK_SEED", 1), seconds);
    std::fflush(stdout);
    launch();

    QElapsedTimer clock;
    clock.start();
    std::vector<std::pair<double, double>> memory; // seconds, MiB
    QEventLoop loop;
    // Timers and not a loop: a dialog that runs an event loop of its own goes on being walked, and the steps taken
    // inside it are nested in the step that opened it. Only the outermost one may start or end the application.
    // Each step asks for the next before it acts, since Qt fires no timer again while its handler runs.
    // A loop that opened no dialog or menu waits for a daemon's answer and takes no input: a user's click waits for
    // its end, and so does the walk. Else it would click on the windows of an application that is being destroyed.
    struct Level {
        QPointer<QWidget> modal, popup;
    };
    std::vector<Level> levels;
    const auto act = [&](bool outermost) {
        if (quitRequested && outermost) {
            note("starts the application again after it quit");
            closeDialogs();
            quitRequested = false;
            quit();
            launch();
        } else if ((++steps % 200 == 0 || (standinDown && steps % 20 == 0)) && outermost) {
            disturb();
        } else {
            keepOffTheSerialPorts();
            keepChoosersInside();
            note(walker.step());
        }
    };
    std::function<void()> tick;
    tick = [&] {
        const Level here{QApplication::activeModalWidget(), QApplication::activePopupWidget()};
        const bool takesInput =
            levels.empty() || here.modal != levels.back().modal || here.popup != levels.back().popup;
        levels.push_back(here);
        const double elapsed = double(clock.elapsed()) / 1000;
        if (elapsed >= seconds) {
            closeDialogs();
            loop.quit();
        } else {
            QTimer::singleShot(2, &loop, tick);
            if (memory.empty() || elapsed - memory.back().first >= 1)
                memory.emplace_back(elapsed, residentMiB());
            if (takesInput)
                act(levels.size() == 1);
        }
        levels.pop_back();
    };
    QTimer::singleShot(0, &loop, tick);
    loop.exec();
    if (standinDown)
        standin.start();

    // Only what this process made: other programs make and remove folders in the machine's folders meanwhile.
    const QStringList made = outside(foldersMade().mid(foldersBefore), scratchFolder());
    EXPECT_TRUE(made.isEmpty()) << "made outside the walk's folders: " << made.join(", ").toStdString();

    std::printf("%d steps, %d launches of the application\nResident memory (s MiB):", steps, launches);
    for (const auto& [when, mib] : memory)
        std::printf(" %.0f:%.0f", when, mib);
    std::printf("\n");

#ifndef __SANITIZE_ADDRESS__ // Whose own books grow with every allocation that it has seen.
    // Levelling off: the last third grows less than a tenth of where the first third ended, and at most 64 MiB.
    ASSERT_GE(memory.size(), 9U);
    const double afterFirstThird = memory[memory.size() / 3].second;
    const double last = std::ranges::max(memory | std::views::drop(2 * memory.size() / 3) | std::views::values);
    const double before = std::ranges::max(memory | std::views::take(2 * memory.size() / 3) | std::views::values);
    EXPECT_LT(last - before, std::min(afterFirstThird / 10, 64.0))
        << "Memory went from " << afterFirstThird << " MiB to " << last << " MiB";
#endif
}

} // namespace
} // namespace fenlock::test
