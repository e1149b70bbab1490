#pragma once

#include <QString>

#include <functional>
#include <optional>
#include <sys/types.h>
#include <vector>

namespace fenlock {

struct ProcessInfo {
    pid_t pid = 0;
    QString name; ///< The command's name, without its folder.
};

/// The command name in a process's "stat" text, "<pid> (<name>) <state> ...", where the name may hold any character.
/// The kernel cuts names short, so a long one is completed from the command line, which is read only then. None for
/// a text that names no process, or for a process that has ended and only waits to be collected.
std::optional<QString> commandName(const QByteArray& stat, const std::function<QByteArray()>& commandLine);

/// The processes that /proc shows, but for those that have ended and only wait to be collected.
std::vector<ProcessInfo> runningProcesses();

/// Whether a process has exactly this command name.
bool isProcessRunning(const QString& name);

} // namespace fenlock
