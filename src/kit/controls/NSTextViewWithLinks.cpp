#include "kit/controls/NSTextViewWithLinks.h"

#include "kit/controls/Links.h"

#include <QMouseEvent>

namespace fenlock {

NSTextViewWithLinks::NSTextViewWithLinks(QWidget* parent) : QTextBrowser(parent)
{
    // Left to itself, QTextBrowser would replace its text by the file that a link names.
    setOpenLinks(false);
    connect(this, &QTextBrowser::anchorClicked, this, &openLink);
}

QCursor NSTextViewWithLinks::cursorForLink(const QString& link, int index) const
{
    const std::optional<QCursor> chosen = cursorChooser_ ? cursorChooser_(link, index) : std::nullopt;
    return chosen.value_or(Qt::PointingHandCursor);
}

void NSTextViewWithLinks::mouseMoveEvent(QMouseEvent* event)
{
    QTextBrowser::mouseMoveEvent(event);
    const QString link = anchorAt(event->pos());
    viewport()->setCursor(link.isEmpty() ? Qt::IBeamCursor : cursorForLink(link, startOfLinkAt(event->pos(), link)));
}

int NSTextViewWithLinks::startOfLinkAt(QPoint position, const QString& link) const
{
    // A text cursor has the format of the character before it.
    QTextCursor start = cursorForPosition(position);
    while (!start.atBlockStart() && start.charFormat().anchorHref() == link)
        start.movePosition(QTextCursor::PreviousCharacter);
    return start.position();
}

} // namespace fenlock
