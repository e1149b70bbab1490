#include "Scratch.h"

#include "backup-reminder/scripts/SLScriptDetails.h"
#include "model/daemon/BackupProtocol.h"
#include "platform/ConsoleUser.h"
#include "standin/OtherDaemons.h"

#include <cstdlib>

using namespace fenlock;

// The backup product's global preferences, which the backup daemon writes and the script model reads: whatever the
// file held, a flag that the daemon has stored is the flag that the model then reads.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::scratchFile(QString(backupPreferences::path).mid(1), fuzz::bytesOf(data, size));
    constexpr int scripts = 3;
    SLScriptDetails details(QString{});
    details.loadPrefs(); // Of a home without backup preferences: no script, until these are added.
    for (int index = 0; index < scripts; ++index)
        details.addScript(std::make_shared<QVariantMap>());
    for (int index = 0; index < scripts; ++index) {
        details.loadDetailsForScript(index);
        details.runAsRoot();
        details.doNotAskForPassword();
    }

    const quint32 index = size % scripts;
    const bool flag = size % 2 == 0;
    const QByteArray payload = pack(quint32(consoleUser()), index, quint32(flag));
    const standin::Request request{0, qint32(BackupMessageId::LaunchAsRoot), payload};
    if (!standin::answerAsBackupDaemon(request))
        return 0;
    details.loadDetailsForScript(int(index));
    if (details.runAsRoot() != flag)
        std::abort();
    return 0;
}
