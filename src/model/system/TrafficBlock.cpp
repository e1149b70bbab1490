#include "model/system/TrafficBlock.h"

#include "platform/Files.h"
#include "platform/Paths.h"

namespace fenlock {
namespace {

constexpr char blockFile[] = "/net.inet.ip.fenlock.flow";
constexpr qint64 blockSize = 492;

} // namespace

int readMonitoredData(FLMonitoredData& block)
{
    const auto folder = runtimeFolder();
    if (!folder)
        return -1;
    const auto bytes = readFile(*folder + blockFile, blockSize);
    return bytes && DeSerialize(block, *bytes, WireForm::Stored) ? 0 : -1;
}

int writeMonitoredData(const FLMonitoredData& block)
{
    const auto folder = runtimeFolder();
    return folder && writeFile(*folder + blockFile, Serialize(block, WireForm::Stored), {.durable = false}) ? 0 : -1;
}

} // namespace fenlock
