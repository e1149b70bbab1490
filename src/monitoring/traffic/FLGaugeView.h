#pragma once

#include "monitoring/traffic/GaugeReadings.h"
#include "monitoring/traffic/charts/TrafficColors.h"
#include "panes/PaneContext.h"

#include <QWidget>

namespace fenlock {

/// The speedometer of one direction of one slot: an arc that fills as the rate grows, above the rate and the total.
class FLGaugeView : public QWidget {
    Q_OBJECT

public:
    /// How often a gauge's owner calls `computeAndDisplay`.
    static constexpr std::chrono::milliseconds readingInterval{200};

    FLGaugeView(const PaneContext& context, TrafficDirection direction);

    int trafficIndex() const { return trafficIndex_; }
    /// Keeps the readings: follow it with `reset` or `copyValues` when the slot really is another.
    void setTrafficIndex(int slot) { trafficIndex_ = slot; }
    TrafficDirection trafficDirection() const { return trafficDirection_; }

    void computeAndDisplay(bool display);
    void reset(double time);
    void copyValues(const FLGaugeView& other) { readings_ = other.readings_; }

    const GaugeReadings& readings() const { return readings_; }
    QString rateText() const;
    QString totalText() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

    /// What a new reading makes it repaint: of the dial, the rate and the total, those that changed.
    virtual QRegion changedRegion(bool dial, bool rate, bool total) const;
    /// Remembers what is on the screen now, which a reading is compared with.
    void noteDrawn();

    /// The rate above the total, in `textHeight`.
    void drawText(QPainter& painter, const QRect& rect, Qt::Alignment alignment) const;
    int textHeight() const;

private:
    /// Where the dial, the rate and the total lie.
    struct Parts {
        QRectF dial;
        QRect text;
        QRect rate;
        QRect total;
    };
    Parts parts() const;

    quint64 counter() const;
    void drawDial(QPainter& painter, const QRectF& room) const;

    const FLSpooler& spooler_;
    QString decimalSeparator_;
    TrafficDirection trafficDirection_;
    int trafficIndex_ = 0;
    GaugeReadings readings_;
    // What the last painting showed, so that a reading repaints only the part that it changes.
    int drawnSweep_ = -1;
    QString drawnRate_;
    QString drawnTotal_;
};

} // namespace fenlock
