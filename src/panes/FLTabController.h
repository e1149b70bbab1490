#pragma once

#include "kit/forms/Layout.h"
#include "kit/forms/PageStack.h"
#include "panes/FLTabViewController.h"

#include <QTabBar>

namespace fenlock {

/// The room that every pane must fit into, margins included.
inline constexpr QSize smallestPaneSize{880, 580};

/// A bar and a stack rather than a QTabWidget, which could neither refuse a pane nor announce one in advance.
struct TabForm : QWidget {
    FL_WIDGET(QTabBar, IBpaneBar_);
    FL_WIDGET(PageStack, IBpanes_);

    TabForm();
};

/// One tab of the main window: makes its panes when first asked to, and passes the shell's requests on to them.
class FLTabController {
public:
    explicit FLTabController(PaneContext& context);
    virtual ~FLTabController() = default;

    QWidget& tabView() { return form_; }

    /// Does nothing after the first time.
    void loadTab();

    /// False when the tab has no such pane, or the pane cannot be shown now.
    bool selectPane(Pane pane);
    /// Null until the tab is loaded.
    FLTabViewController* shownPane() const;

    void initEveryTabViewWithActiveConfiguration();
    /// The state is kept for panes that are made later.
    void setLocked(bool locked);

    bool validateMenuAction(StandardAction action) const;
    void perform(StandardAction action);

protected:
    /// Calls `addPane` for each pane, in the order of their addresses.
    virtual void createPanes() = 0;
    virtual void paneWasRefused(Pane) {}
    virtual void paneWasSelected(Pane) {}

    template <class Controller>
    Controller* addPane(Pane pane, const QString& title, auto&&... arguments)
    {
        auto controller = std::make_unique<Controller>(context_, arguments...);
        Controller* added = controller.get();
        adoptPane(pane, title, std::move(controller));
        return added;
    }

private:
    struct Entry {
        Pane pane;
        std::unique_ptr<FLTabViewController> controller;
    };

    void adoptPane(Pane pane, const QString& title, std::unique_ptr<FLTabViewController> controller);
    bool selectIndex(int index);

    PaneContext& context_;
    TabForm form_;
    std::vector<Entry> tabViewControllers_; ///< After the form: they own views that lie in it.
    bool loaded_ = false;
    bool locked_ = false;
};

} // namespace fenlock
