#pragma once

#include "platform/Result.h"

#include <QVariant>

#include <vector>

namespace fenlock {

/// A folder that holds a plug-in and what it needs:
///
///     Contents/Info.plist
///     Contents/<CFBundleExecutable>.so
///     Contents/Resources/<name>.plist
///     Contents/Resources/English.lproj/<table>.strings
class Bundle {
public:
    explicit Bundle(const QString& path);

    const QString& path() const { return path_; }

    /// The entries of Info.plist; none when it is missing or unreadable.
    const QVariantMap& info() const { return info_; }

    QString resourcePath(const QString& name) const { return path_ + "/Contents/Resources/" + name; }

    /// The resource <name>.plist; invalid when there is none.
    QVariant resourceList(const QString& name) const;

    /// The wording of `key` in one of the bundle's tables, in the user's language or else in English.
    /// A key that has none is its own wording.
    QString localizedString(const QString& key, const QString& table = "Localizable") const;

    /// Loads the bundle's code, which then stays until the process ends.
    Result<> load() const;

    /// An `extern "C"` function of the bundle's code, loading that first. Null when there is none.
    template <class Function>
    Function* function(const char* name) const
    {
        return reinterpret_cast<Function*>(resolve(name));
    }

private:
    QString executablePath() const;
    QFunctionPointer resolve(const char* name) const;

    QString path_;
    QVariantMap info_;
};

enum class BundleSearch { FolderOnly, SubFoldersToo };

/// The folders in `folder` whose extension is exactly `type`, by name. A bundle is never searched for further ones.
std::vector<Bundle> createBundleFromDirectory(const QString& folder, const QString& type = "bundle",
                                              BundleSearch search = BundleSearch::SubFoldersToo);

} // namespace fenlock
