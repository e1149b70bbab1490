#include "platform/Paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <sys/stat.h>
#include <unistd.h>

namespace fenlock {

QString systemRoot()
{
    const QString root = qEnvironmentVariable("FENLOCK_ROOT");
    if (root.isEmpty())
        return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/fenlock";
    return QFileInfo(root).absoluteFilePath();
}

QString systemPath(const QString& path)
{
    const bool mapped = path == "/Library" || path.startsWith("/Library/") || path == pidFilePath;
    return mapped ? systemRoot() + path : path;
}

QString configurationFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/fenlock";
}

Result<QString> runtimeFolder()
{
    const QString base = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (base.isEmpty())
        return Error{"There is no usable runtime folder ($XDG_RUNTIME_DIR)"};

    const QString folder = base + "/fenlock";
    const QByteArray path = QFile::encodeName(folder);
    struct stat status {};
    if ((mkdir(path, 0700) != 0 && errno != EEXIST) || lstat(path, &status) != 0)
        return systemError("Cannot create " + folder);
    if (!S_ISDIR(status.st_mode) || status.st_uid != geteuid() || (status.st_mode & 0777) != 0700)
        return Error{folder + " is not a private folder of this user"};
    return folder;
}

QString programPath(const QString& name)
{
    const QString folder = qEnvironmentVariable("FENLOCK_PROGRAMS", QCoreApplication::applicationDirPath());
    return folder + '/' + name;
}

QString withHomeFolder(const QString& path)
{
    return path == "~" || path.startsWith("~/") ? QDir::homePath() + path.mid(1) : path;
}

} // namespace fenlock
