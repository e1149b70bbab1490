#include "standin/Installation.h"

#include "model/daemon/Protocol.h"
#include "model/records/DataVault.h"
#include "platform/Paths.h"
#include "platform/PropertyList.h"
#include "platform/Version.h"
#include "standin/content/KnownTrojans.h"

#include <QDir>

namespace fenlock::standin {
namespace {

/// Every start writes these files anew.
constexpr WriteOptions renewable{.createFolders = true, .durable = false};

/// The bundles are linked, not copied, so that they are always those of the running version.
/// A bundle that the user has put there stays, even in the place of one of ours.
Result<> linkBundles(const QDir& source, const QString& folderName)
{
    const QDir folder(systemPath(daemonFiles::plugIns) + '/' + folderName);
    if (!folder.mkpath("."))
        return Error{"Cannot create " + folder.path()};

    for (const QFileInfo& entry : folder.entryInfoList({"*.bundle"}, QDir::AllEntries | QDir::System)) {
        if (entry.isSymLink() && (!entry.exists() || source.exists(entry.fileName())))
            QFile::remove(entry.filePath());
    }
    for (const QFileInfo& bundle : source.entryInfoList({"*.bundle"}, QDir::Dirs)) {
        const QString link = folder.filePath(bundle.fileName());
        if (!QFile::exists(link) && !QFile::link(bundle.canonicalFilePath(), link))
            return systemError("Cannot create " + link);
    }
    return {};
}

Result<> installPlugIns()
{
    const QDir shipped(programPath("../lib/fenlock/Plug-ins"));
    const std::pair<const char*, const char*> folders[] = {
        {"Export", "Log Export"}, {"Export", "Traffic Export"}, {"Cleaning", "Cleaning"}};
    for (const auto& [source, destination] : folders) {
        if (const Result<> linked = linkBundles(shipped.filePath(source), destination); !linked)
            return linked;
    }
    return {};
}

Result<> installSharedDaemon()
{
    // The front end only looks whether it exists.
    const QString path = systemPath(daemonFiles::sharedDaemon);
    return QFile::exists(path) ? Result<>() : writeFile(path, "fenlock-standin plays this daemon.\n", renewable);
}

Result<> installBundleInfo()
{
    const QVariantMap info{{"CFBundleIdentifier", "com.tolvane.fenlockd"}, {"CFBundleVersion", productVersion()}};
    return writePropertyList(systemPath(daemonFiles::bundle) + "/Contents/Info.plist", info, renewable);
}

Result<> installTrojanList()
{
    return writePropertyList(systemPath(daemonFiles::trojanList), trojanPropertyList(), renewable);
}

} // namespace

Result<> installDaemonFiles()
{
    for (const auto step :
         {installSharedDaemon, installBundleInfo, installTrojanList, installPlugIns, createVaultKeys}) {
        if (const Result<> done = step(); !done)
            return done;
    }
    return {};
}

} // namespace fenlock::standin
