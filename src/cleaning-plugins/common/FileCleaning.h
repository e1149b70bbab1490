#pragma once

#include "protection/cleaning/kit/FLObjectCleaning.h"

namespace fenlock {

/// A plug-in whose task is to remove files below the home folder. It keeps no state: every call looks at the disk.
class FileCleaning : public FLObjectCleaning {
protected:
    /// What a browser has to be cleaned. An item that is missing, or of the other sort, is passed over.
    struct Items {
        QStringList files;
        QStringList folders; ///< A link to a folder counts, but only the link is ever measured or removed.
    };

    using Location = std::function<std::optional<QString>()>;
    /// None when the items cannot be reached without following a link; the task then fails.
    using Contents = std::optional<Items> (*)(const QString& location);

    /// `table` is the bundle's strings table of locations, each relative to the home folder.
    FileCleaning(const Bundle& bundle, QString table);

    void addBrowser(const QString& suffix, const Location& location, Contents contents);

    /// No location when the key is missing or empty, or leads to the home folder itself or out of it.
    Location tableLocation(const QString& key) const;

    /// The item of that name in the first profile folder below a table location.
    Location pathForMozillaBroswer(const QString& baseKey, const QString& name) const;

private:
    QString table_;
};

} // namespace fenlock
