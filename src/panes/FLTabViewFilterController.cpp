/*
 * Keeps the controls of a filter list in step with the lock, the selection and whether the records
 * were read. After attach has wired the form, selection changes drive Edit and Remove, while
 * updateReadState drives the switch and Add. A removal passes through a confirmation sheet, and
 * the subclass's hooks do the editing and removing themselves.
 */
#include "panes/FLTabViewFilterController.h"

#include "kit/prompts/Alert.h"

namespace fenlock {

void FLTabViewFilterController::attach(FilterListForm& form, const QWidgetList& zoomedOver)
{
    using Self = FLTabViewFilterController;
    // The lock, refresh and selection methods use this pointer unchecked, so attach has to run
    // before them.
    form_ = &form;
    setZoomedOver(zoomedOver);
    connect(form.IBmatrix_, &RadioGroup::clicked, this, &Self::switchMode);
    connect(form.IBarray_, &ListView::selectionDidChange, this, &Self::tableViewSelectionDidChange);
    connect(form.IBarray_, &ListView::doubleAction, this, &Self::doubleClickAction);
    connect(form.IBarray_->header()->zoomButton(), &QAbstractButton::clicked, this, &Self::zoomUnZoom);
    connect(form.IBadd_, &QPushButton::clicked, this, &Self::addEntry);
    connect(form.IBedit_, &QPushButton::clicked, this, &Self::editEntry);
    connect(form.IBremove_, &QPushButton::clicked, this, &Self::removeEntry);
    tableViewSelectionDidChange();
    // This reaches isRead, which is pure virtual here, so attach must be called from the body of
    // the subclass's constructor, once the members that isRead uses exist.
    updateReadState();
}

void FLTabViewFilterController::lockTabView()
{
    form_->IBarray_->tableModel()->setLocked(true);
    form_->IBmatrix_->setEnabled(false);
    form_->IBarray_->deselectAll();
    for (QPushButton* button : {form_->IBadd_, form_->IBedit_, form_->IBremove_})
        button->setEnabled(false);
}

// Edit and Remove wait for the selection to change.
void FLTabViewFilterController::unlockTabView()
{
    form_->IBarray_->tableModel()->setLocked(false);
    // setLocked stores the new state before it calls this hook, so locked() is already false here.
    updateReadState();
}

// The switch is one of the settings.
void FLTabViewFilterController::updateReadState()
{
    form_->IBmatrix_->setEnabled(!locked() && records().gSettings.isLoaded());
    showReadState(*form_->IBnotRead_, records().gSettings.isLoaded());
    // Add depends on the record of the entries and the switch on the settings, so one can be
    // enabled while the other is not.
    form_->IBadd_->setEnabled(!locked() && isRead());
    showReadState(*form_->IBarray_, isRead());
}

void FLTabViewFilterController::showSwitch(bool on)
{
    // The tag -1 matches neither button, as On is 0 and Off is 1.
    const int tag = !records().gSettings.isLoaded() ? -1 : on ? FilterListForm::FilterOn : FilterListForm::FilterOff;
    form_->IBmatrix_->selectCellWithTag(tag);
}

void FLTabViewFilterController::selectAll()
{
    form_->IBarray_->selectAll();
}

void FLTabViewFilterController::tableViewSelectionDidChange()
{
    // A locked pane counts as having no selection, which disables both buttons. Two selected rows
    // enable Remove but not Edit.
    const int selected = locked() ? 0 : form_->IBarray_->numberOfSelectedRows();
    form_->IBedit_->setEnabled(selected == 1);
    form_->IBremove_->setEnabled(selected > 0);
}

void FLTabViewFilterController::doubleClickAction()
{
    // A double click does not go through the Edit button, so the lock has to be tested here too.
    if (!locked() && form_->IBarray_->selectedRow())
        editEntry();
}

void FLTabViewFilterController::removeEntry()
{
    if (locked() || form_->IBarray_->numberOfSelectedRows() == 0)
        return;
    const char* title = form_->IBarray_->numberOfSelectedRows() == 1 ? "Remove one entry" : "Remove many entries";
    removalWillBegin();
    showSheet(form_->IBarray_, irreversible(text(title, "Fenlock"), text("Remove")),
              [this](int button) { sheetRemoveFilterTabViewDidEnd(button == Alert::defaultButton); });
}

void FLTabViewFilterController::sheetRemoveFilterTabViewDidEnd(bool confirmed)
{
    // The lock may have been set while the sheet was open, so it is tested again.
    if (confirmed && !locked())
        removeSelectedEntries();
}

} // namespace fenlock
