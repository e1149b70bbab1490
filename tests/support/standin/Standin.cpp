#include "support/standin/Standin.h"

#include "platform/Notifications.h"
#include "platform/Paths.h"
#include "support/Testing.h"

#include <QCoreApplication>

#include <csignal>
#include <sys/prctl.h>
#include <sys/wait.h>

namespace fenlock::test {
namespace {

void deliverNotifications()
{
    flushDistributedNotifications();
    QCoreApplication::processEvents();
}

} // namespace

Standin::Standin(Content content) : errorFile_(qEnvironmentVariable("XDG_RUNTIME_DIR") + "/standin-errors")
{
    process_.setProgram(programPath("fenlock-standin"));
    process_.setArguments(content == Content::Demo ? QStringList{"--demo"} : QStringList());
    // Appending keeps the reports of earlier runs across a restart.
    process_.setStandardErrorFile(errorFile_, QIODevice::Append);
    // Has the kernel kill the child when the thread that started it ends, so a crashed test leaves
    // none behind.
    process_.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGKILL); });
    start();
}

Standin::~Standin()
{
    if (!expectedToRun_)
        return;
    // A stopped process would not act on SIGTERM until it is continued.
    resume();
    process_.terminate();
    process_.waitForFinished();
    EXPECT_TRUE(process_.state() == QProcess::NotRunning && process_.exitStatus() == QProcess::NormalExit &&
                process_.exitCode() == 0)
        << "The stand-in did not end cleanly:\n"
        << qPrintable(errorOutput());
}

void Standin::start()
{
    process_.start();
    expectedToRun_ = process_.waitForReadyRead(); // It prints its one line when it is ready.
    ASSERT_TRUE(expectedToRun_) << "The stand-in did not start:\n" << qPrintable(errorOutput());
    deliverNotifications();
}

void Standin::kill()
{
    expectedToRun_ = false;
    process_.kill();
    process_.waitForFinished();
}

void Standin::restart()
{
    if (expectedToRun_) {
        // A stopped process could not answer `sync`, and without `sync` the kill would lose
        // waiting requests.
        resume();
        sync();
        kill();
    }
    start();
}

void Standin::stop()
{
    ASSERT_EQ(process_.state(), QProcess::Running);
    ::kill(pid_t(processId()), SIGSTOP);
    siginfo_t stopped{};
    // The signal takes effect with a delay, so this waits for the stop itself. WEXITED ends the
    // wait if the process dies instead; WNOWAIT leaves its status for QProcess to collect.
    TEMP_FAILURE_RETRY(waitid(P_PID, id_t(processId()), &stopped, WSTOPPED | WEXITED | WNOWAIT));
}

void Standin::resume()
{
    if (process_.state() == QProcess::Running)
        ::kill(pid_t(processId()), SIGCONT);
}

void Standin::sync()
{
    get(&DaemonClient::FLMPGetActiveConfiguratioName);
    deliverNotifications();
}

QString Standin::errorOutput() const
{
    return QString::fromUtf8(contentOf(errorFile_));
}

} // namespace fenlock::test
