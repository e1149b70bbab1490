/*
 * Paints a single line cut to the present width, while QLabel keeps the full text. The cut is
 * worked out anew on each call, so the painting and the tool tip agree on whether anything is
 * missing.
 */
#include "kit/forms/ElidedLabel.h"

#include <QHelpEvent>
#include <QStylePainter>
#include <QToolTip>

namespace fenlock {
namespace {

constexpr int narrowest = 24;
constexpr int widestWanted = 400;

} // namespace

ElidedLabel::ElidedLabel(const QString& content, Qt::TextElideMode mode) : mode_(mode)
{
    setTextFormat(Qt::PlainText);
    setText(content);
}

QSize ElidedLabel::sizeHint() const
{
    // A QLabel width of 250 becomes 251, and one of 600 is held to 400; the rest is elided.
    return {std::min(QLabel::sizeHint().width() + 1, widestWanted), fontMetrics().height()};
}

QSize ElidedLabel::minimumSizeHint() const
{
    return {narrowest, fontMetrics().height()};
}

bool ElidedLabel::event(QEvent* event)
{
    // Text that is shown whole needs no tip, so QLabel handles the event as usual.
    if (event->type() != QEvent::ToolTip || shownText() == text())
        return QLabel::event(event);
    QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), plainToolTip(text()), this);
    return true;
}

void ElidedLabel::paintEvent(QPaintEvent*)
{
    QStylePainter(this).drawItemText(contentsRect(), int(alignment()) | Qt::TextSingleLine, palette(), isEnabled(),
                                     shownText(), foregroundRole());
}

QString ElidedLabel::shownText() const
{
    return fontMetrics().elidedText(text(), mode_, contentsRect().width());
}

QString plainToolTip(const QString& content)
{
    // The paragraph tag settles that this is markup, and escaping then keeps the content literal.
    // Empty content stays empty, since a bare tag would still open a tip.
    return content.isEmpty() ? content : "<p style='white-space:pre-wrap'>" + content.toHtmlEscaped() + "</p>";
}

} // namespace fenlock
