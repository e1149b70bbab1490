#include "Scratch.h"

#include "backup-reminder/scripts/SLScriptDetails.h"
#include "platform/Files.h"

#include <cstdlib>

using namespace fenlock;

namespace {

constexpr char preferenceFile[] = "Library/Preferences/com.tolvane.Stowline.plist";

/// What the backup programs read of the current script.
void readCurrentScript(SLScriptDetails& details)
{
    details.scriptName();
    details.scriptType();
    details.copiesNb();
    details.lastExecutionDate();
    details.lastExecutionStatus();
    details.nextExecutionDate();
    details.debugInfos();
    details.loadSources();
    for (int index = 0; index < qMin(details.srcsCount(), 4); ++index) {
        details.srcPathAtIndex(index);
        details.srcCompletePathAtIndex(index);
        details.srcFullPathAtIndex(index);
        details.mountCommandForSrcAtIndex(index);
    }
    details.srcDMGName();
    details.destPath();
    details.destCompletePath();
    details.destFullPath();
    details.mountCommandForDest();
}

QByteArray saved(SLScriptDetails& details)
{
    if (!details.savePrefs())
        return {};
    return readFile(fuzz::scratchFolder() + '/' + preferenceFile).valueOr({});
}

} // namespace

// A user's backup preferences: every script must be readable, and a file that was saved once must be saved again as
// the same bytes.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::scratchFile(preferenceFile, fuzz::bytesOf(data, size));
    // With a key of the wrong length no password is deciphered: that would only test the cipher.
    SLScriptDetails details(QString{});
    details.loadPrefs();
    for (int index = 0; index < qMin(details.scriptTotal(), 8); ++index) {
        details.loadDetailsForScript(index);
        readCurrentScript(details);
    }
    for (int index :
         {SLScriptDetails::Backup, SLScriptDetails::Synchro, SLScriptDetails::Clone, SLScriptDetails::Archive}) {
        details.loadDetailsForScript(index);
        readCurrentScript(details);
    }

    const QByteArray first = saved(details);
    if (first.isEmpty())
        return 0;
    SLScriptDetails again(QString{});
    again.loadPrefs();
    if (saved(again) != first)
        std::abort();
    return 0;
}
