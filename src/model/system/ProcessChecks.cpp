/*
 * Answers questions about running programs from a process list taken anew on each call, so an
 * answer describes that moment and may be out of date soon after.
 */
#include "model/system/ProcessChecks.h"

#include "platform/Processes.h"

#include <QStringList>

#include <algorithm>

namespace fenlock {

ServerStatus serverStatus()
{
    const QStringList webServers{"httpd", "apache2"};
    const QStringList fileServers{"AppleFileServer", "afpd", "smbd"};
    ServerStatus status;
    for (const ProcessInfo& process : runningProcesses()) {
        // The whole name has to match, including case. One match sets the flag for good, whatever
        // processes follow.
        status.webSharing |= webServers.contains(process.name);
        status.fileSharing |= fileServers.contains(process.name);
    }
    return status;
}

bool IsProcessAlreadyRunning(pid_t pid)
{
    return std::ranges::count(runningProcesses(), pid, &ProcessInfo::pid) > 0;
}

} // namespace fenlock
