/*
 * Turns each bundle found in a folder into a plug-in entry, without dropping those that fail to
 * load, and finds an entry by its identifier; users must check isUsable before calling one.
 */
#include "model/export/FLExportPlugInManager.h"

#include "model/daemon/Protocol.h"
#include "platform/Paths.h"

namespace fenlock {

FLExportPlugInManager FLExportPlugInManagerCreateWithURL(const QString& folder)
{
    FLExportPlugInManager manager;
    for (const Bundle& bundle : createBundleFromDirectory(folder, "bundle", BundleSearch::FolderOnly))
        manager.plugIns.push_back(FLExportPlugIn::fromBundle(bundle));
    return manager;
}

FLExportPlugInManager createFirewallLogPlugInManager()
{
    return FLExportPlugInManagerCreateWithURL(systemPath(daemonFiles::plugIns) + "/Log Export");
}

FLExportPlugInManager createTrafficLogPlugInManager()
{
    return FLExportPlugInManagerCreateWithURL(systemPath(daemonFiles::plugIns) + "/Traffic Export");
}

const FLExportPlugIn* FLExportPlugInManagerFindPlugIn(const FLExportPlugInManager& manager, quint32 identifier)
{
    const auto found = std::ranges::find(manager.plugIns, identifier, &FLExportPlugIn::identifier);
    // This points into the manager's vector, so it holds only while that manager lives and its
    // list is unchanged.
    return found == manager.plugIns.end() ? nullptr : &*found;
}

} // namespace fenlock
