/*
 * Assembles the window from the button column and a stack of tab views. A click is only announced
 * through tabClicked; showTabView then puts the view in place and marks the button.
 */
#include "app/window/MainWindow.h"

#include "app/window/ApplicationTitle.h"

#include "panes/FLTabController.h"

#include <QCloseEvent>
#include <QLayout>

namespace fenlock {
namespace {

constexpr int paneBarHeight = 40;

} // namespace

MainWindow::MainWindow()
{
    setWindowTitle(applicationTitle);
    setWindowIconText("Fenlock");

    // Each button's id is its Tab value, which the click handler below casts back.
    IBmatrix_.addButton(IBoverviewButton_, int(Tab::Overview));
    IBmatrix_.addButton(IBfirewallButton_, int(Tab::Firewall));
    IBmatrix_.addButton(IBantivandalButton_, int(Tab::Antivandal));
    IBmatrix_.addButton(IBfiltersButton_, int(Tab::Filters));
    IBmatrix_.addButton(IBmonitoringButton_, int(Tab::Monitoring));
    IBmatrix_.addButton(IBupdatesButton_, int(Tab::Updates));
    // idClicked answers to clicks, not to setChecked, so showTabView does not set off another
    // tabClicked.
    connect(&IBmatrix_, &QButtonGroup::idClicked, this, [this](int tag) { emit tabClicked(Tab(tag)); });

    IBbackRectangle_->setMinimumSize(smallestPaneSize + QSize(0, paneBarHeight));
    Column{IBoverviewButton_, Separator{},         IBfirewallButton_, IBantivandalButton_,
           IBfiltersButton_,  IBmonitoringButton_, Stretch{},         IBupdatesButton_}
        .spacing(metrics::tightSpacing)
        .attachTo(IBback_, Margins(metrics::spacing));
    Row{IBback_, Grow{IBbackRectangle_}}.spacing(0).attachTo(this, NoMargins);
    layout()->setMenuBar(IBmenuBar_);
}

void MainWindow::showTabView(Tab tab, QWidget& view)
{
    // A view joins the stack the first time it is shown; later calls find it there.
    if (IBbackRectangle_->indexOf(&view) < 0)
        IBbackRectangle_->addWidget(&view);
    IBbackRectangle_->setCurrentWidget(&view);
    IBmatrix_.button(int(tab))->setChecked(true);
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    event->accept();
    // Goes out while the window is still visible: Qt hides it after this handler returns.
    emit closed();
}

} // namespace fenlock
