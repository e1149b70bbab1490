/*
 * Edits the stored list of whois servers in the preferences. The table works through model_ on
 * list_, which this controller owns, and the model calls writeList after a change of its own.
 * addEntry and removeEntry change list_ directly, so they have to reload the model and write the
 * list themselves.
 */
#include "monitoring/whois/FLWhoisPanelController.h"

#include "kit/preferences/TAPreferencesController.h"
#include "kit/prompts/Alert.h"

namespace fenlock {

WhoisPanelForm::WhoisPanelForm()
{
    Column{
        Note{text("A query asks the servers that are on, from the top, until one of them knows the domain. Drag a "
                  "server to change the order.",
                  "Monitoring")},
        Grow{accessible(IBarray_, text("Whois servers", "Monitoring"))},
        Row{IBadd_, IBremove_, Stretch{}},
    }
        .attachTo(this);
}

FLWhoisPanelController::FLWhoisPanelController(UserDefaults& defaults)
    : defaults_(defaults),
      list_(FLWhoisServerUtility::readWhoisServerList(defaults)),
      model_(list_, [this] { writeList(); })
{
}

QWidget* FLWhoisPanelController::loadForm()
{
    form_ = new WhoisPanelForm;
    return form_;
}

// Uses form_, so loadForm must have run before.
void FLWhoisPanelController::initPreferencePanel()
{
    form_->IBarray_->setTableModel(&model_);
    form_->IBremove_->setEnabled(false);
    QObject::connect(form_->IBadd_, &QPushButton::clicked, this, &FLWhoisPanelController::addEntry);
    QObject::connect(form_->IBremove_, &QPushButton::clicked, this, &FLWhoisPanelController::removeEntry);
    QObject::connect(form_->IBarray_, &ListView::selectionDidChange, this,
                     &FLWhoisPanelController::tableViewSelectionDidChange);
    QObject::connect(form_->IBarray_, &ListView::editingBegan, this, [this] {
        form_->IBremove_->setEnabled(false);
        setCanSwitchPanel(false);
    });
    QObject::connect(form_->IBarray_, &ListView::editingEnded, this, [this] {
        setCanSwitchPanel(true);
        // Remove comes back only if a row is still selected when the editing ends.
        tableViewSelectionDidChange();
    });
}

void FLWhoisPanelController::addEntry()
{
    // Flags of 0 mean that the server is on.
    FLWhoisServerListAddServer(list_, {.flags = 0, .name = text("Default Server Name", "Monitoring")});
    model_.reloadData();
    const int row = int(list_.items.size()) - 1;
    form_->IBarray_->selectRow(row);
    // Stored before the editing begins, so the entry is kept under its default name even if no
    // other is typed.
    writeList();
    form_->IBarray_->editColumn("Name", row);
}

void FLWhoisPanelController::removeEntry()
{
    const QList<int> rows = form_->IBarray_->selectedRows();
    if (rows.isEmpty())
        return;
    const QString title = text(rows.size() == 1 ? "Remove one entry" : "Remove many entries", "Fenlock");
    // The rows are taken now: by the time of the answer the selection may be another.
    confirm(form_, irreversible(title, text("Remove")), [this, rows] {
        QList<int> descending = rows;
        // Removal goes from the bottom up, so the remaining row numbers stay right. With rows 1
        // and 3, removing 1 first would move the old row 3 to 2, and the wrong server would go.
        std::ranges::sort(descending, std::greater());
        for (const int row : descending)
            FLWhoisServerListRemoveServerAtIndex(list_, row);
        form_->IBarray_->deselectAll();
        model_.reloadData();
        form_->IBremove_->setEnabled(false);
        writeList();
    });
}

void FLWhoisPanelController::writeList()
{
    FLWhoisServerUtility::writeWhoisServerList(defaults_, list_);
}

void FLWhoisPanelController::setCanSwitchPanel(bool canSwitch)
{
    if (parent_)
        parent_->setCanSwitchPanel(canSwitch);
}

void FLWhoisPanelController::tableViewSelectionDidChange()
{
    form_->IBremove_->setEnabled(form_->IBarray_->numberOfSelectedRows() > 0);
}

} // namespace fenlock
