/*
 * Lists processes by walking the numbered folders of /proc and taking each name from "stat", or
 * from "cmdline" where the kernel may have cut it.
 */
#include "platform/Processes.h"

#include "platform/Files.h"

#include <QDir>

#include <algorithm>

namespace fenlock {
namespace {

constexpr qsizetype kernelNameLength = 15;

std::optional<ProcessInfo> readProcess(pid_t pid)
{
    const QString folder = "/proc/" + QString::number(pid);
    // A process can end between the listing and this read. Its "stat" then reads as empty text,
    // for which `commandName` gives none.
    const auto name =
        commandName(readFile(folder + "/stat").valueOr({}), [&] { return readFile(folder + "/cmdline").valueOr({}); });
    return name ? std::optional(ProcessInfo{pid, *name}) : std::nullopt;
}

} // namespace

std::optional<QString> commandName(const QByteArray& stat, const std::function<QByteArray()>& commandLine)
{
    // The name may hold parentheses itself, so it runs from the first "(" to the last ")": "7 (a)
    // b) S" gives "a) b". Without any, start is 0 and end is -1.
    const qsizetype start = stat.indexOf('(') + 1;
    const qsizetype end = stat.lastIndexOf(')');
    if (end < start || stat.mid(end, 3) == ") Z")
        return {};
    const QByteArray name = stat.sliced(start, end - start);
    if (name.size() < kernelNameLength)
        return QFile::decodeName(name);
    const QByteArray command = commandLine().split('\0').first().split('/').last();
    // The command line serves only if it continues the kernel's name; it can be empty or rewritten
    // by the process.
    return QFile::decodeName(command.startsWith(name) ? command : name);
}

std::vector<ProcessInfo> runningProcesses()
{
    std::vector<ProcessInfo> processes;
    for (const QString& entry : QDir("/proc").entryList(QDir::Dirs, QDir::Unsorted)) {
        // Entries that are not numbers give 0 and are passed over.
        const pid_t pid = entry.toInt();
        if (const auto process = pid > 0 ? readProcess(pid) : std::nullopt)
            processes.push_back(*process);
    }
    return processes;
}

bool isProcessRunning(const QString& name)
{
    return std::ranges::any_of(runningProcesses(), [&](const ProcessInfo& process) { return process.name == name; });
}

} // namespace fenlock
