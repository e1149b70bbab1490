/*
 * Animates slanted stripes: a timer shifts an offset and asks for a repaint, which draws the
 * pattern from that offset.
 */
#include "screen-saver/FLProgressingWork.h"

#include <QPainter>

#include <numbers>

namespace fenlock {
namespace {

constexpr int frameMilliseconds = 40;
constexpr double stepPerFrame = 1.5;

} // namespace

FLProgressingWork::FLProgressingWork(QWidget* parent) : QWidget(parent)
{
    // Qt then erases nothing beforehand, so paintEvent must fill the whole area itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void FLProgressingWork::startAnimation()
{
    timer_.start(frameMilliseconds, this);
}

double FLProgressingWork::stripWidth() const
{
    return height() / std::numbers::sqrt3;
}

void FLProgressingWork::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(249, 209, 61));

    const double lean = stripWidth();
    const double bottom = height();
    // Stripe and gap together take four leans. The top edge lies one lean further left, so drawing
    // goes on until that edge has left the widget.
    for (double x = offset_; x - lean < width(); x += 4 * lean)
        painter.drawPolygon(QPolygonF({{x, bottom}, {x + 2 * lean, bottom}, {x + lean, 0}, {x - lean, 0}}));
}

void FLProgressingWork::timerEvent(QTimerEvent*)
{
    offset_ -= stepPerFrame;
    // After four leans the pattern repeats, so the offset restarts; at a height of 15 that takes
    // 24 frames.
    if (offset_ <= -4 * stripWidth())
        offset_ = 0;
    update();
}

} // namespace fenlock
