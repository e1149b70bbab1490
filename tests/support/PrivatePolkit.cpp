/*
 * Builds a scratch root in a mount namespace of its own, runs dbus-daemon in it, and lets other
 * processes join. startBus creates the namespace, and startInside enters it through the process id
 * of the bus, so the bus has to run first. polkitd and the programs under test thus see the same
 * mounts and the same system bus. Policies and rules are written from outside, into folders that
 * the bus's namespace mounts at polkit's usual places.
 */
#include "support/PrivatePolkit.h"

#include "support/Testing.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDir>

#include <csignal>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fenlock::test {
namespace {

constexpr char busConfiguration[] = R"(<busconfig>
  <type>system</type>
  <listen>unix:path=/run/dbus/system_bus_socket</listen>
  <policy context="default">
    <allow user="*"/><allow send_destination="*"/><allow receive_sender="*"/><allow own="*"/>
  </policy>
</busconfig>)";

// pkexec trusts nothing in its environment, so the bus must lie at its usual path. The mounts exist only in the
// namespace of the bus: to the test, which deletes the scratch root, their folders stay empty.
constexpr char enterScratchRoot[] = R"(set -e
for name in bin dev etc lib lib64 proc sbin sys usr; do
    if [ -L /$name ]; then cp -P /$name .; elif [ -d /$name ]; then mkdir $name; mount --rbind /$name $name; fi
done
mkdir -p actions rules run/dbus var
ln -s /run var/run
mount --bind actions usr/share/polkit-1/actions
mount --bind rules usr/share/polkit-1/rules.d
mount --bind rules etc/polkit-1/rules.d
chmod -R a+rX actions rules run var
exec chroot . dbus-daemon --nofork --print-address --config-file /bus.conf
)";

// An action other than the one in %1 is not handled here, so the defaults of its policy decide.
constexpr char allowingRule[] = R"(polkit.addRule(function(action) {
    return action.id == "%1" ? polkit.Result.YES : polkit.Result.NOT_HANDLED;
});)";

} // namespace

bool PrivatePolkit::isPossible()
{
    // Root in a container may still lack the right to mount, so making a namespace is tried out.
    return getuid() == 0 && QProcess::execute("unshare", {"--mount", "true"}) == 0;
}

PrivatePolkit::PrivatePolkit() : root_("/tmp/fenlock-polkit-XXXXXX")
{
    // QTemporaryDir makes a folder that only its owner can enter, but the user nobody has to pass
    // through this one.
    chmod(QFile::encodeName(root_.path()), 0755);
}

PrivatePolkit::~PrivatePolkit()
{
    // Both have ended before root_ deletes the folder, since members are destroyed after this
    // body.
    for (QProcess* process : {&polkit_, &bus_}) {
        process->kill();
        process->waitForFinished();
    }
}

void PrivatePolkit::installPolicy(const QString& policy)
{
    // A relative name is looked up in packaging/; with a full path, QFileInfo ignores the folder.
    const QFileInfo file(QDir(FENLOCK_SOURCE_DIR "/packaging"), policy);
    putFile(pathOf("/actions/" + file.fileName()), contentOf(file.filePath()));
}

void PrivatePolkit::start(const QString& allowedAction)
{
    putFile(pathOf("/rules/10-test.rules"), QString(allowingRule).arg(allowedAction).toUtf8());
    startBus();
    startInside(polkit_, {"/usr/lib/polkit-1/polkitd", "--no-debug"});

    // The connection is named after the root, so it is this object's own. Waiting for polkitd's
    // name keeps a test from asking before anyone can answer.
    const auto bus = QDBusConnection::connectToBus("unix:path=" + pathOf("/run/dbus/system_bus_socket"), root_.path());
    EXPECT_TRUE(bus.isConnected() &&
                waitUntil([&] { return bus.interface()->isServiceRegistered("org.freedesktop.PolicyKit1").value(); }));
    QDBusConnection::disconnectFromBus(root_.path());
}

PrivatePolkit::Outcome PrivatePolkit::runAsNobody(const QString& program, const QStringList& arguments,
                                                  const QString& groups)
{
    // Without an earlier start there is a bus but no polkitd on it.
    if (bus_.state() == QProcess::NotRunning)
        startBus();
    // The program lies directly in the scratch root, so /usr/bin/pkexec would be run as /pkexec.
    const QString copy = '/' + QFileInfo(program).fileName();
    QFile::copy(program, pathOf(copy));

    QProcess process;
    startInside(process,
                QStringList{"setpriv", "--reuid=65534", "--regid=65534", "--groups=" + groups, copy} + arguments);
    // A timeout or a crash gives status -1, which no normal exit can give.
    if (!process.waitForFinished(60'000) || process.exitStatus() != QProcess::NormalExit)
        return {};
    return {process.exitCode(), QString::fromUtf8(process.readAll())};
}

void PrivatePolkit::startBus()
{
    putFile(pathOf("/bus.conf"), busConfiguration);
    bus_.setWorkingDirectory(root_.path());
    bus_.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGKILL); }); // polkitd ends with its bus.
    // unshare, sh and chroot each replace themselves with the next program, so the process id
    // stays that of dbus-daemon, and so does the death signal.
    bus_.start("unshare", {"--mount", "--propagation=private", "sh", "-c", enterScratchRoot});
    // The first output is the address, which dbus-daemon prints once it listens.
    EXPECT_TRUE(bus_.waitForReadyRead()) << bus_.readAllStandardError().toStdString();
}

void PrivatePolkit::startInside(QProcess& process, const QStringList& command)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Without the variable, clients take the usual socket path, which inside the scratch root is
    // that of the private bus.
    environment.remove("DBUS_SYSTEM_BUS_ADDRESS");
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start("nsenter",
                  QStringList{"--target", QString::number(bus_.processId()), "--mount", "--root", "--wd"} + command);
}

} // namespace fenlock::test
