#include "protection/cleaning/host/CleaningPlugIn.h"

#include "model/daemon/Protocol.h"
#include "platform/Paths.h"

#include <QFileInfo>

#include <algorithm>

namespace fenlock {
namespace {

std::shared_ptr<const CleaningPlugIn> load(const Bundle& bundle)
{
    const QByteArray factoryName = "new" + bundle.info().value("NSPrincipalClass").toString().toUtf8();
    CleaningFactory* const factory = bundle.function<CleaningFactory>(factoryName);
    std::unique_ptr<FLObjectCleaning> object(factory ? factory(bundle) : nullptr);
    if (!object)
        return {};
    const QVariantMap dictionary = bundle.resourceList("Cleaning").toMap();
    return std::make_shared<const CleaningPlugIn>(CleaningPlugIn{.bundle = bundle,
                                                                 .object = std::move(object),
                                                                 .kind = dictionary["Kind"].toString(),
                                                                 .action = dictionary["Action"].toString(),
                                                                 .browsers = dictionary["Browsers"].toStringList()});
}

bool compareCleaningObject(const CleaningPlugIns::value_type& first, const CleaningPlugIns::value_type& second)
{
    return first->kind.compare(second->kind, Qt::CaseInsensitive) < 0;
}

} // namespace

std::optional<CleaningPlugIns> loadCleaningPlugIns()
{
    const Bundle daemon(systemPath(daemonFiles::bundle));
    if (!QFileInfo(daemon.path()).isDir())
        return {};

    CleaningPlugIns plugIns;
    for (const Bundle& bundle : createBundleFromDirectory(daemon.resourcePath("Plug-ins/Cleaning"))) {
        if (auto plugIn = load(bundle))
            plugIns.push_back(std::move(plugIn));
    }
    std::ranges::stable_sort(plugIns, compareCleaningObject);
    return plugIns;
}

} // namespace fenlock
