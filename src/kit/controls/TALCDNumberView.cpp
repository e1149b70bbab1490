/*
 * Paints an optional number as a row of seven-segment cells. Changing the number updates the
 * accessible description and schedules a repaint; painting then asks for the cells that fit the
 * present width and draws them up to the right edge. Unlit segments are drawn too, very faintly,
 * so that an empty cell remains visible.
 */
#include "kit/controls/TALCDNumberView.h"

#include "kit/look/Colors.h"

#include <QPainter>

#include <array>

namespace fenlock {
namespace {

constexpr QSize cellSize(11, 19);
constexpr int cellPitch = 14;
constexpr int mostDigits = 10;

/// Segments a to f run clockwise from the top; g is the middle one.
constexpr std::array segments{
    QLineF(3, 1, 8, 1),     QLineF(10, 3, 10, 7.5), QLineF(10, 11.5, 10, 16), QLineF(3, 18, 8, 18),
    QLineF(1, 11.5, 1, 16), QLineF(1, 3, 1, 7.5),   QLineF(3, 9.5, 8, 9.5),
};
// Indexed by the digit: entry 1 is "bc", the two strokes on the right.
constexpr std::array segmentsOfDigit{"abcdef", "bc",     "abdeg", "abcdg",   "bcfg",
                                     "acdfg",  "acdefg", "abc",   "abcdefg", "abcdfg"};

void drawCell(QPainter& painter, QPointF origin, QChar cell, const QColor& lit, const QColor& unlit)
{
    const QLatin1String litSegments(cell.isDigit() ? segmentsOfDigit.at(cell.digitValue()) : "");
    // The letter advances with the loop, so the order of the segments array must remain a to g.
    char name = 'a';
    for (const QLineF& segment : segments) {
        painter.setPen(QPen(litSegments.contains(QLatin1Char(name++)) ? lit : unlit, 2, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(segment.translated(origin));
    }
}

} // namespace

TALCDNumberView::TALCDNumberView(QWidget* parent) : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setAccessibleDescription(stringValue());
}

void TALCDNumberView::setValue(quint32 value)
{
    // An empty optional equals no number, so setting 0 after clearValue still takes effect.
    if (value_ == value)
        return;
    value_ = value;
    setAccessibleDescription(stringValue());
    update();
}

void TALCDNumberView::clearValue()
{
    if (!value_)
        return;
    value_.reset();
    setAccessibleDescription(stringValue());
    update();
}

QString TALCDNumberView::cells() const
{
    // A cell must begin to the right of the left edge.
    const int count = (width() - cellSize.width() - 1 + cellPitch) / cellPitch;
    // At a width of 40, three cells fit: 12345 becomes "345", and 7 becomes two blanks and "7".
    return stringValue().right(count).rightJustified(count);
}

QSize TALCDNumberView::sizeHint() const
{
    // The width of 140 makes the count in cells come out at exactly 10: (140 - 11 - 1 + 14) / 14,
    // rounded down.
    return {mostDigits * cellPitch, cellSize.height()};
}

void TALCDNumberView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor lit = palette().color(QPalette::WindowText);
    const QColor unlit = withAlpha(lit, 0.07F);

    const QString shown = cells();
    // Counted back from the right edge, so that the last cell ends there: ten cells in a width of
    // 140 begin at 140 - 11 - 9 * 14 = 3.
    QPoint origin(width() - cellSize.width() - int(shown.size() - 1) * cellPitch, (height() - cellSize.height()) / 2);
    for (const QChar cell : shown) {
        drawCell(painter, origin, cell, lit, unlit);
        origin.rx() += cellPitch;
    }
}

} // namespace fenlock
