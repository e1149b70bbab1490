#include "platform/Processes.h"

#include "platform/Files.h"

#include <QDir>

#include <algorithm>

namespace fenlock {
namespace {

constexpr qsizetype kernelNameLength = 15;

/// The kernel cuts names short; the command line has the rest.
QByteArray completeName(const QString& folder, const QByteArray& name)
{
    if (name.size() < kernelNameLength)
        return name;
    const QByteArray command = readFile(folder + "/cmdline").valueOr({}).split('\0').first().split('/').last();
    return command.startsWith(name) ? command : name;
}

std::optional<ProcessInfo> readProcess(pid_t pid)
{
    // "<pid> (<name>) <state> ...", where the name may hold any character.
    const QString folder = "/proc/" + QString::number(pid);
    const QByteArray status = readFile(folder + "/stat").valueOr({});
    const qsizetype start = status.indexOf('(') + 1;
    const qsizetype end = status.lastIndexOf(')');
    if (end < start || status.mid(end, 3) == ") Z")
        return {};
    return ProcessInfo{pid, QFile::decodeName(completeName(folder, status.sliced(start, end - start)))};
}

} // namespace

std::vector<ProcessInfo> runningProcesses()
{
    std::vector<ProcessInfo> processes;
    for (const QString& entry : QDir("/proc").entryList(QDir::Dirs, QDir::Unsorted)) {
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
