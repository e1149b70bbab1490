#include "Scratch.h"

#include "model/export/FLExportPlugIn.h"

#include <cstdlib>

using namespace fenlock;

// A plug-in's Info.plist, as the export formats are read from it.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString bundle = fuzz::scratchFolder() + "/Fuzzed.bundle";
    fuzz::scratchFile("Fuzzed.bundle/Contents/Info.plist", fuzz::bytesOf(data, size));
    const FLExportPlugIn plugIn = FLExportPlugIn::describedBy(Bundle(bundle));
    if (plugIn.bundlePath != bundle || plugIn.isUsable())
        std::abort();
    return 0;
}
