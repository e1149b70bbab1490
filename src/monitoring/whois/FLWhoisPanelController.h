#pragma once

#include "kit/forms/Layout.h"
#include "kit/preferences/TAPreferencePanelController.h"
#include "kit/tables/FLTableView.h"
#include "monitoring/whois/WhoisServerModel.h"

#include <QPushButton>

namespace fenlock {

class UserDefaults;

struct WhoisPanelForm : QWidget {
    FL_WIDGET(FLTableView, IBarray_);
    FL_WIDGET(QPushButton, IBadd_, text("Add"));
    FL_WIDGET(QPushButton, IBremove_, text("Remove"));

    WhoisPanelForm();
};

/// The Whois panel of the preferences: the servers that a query asks, in order. Every change is stored at once.
class FLWhoisPanelController : public TAPreferencePanelController {
public:
    explicit FLWhoisPanelController(UserDefaults& defaults);

    void addEntry();
    void removeEntry();

private:
    QWidget* loadForm() override;
    void initPreferencePanel() override;

    void writeList();
    void setCanSwitchPanel(bool canSwitch);
    void tableViewSelectionDidChange();

    UserDefaults& defaults_;
    FLWhoisServerList list_;
    WhoisServerModel model_;
    WhoisPanelForm* form_ = nullptr;
};

} // namespace fenlock
