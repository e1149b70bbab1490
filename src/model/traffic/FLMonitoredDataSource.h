#pragma once

#include "model/traffic/FLSpooler.h"

#include <QObject>

#include <optional>

namespace fenlock {

/// Bytes per second: in, out, and both.
using TrafficSample = std::array<quint64, 3>;

/// The last 1024 seconds of every slot's traffic. Each sample is the mean of the last two one-second rates.
class FLMonitoredDataSource : public QObject {
    Q_OBJECT

public:
    static constexpr int capacity = 1024;

    explicit FLMonitoredDataSource(const FLSpooler& spooler);

    /// Samples once a second from now on.
    void startSampling() { timer_.start(); }
    /// The first call only notes the counters. Later ones add a sample for each whole second that has passed.
    void sample();

    int numberOfSamples() const { return samplesCount_; }
    /// The ring position of the newest sample; 0 while there is none.
    int sampleIndex() const { return samplesCount_ == 0 ? 0 : position(0); }

    /// The sample taken `age` seconds before the newest; null when there is none.
    const TrafficSample* sampleForService(int slot, int age) const;
    /// The largest of each of the three values over the newest `length` samples.
    TrafficSample maxValueForService(int slot, int length = capacity) const;

    /// Forgets a slot's past, for a service that was replaced.
    void cleanService(int slot);

signals:
    void samplingDone();

private:
    struct History {
        std::array<TrafficSample, capacity> samples{};
        TrafficSample lastRate{};
        Flow oldValue;
    };

    int position(int age) const { return (sampleIndex_ + capacity - 1 - age) % capacity; }
    void advance(History& history, Flow counters, qint64 seconds) const;

    const FLSpooler& spooler_;
    std::vector<History> histories_{trafficSlotCount};
    std::optional<double> lastScanTime_;
    int samplesCount_ = 0;
    int sampleIndex_ = 0; ///< Where the next sample goes.
    QTimer timer_;
};

} // namespace fenlock
