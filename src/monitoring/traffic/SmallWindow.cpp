#include "monitoring/traffic/SmallWindow.h"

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
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

void SmallWindow::closeEvent(QCloseEvent*)
{
    emit closed();
}

} // namespace fenlock
