#include "kit/controls/FLRoundedTextField.h"

#include "kit/controls/Focus.h"
#include "kit/look/Shapes.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace fenlock {
namespace {

constexpr int menuGap = 5;
constexpr int narrowestChooser = 64;

} // namespace

FLRoundedTextField::FLRoundedTextField(const QString& string, QWidget* parent) : FLControl(parent)
{
    setStringValue(string);
    setRoundsAllBorders(false);
    // The mouse opens the menu as it goes down; this is for the keyboard and for assistive tools.
    connect(this, &QAbstractButton::clicked, this, &FLRoundedTextField::popUpMenu);
}

void FLRoundedTextField::setRoundsAllBorders(bool rounds)
{
    roundsAllBorders_ = rounds;
    // A caption fills its column, to line up with the other labels of a form.
    setSizePolicy(rounds ? QSizePolicy::Maximum : QSizePolicy::Preferred, QSizePolicy::Fixed);
    updateGeometry();
    update();
}

QSize FLRoundedTextField::sizeHint() const
{
    return QSize(fontMetrics().horizontalAdvance(stringValue()) + 1, fontMetrics().height()).grownBy(textMargins());
}

QSize FLRoundedTextField::minimumSizeHint() const
{
    const QSize whole = sizeHint();
    return roundsAllBorders_ ? QSize(std::min(whole.width(), narrowestChooser), whole.height()) : whole;
}

void FLRoundedTextField::drawRect(QPainter& painter)
{
    const Colors colors(palette());
    const double radius = height() / 2.0;
    QColor ink = colors.text;
    if (isHovered() || isDown()) {
        // A right end that lies beyond the edge is cut off square.
        const QRectF capsule = QRectF(rect()).adjusted(0, 0, roundsAllBorders_ ? 0 : radius, 0);
        drawBox(painter, capsule, radius, colors.secondaryText);
        ink = colors.onAccent;
    }
    // Focus shows as it does on every other control: a ring, not a fill.
    if (showsFocus(*this))
        drawFocusRing(painter, rect(), colors, roundsAllBorders_ ? radius : metrics::controlRadius);

    const QRect area = rect() - textMargins();
    const Qt::Alignment side = roundsAllBorders_ ? Qt::AlignLeft : Qt::AlignRight;
    painter.setPen(ink);
    painter.drawText(area, side | Qt::AlignVCenter | Qt::TextSingleLine,
                     fontMetrics().elidedText(stringValue(), Qt::ElideRight, area.width()));
    if (roundsAllBorders_)
        drawChevron(painter, {width() - 12.0, radius}, Qt::DownArrow, ink, 3.5);
}

void FLRoundedTextField::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        popUpMenu();
}

void FLRoundedTextField::popUpMenu()
{
    if (menu_)
        menu_->popup(mapToGlobal(QPoint(0, height() + menuGap)));
}

} // namespace fenlock
