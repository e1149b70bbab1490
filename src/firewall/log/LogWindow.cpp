/*
 * Builds the log window around its form, and the search item that its tool bar shows.
 */
#include "firewall/log/LogWindow.h"

namespace fenlock {
namespace {

constexpr int searchWidth = 220;

} // namespace

LogWindowForm::LogWindowForm()
{
    // The table takes the spare height; the stretch keeps the play button at the left.
    Column{displayRow(), Grow{IBarray_}, Row{IBplayPauseButton_, Stretch{}}}.attachTo(this);
}

LogSearchItem::LogSearchItem()
{
    IBsearchField_->setMinimumWidth(160);
    IBsearchField_->setMaximumWidth(300);
    IBsearchField_->setFixedWidth(searchWidth);
    IBsearchLabel_->setAlignment(Qt::AlignHCenter);
    Column{IBsearchField_, IBsearchLabel_}.attachTo(this, NoMargins);
}

LogWindow::LogWindow() : IBform_(adopt(this, "IBform_", new LogWindowForm))
{
    setWindowTitle(text("Firewall Log", "Firewall"));
    // The window owns its central widget, so the form lives as long as the window.
    setCentralWidget(IBform_);
    resize(900, 520);
}

} // namespace fenlock
