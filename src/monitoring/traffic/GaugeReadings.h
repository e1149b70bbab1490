#pragma once

#include <QtGlobal>

#include <array>

namespace fenlock {

/// Follows one byte counter: its rate over the last second, and a needle that seeks that rate in steps, on a scale
/// that adapts to it.
class GaugeReadings {
public:
    static constexpr int fullSweep = 180;
    static constexpr qint32 smallestScale = 512;

    struct Reading {
        double time = 0;
        quint64 total = 0;
        qint32 scale = smallestScale;
        /// The needle's sweep in degrees.
        int radius = 0;
    };

    void reset(double time, quint64 total);

    /// Takes a reading, unless `display` is set and the last one is less than 0.1 s old.
    /// Returns whether to draw again.
    bool take(double time, quint64 total, bool display);

    const Reading& currentHistory() const { return back(0); }
    /// In bytes per second.
    double velocity() const { return velocity_; }

private:
    const Reading& back(size_t age) const { return history_[(index_ + history_.size() - age) % history_.size()]; }
    double measureVelocity() const;

    std::array<Reading, 10> history_{};
    size_t index_ = 0;
    double velocity_ = 0;
};

} // namespace fenlock
