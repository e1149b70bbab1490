#pragma once

#include "model/export/FLExportPlugIn.h"

namespace fenlock {

/// The export plug-ins of one folder, in the order of their bundles' names. Those whose code did not load are listed
/// too.
struct FLExportPlugInManager {
    std::vector<FLExportPlugIn> plugIns;
};

/// Empty when the folder cannot be read or holds no bundle.
FLExportPlugInManager FLExportPlugInManagerCreateWithURL(const QString& folder);

/// The managers of the daemon bundle's two folders.
FLExportPlugInManager createFirewallLogPlugInManager();
FLExportPlugInManager createTrafficLogPlugInManager();

/// The first plug-in with this identifier, or null.
const FLExportPlugIn* FLExportPlugInManagerFindPlugIn(const FLExportPlugInManager& manager, quint32 identifier);

} // namespace fenlock
