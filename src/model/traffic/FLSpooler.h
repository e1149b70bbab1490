#pragma once

#include "model/records/Traffic.h"

#include <QTimer>

namespace fenlock {

/// A program's one reader of the traffic block. A read that fails leaves the counters as they were.
class FLSpooler {
public:
    FLSpooler();

    /// Reads now, and then ten times a second.
    void startSpooling();
    void stopSpooling() { timer_.stop(); }
    bool isSpooling() const { return timer_.isActive(); }
    void spool();

    /// The slots that the four service gauges show. "Other traffic" is what none of them counts.
    void setPopUpIndexes(const std::array<int, 4>& shownSlots);

    /// Zero for a slot that does not exist.
    Flow gaugesCount(int slot) const;
    /// When the block was last read, in seconds since 1970.
    double sampleTime() const { return sampleTime_; }
    /// Whether any read has succeeded. Until then every counter is zero, which nobody counted.
    bool isLoaded() const { return loaded_; }

    quint32 cookiesCount() const { return monitoredData_.cookiesCount; }
    quint32 lastCookieReset() const { return monitoredData_.lastCookieReset; }
    /// Holds until the next read.
    void setLastCookieReset(quint32 time) { monitoredData_.lastCookieReset = time; }

private:
    FLMonitoredData monitoredData_;
    std::array<int, 4> popUpIndexes_{};
    QString blockPath_; ///< Empty until the runtime folder is found.
    QTimer timer_;
    double sampleTime_ = 0;
    bool loaded_ = false;
};

} // namespace fenlock
