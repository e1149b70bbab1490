#include "platform/Volumes.h"

#include <QFile>
#include <QProcess>

#include <sys/vfs.h>

namespace fenlock {
namespace {

constexpr int patienceMs = 120'000;

/// What to type at one of the mount tool's prompts; none to give up. An empty answer takes the tool's suggestion.
std::optional<QString> answerTo(const QByteArray& prompt, const QUrl& url)
{
    if (prompt.startsWith("User"))
        return url.userName();
    if (prompt.startsWith("Domain"))
        return QString();
    if (prompt.startsWith("Password"))
        return url.password();
    return {};
}

void answerPrompts(QProcess& tool, const QUrl& url)
{
    QByteArray line;
    QByteArrayList answered; // A prompt that comes again means that the login was refused.
    while (tool.waitForReadyRead(patienceMs)) {
        line = (line + tool.readAll()).split('\n').last();
        if (!line.endsWith(": "))
            continue;
        const auto answer = answerTo(line, url);
        if (!answer || answered.contains(line))
            break;
        answered << std::exchange(line, {});
        tool.write(answer->toUtf8() + '\n');
    }
}

} // namespace

std::optional<quint32> fileSystemType(const QString& path)
{
    struct statfs status {};
    if (statfs(QFile::encodeName(path), &status) != 0)
        return {};
    return quint32(status.f_type);
}

Result<> mountVolume(const QUrl& url)
{
    if (!url.isValid() || url.isRelative() || (url.userName() + url.password()).contains('\n'))
        return Error{"The address or the login of the volume is not valid"};

    QUrl location = url.adjusted(QUrl::RemovePassword);
    if (location.scheme() == "http") // A web server's volume is mounted through WebDAV.
        location.setScheme("dav");

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("LANGUAGE", "C"); // Prompts and errors are known by their English.
    QProcess tool;
    tool.setProcessEnvironment(environment);
    tool.start("gio", {"mount", location.toString(QUrl::FullyEncoded)});
    if (!tool.waitForStarted())
        return Error{"Cannot start gio, which mounts network volumes"};

    answerPrompts(tool, url);
    if (tool.state() != QProcess::NotRunning) {
        tool.kill();
        tool.waitForFinished();
        return Error{"Cannot mount " + location.toString() + ": the server does not answer or refuses the login"};
    }
    const QByteArray complaint = tool.readAllStandardError().trimmed();
    if ((tool.exitStatus() != QProcess::NormalExit || tool.exitCode() != 0) && !complaint.endsWith("already mounted"))
        return Error{"Cannot mount " + location.toString() + ": " + complaint};
    return {};
}

} // namespace fenlock
