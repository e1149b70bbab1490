#include "model/traffic/FLSpooler.h"

#include "model/system/TrafficBlock.h"
#include "platform/Clock.h"

#include <set>

namespace fenlock {

FLSpooler::FLSpooler()
{
    timer_.setInterval(std::chrono::milliseconds(100));
    timer_.callOnTimeout([this] { spool(); });
}

void FLSpooler::startSpooling()
{
    spool();
    timer_.start();
}

void FLSpooler::spool()
{
    sampleTime_ = preciseTime();
    // The runtime folder, once found private, stays so: only its owner can change what lies in it.
    if (blockPath_.isEmpty())
        blockPath_ = monitoredDataPath().valueOr({});
    if (!blockPath_.isEmpty() && readMonitoredData(monitoredData_, blockPath_) == 0)
        loaded_ = true;

    // Services may share ports, so together they can count more than there was.
    Flow other = gaugesCount(allTrafficSlot);
    for (const int slot : std::set(popUpIndexes_.begin(), popUpIndexes_.end())) {
        other.in -= qMin(other.in, gaugesCount(slot).in);
        other.out -= qMin(other.out, gaugesCount(slot).out);
    }
    monitoredData_.serviceFlow[otherTrafficSlot] = other;
}

void FLSpooler::setPopUpIndexes(const std::array<int, 4>& shownSlots)
{
    popUpIndexes_ = shownSlots;
    spool();
}

Flow FLSpooler::gaugesCount(int slot) const
{
    return slot >= 0 && slot < trafficSlotCount ? monitoredData_.serviceFlow[size_t(slot)] : Flow{};
}

} // namespace fenlock
