#pragma once

#include <QString>

#include <sys/types.h>
#include <vector>

namespace fenlock {

struct ProcessInfo {
    pid_t pid = 0;
    QString name; ///< The command's name, without its folder.
};

/// The processes that /proc shows, but for those that have ended and only wait to be collected.
std::vector<ProcessInfo> runningProcesses();

/// Whether a process has exactly this command name.
bool isProcessRunning(const QString& name);

} // namespace fenlock
