/*
 * Lays out the gauges and two buttons, as two rows of three cards or one row of six. Maximizing
 * the window is turned into a click on IBzoom_, and closing it is reported through closed().
 */
#include "monitoring/traffic/SmallWindow.h"

#include <QEvent>
#include <QLayout>

namespace fenlock {

SmallWindow::SmallWindow(const PaneContext& context, Kind kind)
    : IBgauges_(new GaugeForm(context, kind == Kind::Normal ? 3 : 6, GaugeForm::Size::Smallest))
{
    setWindowTitle(text("Fenlock Monitoring", "Fenlock"));
    IBzoom_->setToolTip(text("Back to the main window. With Shift: the other small window.", "Monitoring"));
    const LayoutItem content = kind == Kind::Normal
                                   ? LayoutItem(Column{IBgauges_, Row{IBresetButton_, Stretch{}, IBzoom_}})
                                   : Row{IBgauges_, Column{IBzoom_, Stretch{}, IBresetButton_}};
    content.attachTo(this, Margins(metrics::spacing));
    // There is a layout to set this on only after attachTo. It keeps the window at the size its
    // content asks for.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

// Some window managers offer to maximize even a window of fixed size.
void SmallWindow::changeEvent(QEvent* event)
{
    if (event->type() != QEvent::WindowStateChange || !isMaximized())
        return;
    // Lets the current event finish before the state is changed again.
    QTimer::singleShot(0, this, [this] {
        setWindowState(Qt::WindowNoState);
        IBzoom_->click();
    });
}

void SmallWindow::closeEvent(QCloseEvent*)
{
    emit closed();
}

} // namespace fenlock
