#pragma once

#include "kit/forms/Layout.h"
#include "kit/forms/RadioGroup.h"
#include "kit/tables/FLTableView.h"
#include "panes/FLTabViewController.h"
#include "platform/Text.h"

#include <QLabel>
#include <QPushButton>

namespace fenlock {

/// What the forms of the filter lists share: the line that says when the settings were never read, the filter's
/// switch, the list of entries and its three buttons. A subclass adds its own controls and lays them all out.
struct FilterListForm : QWidget {
    enum SwitchTag { FilterOn = 0, FilterOff = 1 };

    FL_WIDGET(QLabel, IBnotRead_);
    FL_WIDGET(RadioGroup, IBmatrix_, {{text("On"), FilterOn}, {text("Off"), FilterOff}}, Qt::Horizontal);
    FL_WIDGET(FLTableView, IBarray_);
    FL_WIDGET(QPushButton, IBadd_, text("Add…"));
    FL_WIDGET(QPushButton, IBedit_, text("Edit…"));
    FL_WIDGET(QPushButton, IBremove_, text("Remove"));
};

/// The base of a pane that switches a filter on and off and keeps its list of entries. It keeps the buttons in step
/// with the selection and the lock, asks before a removal, and edits an entry on a double click. The entries, their
/// editor and the switch are the subclass's.
class FLTabViewFilterController : public FLTabViewController {
    Q_OBJECT

protected:
    /// What the pane's editor is doing. The base only keeps it.
    enum class Mode : quint8 { None, Adding, Editing };

    using FLTabViewController::FLTabViewController;

    /// Wires the form, whose list has its model already. Called by the subclass's constructor; while the list is
    /// zoomed, the widgets of `zoomedOver` are hidden.
    void attach(FilterListForm& form, const QWidgetList& zoomedOver);

    void lockTabView() override;
    void unlockTabView() override;
    void selectAll() override;

    /// Whether the record of the entries has been read. Until it has, nothing can be added to it.
    virtual bool isRead() const = 0;
    /// Enables the switch and Add as far as the lock and the records allow, and says in the list whether its record
    /// was read. For the subclass's `initTabViewValues`.
    void updateReadState();
    /// Shows the filter's switch on or off; while the settings were never read, neither.
    void showSwitch(bool on);

    /// The Add button.
    virtual void addEntry() = 0;
    /// The Edit button, and a double click on a row: one row is selected.
    virtual void editEntry() = 0;
    /// The removal of the selected rows was confirmed.
    virtual void removeSelectedEntries() = 0;
    /// The removal sheet opens: a subclass notes the record that it would remove from.
    virtual void removalWillBegin() {}
    /// The removal sheet closed; by default Remove removes the selected rows.
    virtual void sheetRemoveFilterTabViewDidEnd(bool confirmed);
    /// The user clicked one of the switch's buttons.
    virtual void switchMode(int tag) = 0;

    Mode currentMode_ = Mode::None;

private:
    void tableViewSelectionDidChange();
    void doubleClickAction();
    void removeEntry();

    FilterListForm* form_ = nullptr;
};

} // namespace fenlock
