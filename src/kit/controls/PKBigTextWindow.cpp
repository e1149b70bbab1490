/*
 * Shows a text in a frameless, translucent window that is sized to it and centred on the primary
 * screen. A new text first closes the window on display. The constructor chooses the font before
 * it sets the geometry, because the window's size follows from the font; after that, the only
 * thing left to handle is the event that closes it.
 */
#include "kit/controls/PKBigTextWindow.h"

#include "kit/look/Shapes.h"

#include <QApplication>
#include <QPainter>
#include <QScreen>

namespace fenlock {
namespace {

constexpr int largestSize = 110;
constexpr int smallestSize = 30;
constexpr int sizeStep = 10;
constexpr QSize padding(100, 20);
constexpr QSize screenMargin(100, 100);
constexpr double cornerRadius = 20;
constexpr int textLift = 4;
constexpr int shadowCopies = 14;

QSize windowSize(const QString& text, const QFont& font)
{
    return QFontMetrics(font).size(0, text) + padding;
}

} // namespace

void PKBigTextWindow::displayText(const QString& text, QWidget* parent)
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (qobject_cast<PKBigTextWindow*>(window))
            window->close();
    }
    auto* window = new PKBigTextWindow(text, parent);
    window->show();
    window->activateWindow();
}

QFont PKBigTextWindow::fontForText(const QString& text, QSize visibleFrame)
{
    QFont font = QApplication::font();
    font.setBold(true);
    font.setPixelSize(largestSize);
    const QSize room = visibleFrame - screenMargin;
    // expandedTo(room) differs from room as soon as the window is too wide or too high. On 1440 x
    // 900, room is 1340 x 800: a window 1500 wide at size 110 fails, and 100 is tried next. At 30
    // the loop stops even if the text still does not fit.
    while (font.pixelSize() > smallestSize && windowSize(text, font).expandedTo(room) != room)
        font.setPixelSize(font.pixelSize() - sizeStep);
    return font;
}

PKBigTextWindow::PKBigTextWindow(const QString& text, QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::FramelessWindowHint), text_(text)
{
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_DeleteOnClose);
    // Closing this window must not count as closing the application's last one, which could end
    // the program.
    setAttribute(Qt::WA_QuitOnClose, false);
    setAccessibleName(text);

    const QScreen* primary = QGuiApplication::primaryScreen();
    setFont(fontForText(text, primary->availableSize()));
    QRect frame({}, windowSize(text, font()));
    frame.moveCenter(primary->geometry().center());
    setGeometry(frame);
}

bool PKBigTextWindow::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::ShortcutOverride: // any key closes the window, and does nothing else
        // Once accepted, the key arrives as a KeyPress, which closes the window below, instead of
        // triggering a shortcut.
        event->accept();
        return true;
    case QEvent::MouseButtonPress:
    case QEvent::KeyPress:
    case QEvent::WindowDeactivate:
        close();
        return true;
    default:
        return QWidget::event(event);
    }
}

void PKBigTextWindow::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    drawBox(painter, rect(), cornerRadius, QColor::fromRgbF(0, 0, 0, 0.6F));

    const QRectF area = rect().translated(0, -textLift);
    painter.setPen(QColor::fromRgbF(0, 0, 0, 0.08F));
    // The copies lie 7 down to 0.5 pixels to the right and below. Each is 8% black, so where all
    // 14 overlap the shadow reaches about 69% (1 - 0.92^14).
    for (int copy = shadowCopies; copy > 0; --copy)
        painter.drawText(area.translated(copy / 2.0, copy / 2.0), Qt::AlignCenter, text_);
    painter.setPen(Qt::white);
    painter.drawText(area, Qt::AlignCenter, text_);
}

} // namespace fenlock
