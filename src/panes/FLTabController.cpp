/*
 * Runs one tab of panes, with a bar, a stack and a list of controllers that are filled together,
 * so that one index means the same pane in all three. Loading makes the panes, fills them, applies
 * a lock and only then listens to the bar. Clicks on the bar and requests by pane meet in
 * selectIndex, where the pane itself may refuse, and menu actions go to the pane that the stack
 * shows.
 */
#include "panes/FLTabController.h"

#include "platform/Text.h"

namespace fenlock {

TabForm::TabForm()
{
    IBpaneBar_->setAutoHide(true);
    IBpaneBar_->setExpanding(false);
    IBpaneBar_->setAccessibleName(text("Panes"));
    Column{Row{Space{metrics::spacing}, Grow{IBpaneBar_}, Space{metrics::spacing}}.spacing(0), Grow{IBpanes_}}
        .spacing(0)
        .attachTo(this, NoMargins);
}

FLTabController::FLTabController(PaneContext& context) : context_(context) {}

void FLTabController::loadTab()
{
    // The flag is set before the panes are made, so a nested call returns at once.
    if (std::exchange(loaded_, true))
        return;
    createPanes();
    initEveryTabViewWithActiveConfiguration();
    // New panes start unlocked, so only a lock set earlier has to be passed on.
    if (locked_)
        setLocked(true);
    // Connected last because QTabBar makes its first tab current as it is added, which would call
    // selectIndex before the pane's controller is in the list.
    QObject::connect(form_.IBpaneBar_, &QTabBar::currentChanged, &form_, [this](int index) { selectIndex(index); });
}

void FLTabController::adoptPane(Pane pane, const QString& title, std::unique_ptr<FLTabViewController> controller)
{
    form_.IBpaneBar_->addTab(title);
    form_.IBpanes_->addWidget(&controller->view());
    tabViewControllers_.push_back({pane, std::move(controller)});
}

bool FLTabController::selectPane(Pane pane)
{
    const auto found = std::ranges::find(tabViewControllers_, pane, &Entry::pane);
    return found != tabViewControllers_.end() && selectIndex(int(found - tabViewControllers_.begin()));
}

// The stack tells which pane is shown; the bar only asks, and is put right afterwards.
bool FLTabController::selectIndex(int index)
{
    if (index == form_.IBpanes_->currentIndex())
        return true;

    const auto& [pane, controller] = tabViewControllers_[size_t(index)];
    const bool allowed = controller->tabViewCanBeSelected();
    if (allowed) {
        shownPane()->resetZoom();
        form_.IBpanes_->setCurrentIndex(index);
    }
    // If pane 2 refuses while pane 0 is shown, the bar goes back from 2 to 0. The bar's signal
    // then calls this method again, which ends at its first test because the stack already shows
    // that index.
    form_.IBpaneBar_->setCurrentIndex(form_.IBpanes_->currentIndex());
    if (allowed)
        paneWasSelected(pane);
    else
        paneWasRefused(pane);
    return allowed;
}

FLTabViewController* FLTabController::shownPane() const
{
    const int index = form_.IBpanes_->currentIndex();
    return index < 0 ? nullptr : tabViewControllers_[size_t(index)].controller.get();
}

void FLTabController::initEveryTabViewWithActiveConfiguration()
{
    for (const Entry& entry : tabViewControllers_)
        entry.controller->initTabViewValues();
}

void FLTabController::setLocked(bool locked)
{
    locked_ = locked;
    for (const Entry& entry : tabViewControllers_)
        entry.controller->setLocked(locked);
}

bool FLTabController::validateMenuAction(StandardAction action) const
{
    return shownPane() && shownPane()->validateMenuAction(action);
}

void FLTabController::perform(StandardAction action)
{
    // The check also covers a tab without a shown pane, so the pointer below is not null.
    if (validateMenuAction(action))
        shownPane()->perform(action);
}

} // namespace fenlock
