/*
 * Starts the menu program as a separate process and watches it from outside: by its service name
 * on the session bus, by the notification it sends on removal and by its exit status. The fixture
 * starts one for each of its tests and kills it if it is still there at the end. The option tests
 * start their own process, because they need other arguments and no display.
 */
#include "menu-extra/MenuExtraService.h"
#include "model/daemon/Protocol.h"
#include "platform/Notifications.h"
#include "platform/Paths.h"

#include "support/Testing.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QProcess>

#include <csignal>

namespace fenlock {
namespace {

using namespace test;

// Running means that the service name is registered, not merely that a process exists, so tests
// wait for this before they send a message.
bool isRunning()
{
    return QDBusConnection::sessionBus().interface()->isServiceRegistered(menuExtraService::name);
}

class Program : public testing::Test {
protected:
    Program()
    {
        // Observed before the program starts, so that no removal goes unheard.
        observeDistributedNotification(frontEnd::notification, frontEnd::menuExtraRemoved, &context_,
                                       [this] { ++removals_; });
        menu_.start(programPath("FenlockMenu"), {});
    }

    ~Program() override
    {
        if (menu_.state() != QProcess::NotRunning) {
            menu_.kill();
            menu_.waitForFinished();
        }
    }

    /// Once it has ended, and said so.
    bool hasEnded()
    {
        // The exit and the notification arrive independently, so both are awaited together. The
        // status and the bus name are read only after that.
        return waitUntil([this] { return menu_.state() == QProcess::NotRunning && removals_ == 1; }) &&
               menu_.exitStatus() == QProcess::NormalExit && menu_.exitCode() == 0 && !isRunning();
    }

    QObject context_;
    int removals_ = 0;
    QProcess menu_;
};

TEST_F(Program, RunsOnceAndQuitsWhenAsked)
{
    ASSERT_TRUE(waitUntil(isRunning));
    QProcess second;
    second.start(programPath("FenlockMenu"), {});
    ASSERT_TRUE(second.waitForFinished());
    // A second start has to give up and leave the first process running.
    EXPECT_EQ(second.exitCode(), EXIT_FAILURE);
    EXPECT_EQ(menu_.state(), QProcess::Running);

    const QDBusMessage quit =
        QDBusMessage::createMethodCall(menuExtraService::name, menuExtraService::path, menuExtraService::name, "Quit");
    EXPECT_EQ(QDBusConnection::sessionBus().call(quit).type(), QDBusMessage::ReplyMessage);
    EXPECT_TRUE(hasEnded());
}

TEST(ProgramOptions, HelpAndVersionNeedNoDisplay)
{
    expectOptionsWithoutDisplay("FenlockMenu", "FenlockMenu 3.");
    EXPECT_FALSE(isRunning());
}

TEST(ProgramOptions, QtsOwnOptionsReachTheApplication)
{
    // Where no display can be opened, it runs on the platform that its command line names.
    QProcess menu;
    menu.setProcessEnvironment(environmentWithoutDisplay());
    menu.start(programPath("FenlockMenu"), {"-platform", "offscreen", "-style", "fusion", "-reverse"});
    // An early exit also ends the wait, and the check after it then prints what the program wrote
    // to its error output.
    ASSERT_TRUE(waitUntil([&] { return isRunning() || menu.state() == QProcess::NotRunning; }));
    ASSERT_TRUE(isRunning()) << menu.readAllStandardError().toStdString();
    const QDBusMessage quit =
        QDBusMessage::createMethodCall(menuExtraService::name, menuExtraService::path, menuExtraService::name, "Quit");
    EXPECT_EQ(QDBusConnection::sessionBus().call(quit).type(), QDBusMessage::ReplyMessage);
    EXPECT_TRUE(menu.waitForFinished());
    EXPECT_EQ(menu.exitCode(), 0);
}

TEST_F(Program, ALogoutEndsItTheSameWay)
{
    ASSERT_TRUE(waitUntil(isRunning));
    // Sends SIGTERM on Unix. Left unhandled, it would count as a crash in hasEnded() and send no
    // notification.
    menu_.terminate();
    EXPECT_TRUE(hasEnded());
}

} // namespace
} // namespace fenlock
