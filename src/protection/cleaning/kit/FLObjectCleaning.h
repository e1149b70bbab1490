#pragma once

#include "platform/Bundle.h"

#include <QHash>
#include <QStringList>

#include <functional>
#include <optional>

// The contract between the application and a cleaning plug-in. A plug-in is a bundle with:
//
//   - in Info.plist, "NSPrincipalClass": a class derived from FLObjectCleaning, exported by FENLOCK_CLEANING_PLUG_IN;
//   - Cleaning.plist: "Kind" (its key in the cleaning history), "Action", and "Browsers" (application names);
//   - the table "Browsers": application name to the suffix of its methods, where the two differ;
//   - the table "Localizable": "Kind", "Description", "Action", "Do you really want to action this kind?" and
//     "Do you really want to action this kind many?".

namespace fenlock {

/// A browser that the plug-in does not support is in neither list.
struct CleaningOutcome {
    QStringList cleaned;
    QStringList failed;
};

/// Turns browser names into calls of a plug-in's methods. A browser without the method is logged and passed over.
class FLObjectCleaning {
public:
    explicit FLObjectCleaning(Bundle bundle);
    virtual ~FLObjectCleaning();
    Q_DISABLE_COPY_MOVE(FLObjectCleaning)

    /// The stem of the task methods' names.
    virtual QString selectorBase() const { return {}; }

    /// The bytes that the task would free.
    quint64 sizeOnDiskForBrowsers(const QStringList& browsers) const;
    QStringList pathOnDiskForBrowsers(const QStringList& browsers) const;
    CleaningOutcome performTaskForBrowsers(const QStringList& browsers) const;

    /// Of a link, its own size; 0 when nothing is there.
    static quint64 sizeOnDiskForFile(const QString& path);

protected:
    enum TaskResult { Done = 0, Failed = 1 };

    struct Methods {
        std::function<std::optional<QString>()> path;
        std::function<quint64()> size;
        std::function<TaskResult()> task;
    };

    const Bundle& bundle() const { return bundle_; }

    /// Registers them as "pathFor", "sizeFor" and `selectorBase`, each followed by the suffix.
    void addMethods(const QString& suffix, Methods methods);

private:
    template <class Value>
    using MethodTable = QHash<QString, std::function<Value()>>;

    template <class Value>
    std::optional<Value> call(const MethodTable<Value>& table, const QString& stem, const QString& browser) const;

    Bundle bundle_;
    MethodTable<std::optional<QString>> paths_;
    MethodTable<quint64> sizes_;
    MethodTable<TaskResult> tasks_;
};

/// What a bundle exports as "new" followed by the name of its principal class. The caller owns the object.
using CleaningFactory = FLObjectCleaning*(const Bundle& bundle);

} // namespace fenlock

#define FENLOCK_CLEANING_PLUG_IN(Class)                                                                                \
    extern "C" Q_DECL_EXPORT fenlock::FLObjectCleaning* new##Class(const fenlock::Bundle& bundle)                      \
    {                                                                                                                  \
        return new Class(bundle);                                                                                      \
    }
