/*
 * Passes the traffic block between programs as a serialized file in the runtime folder. Writer and
 * readers build the same path, and failures of folder, file or decoding all come back as -1.
 */
#include "model/system/TrafficBlock.h"

#include "platform/Files.h"
#include "platform/Paths.h"

namespace fenlock {
namespace {

constexpr char blockFile[] = "/net.inet.ip.fenlock.flow";
constexpr qint64 blockSize = 492;

} // namespace

Result<QString> monitoredDataPath()
{
    const auto folder = runtimeFolder();
    if (!folder)
        return folder.error();
    return *folder + blockFile;
}

int readMonitoredData(FLMonitoredData& block)
{
    const auto path = monitoredDataPath();
    return path ? readMonitoredData(block, *path) : -1;
}

int readMonitoredData(FLMonitoredData& block, const QString& path)
{
    const auto bytes = readFile(path, blockSize);
    return bytes && DeSerialize(block, *bytes, WireForm::Stored) ? 0 : -1;
}

int writeMonitoredData(const FLMonitoredData& block)
{
    const auto folder = runtimeFolder();
    // The folder is looked up again on each write, while a frequent reader can keep the path.
    return folder && writeFile(*folder + blockFile, Serialize(block, WireForm::Stored), {.durable = false}) ? 0 : -1;
}

} // namespace fenlock
