/*
 * Points the environment at scratch folders and at a private session bus. prepareEnvironment sets
 * what stays the same for the whole process, such as the locale and the time zone. runTests
 * registers a listener that makes a new Sandbox for each test and destroys it afterwards.
 * SessionBus runs dbus-daemon as a child and publishes its address in the environment, so it must
 * be made before anything connects to the session bus.
 */
#include "support/Sandbox.h"

#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/NameLookup.h"

#include <QDir>

#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fenlock::test {
namespace {

// No service folders: nothing of the machine's desktop may be started on this bus.
constexpr char busConfiguration[] = R"(<busconfig>
  <type>session</type>
  <listen>unix:dir=%1</listen>
  <policy context="default"><allow send_destination="*"/><allow receive_sender="*"/><allow own="*"/></policy>
</busconfig>)";

// The start event comes before the fixture is constructed and the end event after it is destroyed,
// so fixture members can use the folders throughout their lives.
class SandboxPerTest : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override { sandbox_.emplace(); }
    void OnTestEnd(const testing::TestInfo&) override { sandbox_.reset(); }

    std::optional<Sandbox> sandbox_;
};

} // namespace

// Socket paths are short, so the folder is not put below $TMPDIR.
Sandbox::Sandbox() : folder_("/tmp/fenlock-XXXXXX")
{
    const std::pair<const char*, const char*> folders[] = {
        {"HOME", "home"},
        {"XDG_CONFIG_HOME", "home/.config"},
        {"XDG_CACHE_HOME", "home/.cache"},
        {"XDG_DATA_HOME", "home/.local/share"},
        {"XDG_DATA_DIRS", "share"},
        {"FENLOCK_ROOT", "root"},
        {"XDG_RUNTIME_DIR", "run"},
        {"TMPDIR", "tmp"},
    };
    for (const auto& [variable, name] : folders) {
        const QString path = folder_.filePath(name);
        if (!folder_.isValid() || !QDir().mkpath(path))
            qFatal("Cannot create a scratch folder");
        // mkpath follows the umask, whereas a runtime folder must be open to its owner only.
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv(variable, QFile::encodeName(path));
    }

    // Read only once: a later sandbox would otherwise put its folder in front of a path that still
    // names the deleted folders of earlier ones.
    static const QByteArray searchPath = qgetenv("PATH");
    qputenv("PATH", qgetenv("HOME") + "/.local/bin:" + searchPath);
}

Sandbox::~Sandbox()
{
    setFixedTime({});
    setNameService({});
    nameCopiesFromTheStart({});
}

SessionBus::SessionBus() : folder_("/tmp/fenlock-bus-XXXXXX")
{
    const QString configuration = folder_.filePath("bus.conf");
    (void)writeFile(configuration, QString(busConfiguration).arg(folder_.path()).toUtf8(), {.durable = false});

    // Not a QProcess: once a thread has started one, the thread sanitizer no longer sees that thread's locks.
    const QByteArray option = "--config-file=" + QFile::encodeName(configuration);
    int ends[2];
    // Both ends close on exec. The daemon keeps just the copy that dup2 makes as its standard
    // output, because dup2 does not pass that flag on.
    if (pipe2(ends, O_CLOEXEC) != 0 || (daemon_ = fork()) < 0)
        qFatal("Cannot start dbus-daemon");
    if (daemon_ == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        dup2(ends[1], STDOUT_FILENO);
        dup2(open("/dev/null", O_WRONLY | O_CLOEXEC), STDERR_FILENO);
        execlp("dbus-daemon", "dbus-daemon", "--nofork", "--print-address", option.constData(), nullptr);
        _exit(EXIT_FAILURE);
    }
    // If the test kept this end open, a daemon that fails to start would leave readLine waiting
    // forever instead of giving an empty line.
    close(ends[1]);

    QFile output;
    output.open(ends[0], QIODevice::ReadOnly | QIODevice::Unbuffered, QFile::AutoCloseHandle);
    const QByteArray address = output.readLine().trimmed();
    if (address.isEmpty())
        qFatal("Cannot start dbus-daemon");
    // The address is printed once the daemon listens, so clients can connect from here on.
    qputenv("DBUS_SESSION_BUS_ADDRESS", address);
}

SessionBus::~SessionBus()
{
    // The wait after the kill keeps the daemon from staying behind as a zombie.
    kill(daemon_, SIGKILL);
    waitpid(daemon_, nullptr, 0);
}

void prepareEnvironment()
{
    qputenv("QT_QPA_PLATFORM", qEnvironmentVariable("FENLOCK_TEST_PLATFORM", "offscreen").toUtf8());
    qputenv("TZ", "UTC");
    qputenv("LC_ALL", "C.UTF-8");
    qputenv("DBUS_SYSTEM_BUS_ADDRESS", "unix:path=/nonexistent"); // Keeps the machine's polkit and logind out.
    qunsetenv("QT_QPA_PLATFORMTHEME");
    qunsetenv("XDG_CURRENT_DESKTOP");

    // Climbs from the real place of the running program to the nearest folder with a
    // CMakeCache.txt: build/tests/unit leads to build, and so to build/bin. The climb ends at the
    // file system's root if there is none.
    QDir folder = QFileInfo(QFileInfo("/proc/self/exe").canonicalFilePath()).dir();
    while (!folder.exists("CMakeCache.txt") && folder.cdUp()) {
    }
    qputenv("FENLOCK_PROGRAMS", QFile::encodeName(folder.filePath("bin")));
}

int runTests()
{
    // The listener list takes ownership, so googletest deletes the object.
    testing::UnitTest::GetInstance()->listeners().Append(new SandboxPerTest);
    return RUN_ALL_TESTS();
}

} // namespace fenlock::test
