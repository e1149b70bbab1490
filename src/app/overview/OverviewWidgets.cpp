/*
 * Paints the small widgets of the overview: a text that works as a link, a state on a capsule, and
 * a traffic level with its texts below. Colors are taken from the palette at each paint, so a new
 * palette needs no more than a repaint. The size hint of each widget is also its minimum, which
 * keeps a layout from cutting its text. The gauge takes its reading from the base class, and
 * levelBar() turns it into a rectangle for both the track and the level, so the two line up.
 */
#include "app/overview/OverviewWidgets.h"

#include "kit/look/Geometry.h"
#include "kit/look/Metrics.h"
#include "kit/look/Shapes.h"
#include "monitoring/traffic/charts/TrafficColors.h"

#include <QMouseEvent>
#include <QPainter>

namespace fenlock {
namespace {

constexpr QMargins linkRoom(2, 2, 2, 2);
/// Between a state's capsule and its text.
constexpr int capsuleInset = 8;
constexpr int gaugeWidth = 150;
/// The level fills a bar that rises from just above the texts, this high when the gauge is full.
constexpr double levelHeight = 42;
constexpr double levelRadius = 4;

} // namespace

TAOverviewLinkView::TAOverviewLinkView(const QString& title, int tag) : LinkControl(nullptr), tag_(tag)
{
    setStringValue(title);
    // A caption is a link in type alone: it must not take the focus from Tab, nor be repainted
    // when the pointer passes over it.
    if (tag == caption) {
        setFocusPolicy(Qt::NoFocus);
        setAttribute(Qt::WA_Hover, false);
    } else {
        setCursor(Qt::PointingHandCursor);
    }
}

QSize TAOverviewLinkView::sizeHint() const
{
    // The room around the text is the one that drawRect() takes off again, and one pixel is added
    // to the width: a text of 50 × 14 asks for 55 × 18.
    return fontMetrics().size(Qt::TextSingleLine, text()).grownBy(linkRoom) + QSize(1, 0);
}

void TAOverviewLinkView::mousePressEvent(QMouseEvent* event)
{
    // An ignored press goes on to the parent widget, as if the caption were not there.
    if (tag_ == caption)
        return event->ignore();
    LinkControl::mousePressEvent(event);
}

void TAOverviewLinkView::drawRect(QPainter& painter)
{
    const Colors colors(palette());
    QFont shown = font();
    shown.setUnderline(tag_ != caption && isHovered() && !isDown());
    painter.setFont(shown);
    painter.setPen(tag_ == caption ? colors.secondaryText : isDown() ? colors.secondaryText : colors.accent);
    painter.drawText(rect() - linkRoom, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text());
    drawFocus(painter);
}

TAOverviewStateView::TAOverviewStateView(const QString& accessibleName)
{
    setTextFormat(Qt::PlainText);
    setAccessibleName(accessibleName);
    // QLabel counts these margins in its size hint and starts its text after them, so the text
    // stands inside the capsule that paintEvent() draws from the left edge.
    setContentsMargins(capsuleInset, 0, capsuleInset, 0);
}

QSize TAOverviewStateView::sizeHint() const
{
    return QLabel::sizeHint().expandedTo({0, metrics::rowHeight});
}

QSize TAOverviewStateView::minimumSizeHint() const
{
    return sizeHint();
}

void TAOverviewStateView::paintEvent(QPaintEvent* event)
{
    // The painter has to be gone before QLabel paints the text over the capsule, since two
    // painters may not be active on one widget. Hence the inner block.
    if (!text().isEmpty()) {
        const Colors colors(palette());
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QFontMetrics metrics(font());
        // The capsule fits the text, not the label: a text 20 wide gives 36, even in a label of
        // 100, and a narrower label cuts it to its own width.
        const int width = qMin(this->width(), metrics.horizontalAdvance(text()) + 2 * capsuleInset);
        const QRectF capsule(0.5, 2.5, width - 1, height() - 5);
        drawBox(painter, capsule, capsule.height() / 2, withAlpha(colors.text, colors.isDark ? 0.12f : 0.06f));
    }
    QLabel::paintEvent(event);
}

QRectF FLGaugeView2::levelBar(int radius, const QSizeF& size)
{
    // A radius outside the sweep is clamped, so the bar never leaves its track. Half of fullSweep
    // gives a level of 21, half of levelHeight.
    const double level = std::clamp(radius, 0, GaugeReadings::fullSweep) * levelHeight / GaugeReadings::fullSweep;
    return fromBottomUp(QRectF(1, textRoom, size.width() - 3, level), size.height());
}

QSize FLGaugeView2::sizeHint() const
{
    return {gaugeWidth, textRoom + int(levelHeight)};
}

void FLGaugeView2::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // The base gauge paints its whole card, and so leaves nothing behind it to show through.
    painter.fillRect(rect(), Colors(palette()).card);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor color = trafficColor(trafficDirection(), palette());
    const QRectF track = levelBar(GaugeReadings::fullSweep, size());
    drawBox(painter, track, levelRadius, withAlpha(color, 0.16f));
    // A radius of 0 gives an empty bar, and nothing is filled. Otherwise the whole track is drawn
    // in full color but clipped to the level: the lower corners stay those of the track, and a low
    // level does not become a small rounded box of its own.
    if (const QRectF level = levelBar(readings().currentHistory().radius, size()); !level.isEmpty()) {
        painter.save();
        painter.setClipRect(level);
        drawBox(painter, track, levelRadius, color);
        painter.restore();
    }
    drawText(painter, fromBottomUp(QRect(0, 0, width(), textRoom), height()), Qt::AlignLeft);
    noteDrawn();
}

} // namespace fenlock
