#pragma once

#include "kit/controls/Links.h"
#include "monitoring/traffic/FLGaugeView.h"

#include <QLabel>

namespace fenlock {

/// A text that opens the pane of its tag (tab × 100 + place) when clicked, underlined under the pointer. With the tag
/// `caption` it is a plain label that takes no clicks.
class TAOverviewLinkView : public LinkControl {
    Q_OBJECT

public:
    static constexpr int caption = -1;

    TAOverviewLinkView(const QString& title, int tag);

    int tag() const { return tag_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void drawRect(QPainter& painter) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    int tag_;
};

/// A state, such as "On", on a capsule.
class TAOverviewStateView : public QLabel {
    Q_OBJECT

public:
    explicit TAOverviewStateView(const QString& accessibleName);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
};

/// A gauge drawn as a level that rises with the rate, above the rate and the total.
class FLGaugeView2 : public FLGaugeView {
    Q_OBJECT

public:
    using FLGaugeView::FLGaugeView;

    /// The room at the bottom, below the level, in which the rate and the total are written.
    static constexpr int textRoom = 30;

    /// Where the level of a reading lies in a gauge of `size`: as high as the gauge's angle is of a half turn.
    static QRectF levelBar(int radius, const QSizeF& size);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    /// Level and texts lie elsewhere than in the round gauge, and are cheap: all of it is painted anew.
    QRegion changedRegion(bool dial, bool rate, bool total) const override
    {
        return dial || rate || total ? QRegion(rect()) : QRegion();
    }
};

} // namespace fenlock
