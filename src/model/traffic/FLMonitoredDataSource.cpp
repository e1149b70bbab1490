/*
 * Turns the spooler's running counters into a ring of per-second rates for each slot. Each pass
 * takes the difference to the counters noted last time, smooths it and writes it at sampleIndex_.
 * All slots share that index and the sample count, so they move on together, and samplingDone
 * follows once the ring is consistent.
 */
#include "model/traffic/FLMonitoredDataSource.h"

#include "platform/Clock.h"

namespace fenlock {

FLMonitoredDataSource::FLMonitoredDataSource(const FLSpooler& spooler) : spooler_(spooler)
{
    timer_.setInterval(std::chrono::seconds(1));
    timer_.callOnTimeout(this, &FLMonitoredDataSource::sample);
}

void FLMonitoredDataSource::sample()
{
    const double now = preciseTime();
    const std::optional<double> previous = std::exchange(lastScanTime_, now);
    if (!previous) {
        // Without this baseline the first sample would show the whole count so far as one second's
        // traffic.
        for (int slot = 0; slot < trafficSlotCount; ++slot)
            histories_[size_t(slot)].oldValue = spooler_.gaugesCount(slot);
        return;
    }

    // Fractions are cut off, so 2.9 seconds count as 2. The minimum of 1 prevents a division by
    // zero and covers a clock that was set back.
    const qint64 seconds = qMax<qint64>(1, qint64(now - *previous));
    for (int slot = 0; slot < trafficSlotCount; ++slot)
        advance(histories_[size_t(slot)], spooler_.gaugesCount(slot), seconds);
    // The index and the count move after the loop, because advance reads both for each slot. A
    // step of 3 from position 1023 fills 1023, 0 and 1 and leaves the index at 2.
    sampleIndex_ = int((sampleIndex_ + seconds) % capacity);
    samplesCount_ = int(qMin<qint64>(capacity, samplesCount_ + seconds));
    emit samplingDone();
}

void FLMonitoredDataSource::advance(History& history, Flow counters, qint64 seconds) const
{
    // A counter that went backwards was reset: it counts nothing this time.
    const Flow old = std::exchange(history.oldValue, counters);
    // A counter that fell from 500 to 200 gives 200 - 200 = 0 instead of wrapping around.
    const quint64 in = counters.in - qMin(counters.in, old.in);
    const quint64 out = counters.out - qMin(counters.out, old.out);
    const TrafficSample rate{in / quint64(seconds), out / quint64(seconds), (in + out) / quint64(seconds)};

    // Over a gap the rate before the last is taken to be the same.
    const TrafficSample before = std::exchange(history.lastRate, rate);
    TrafficSample mean = rate;
    // Rates of 100 and then 300 store 200, while lastRate keeps the unsmoothed 300 for the next
    // pass. The very first rate has no predecessor and is stored as it is.
    if (seconds == 1 && samplesCount_ > 0)
        std::ranges::transform(before, rate, mean.begin(), [](quint64 a, quint64 b) { return (a + b) / 2; });

    // A gap longer than the ring fills each position once.
    for (int second = 0; second < qMin<qint64>(seconds, capacity); ++second)
        history.samples[size_t((sampleIndex_ + second) % capacity)] = mean;
}

const TrafficSample* FLMonitoredDataSource::sampleForService(int slot, int age) const
{
    if (slot < 0 || slot >= trafficSlotCount || age < 0 || age >= samplesCount_)
        return nullptr;
    // The pointer leads into the ring, so later samples can overwrite what it shows.
    return &histories_[size_t(slot)].samples[size_t(position(age))];
}

TrafficSample FLMonitoredDataSource::maxValueForService(int slot, int length) const
{
    TrafficSample maxima{};
    for (int age = 0; age < length; ++age) {
        const TrafficSample* values = sampleForService(slot, age);
        if (!values)
            break;
        std::ranges::transform(maxima, *values, maxima.begin(), std::ranges::max);
    }
    return maxima;
}

void FLMonitoredDataSource::cleanService(int slot)
{
    // The sample count belongs to all slots, so the cleared seconds read as zero traffic, not as
    // missing.
    if (slot >= 0 && slot < trafficSlotCount)
        histories_[size_t(slot)] = {};
}

} // namespace fenlock
