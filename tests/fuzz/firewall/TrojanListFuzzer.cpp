/*
 * Stores the input as the daemon's trojan list in the scratch folder, reads it back as a property
 * list, and aborts when a description built from it breaks a rule.
 */
#include "Scratch.h"

#include "app/updates/RenewickInfo.h"
#include "firewall/trojans/list/TrojanDescriptions.h"
#include "model/daemon/Protocol.h"
#include "platform/PropertyList.h"

#include <cstdlib>

using namespace fenlock;

// The daemon's list of trojan horses, as the trojan pane and the update tab read it.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString path = fuzz::scratchFile(QString(daemonFiles::trojanList).mid(1), fuzz::bytesOf(data, size));
    const auto list = readPropertyList(path);
    // Runs for an unreadable list too, since it stands before the check.
    filterServicesDateCode();
    if (!list)
        return 0;

    FLTrojanDerby derby;
    for (int entry = 0; entry < 4; ++entry)
        derby.entries.add({});
    const std::vector<TrojanDescription> trojans = readTrojanDescriptions(*list);
    for (const TrojanDescription& trojan : trojans) {
        if (trojan.name.isEmpty())
            std::abort();
        // The four entries above serve the ids 1 to 4, so an id of 0 or 5 must find no switch.
        if (const TrojanSwitch* entry = switchOf(derby, trojan); entry && (trojan.id < 1 || trojan.id > 4))
            std::abort();
        for (Protocol protocol : {Protocol::TCP, Protocol::UDP})
            if (!usesProtocol(trojan.services, protocol) && !portsText(trojan.services, protocol).isEmpty())
                std::abort();
    }
    return 0;
}
