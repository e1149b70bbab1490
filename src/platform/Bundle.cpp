/*
 * Reads a plug-in folder's property lists and text tables, loads its code, and finds such folders
 * on disk. Info.plist is read once, at construction, while resources and tables are read anew on
 * each call. Unreadable lists become empty values, whereas `load` reports its failure.
 */
#include "platform/Bundle.h"

#include "platform/PropertyList.h"

#include <QDir>
#include <QLibrary>
#include <QLocale>

#include <algorithm>
#include <iterator>

namespace fenlock {

// `path_` must stay declared before `info_`, whose initializer uses it.
Bundle::Bundle(const QString& path)
    : path_(QFileInfo(QDir::cleanPath(path)).absoluteFilePath()),
      info_(readPropertyList(path_ + "/Contents/Info.plist").valueOr({}).toMap())
{
}

QVariant Bundle::resourceList(const QString& name) const
{
    return readPropertyList(resourcePath(name + ".plist")).valueOr({});
}

QString Bundle::localizedString(const QString& key, const QString& table) const
{
    const QString language = QLocale::languageToString(QLocale().language());
    // The empty folder stands for Resources itself. In German the order is German.lproj,
    // English.lproj, Resources.
    for (const QString& folder : {language + ".lproj/", QString("English.lproj/"), QString()}) {
        const QVariantMap strings = readPropertyList(resourcePath(folder + table + ".strings")).valueOr({}).toMap();
        if (strings.contains(key))
            return strings[key].toString();
    }
    return key;
}

Result<> Bundle::load() const
{
    QLibrary code(executablePath());
    // Destroying a QLibrary does not unload it, so the code outlives this local object.
    if (!code.load())
        return Error{code.errorString()};
    return {};
}

QString Bundle::executablePath() const
{
    // Only the last component counts: the code of a bundle lies inside it.
    const QFileInfo name(info_.value("CFBundleExecutable", QFileInfo(path_).completeBaseName()).toString());
    return path_ + "/Contents/" + name.fileName();
}

QFunctionPointer Bundle::resolve(const char* name) const
{
    return QLibrary::resolve(executablePath(), name);
}

std::vector<Bundle> createBundleFromDirectory(const QString& folder, const QString& type, BundleSearch search)
{
    std::vector<Bundle> bundles;
    if (!QFileInfo(folder).isDir())
        return bundles;
    for (const QFileInfo& entry : QDir(folder).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        // A linked folder can match but is not searched, so a link to a parent cannot cause
        // endless recursion.
        if (entry.suffix() == type)
            bundles.emplace_back(entry.filePath());
        else if (search == BundleSearch::SubFoldersToo && !entry.isSymLink())
            std::ranges::move(createBundleFromDirectory(entry.filePath(), type), std::back_inserter(bundles));
    }
    return bundles;
}

} // namespace fenlock
