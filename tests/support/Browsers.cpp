/*
 * Writes a stub program with its desktop entry, and copies built plug-in bundles to where a test
 * wants them installed.
 */
#include "support/Browsers.h"

#include "model/daemon/Protocol.h"
#include "platform/Paths.h"
#include "support/Testing.h"

#include <QDir>

#include <filesystem>

namespace fenlock::test {

QString installApplication(const QString& name)
{
    const QString program = putFile(homePath("Programs/" + name + "/start-" + name), "#!/bin/sh\n");
    // This replaces the whole mode, so the stub can be started but not written to, even by its
    // owner.
    QFile::setPermissions(program, QFile::ReadOwner | QFile::ExeOwner);
    putFile(homePath(".local/share/applications/" + name + ".desktop"),
            QString("[Desktop Entry]\nType=Application\nName=%1\nExec=\"%2\"\n").arg(name, program).toUtf8());
    return program;
}

QString installCleaningPlugIn(const QString& name, const QString& asName)
{
    const QString built = programPath("../lib/fenlock/Plug-ins/Cleaning/" + name + ".bundle");
    const QString copy =
        systemPath(daemonFiles::plugIns) + "/Cleaning/" + (asName.isEmpty() ? name : asName) + ".bundle";
    // The target exists before the copy, so the bundle's contents land directly in it. A file that
    // is already there makes the copy throw.
    std::filesystem::create_directories(copy.toStdString());
    std::filesystem::copy(QDir::cleanPath(built).toStdString(), copy.toStdString(),
                          std::filesystem::copy_options::recursive);
    return copy;
}

} // namespace fenlock::test
