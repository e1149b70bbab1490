#pragma once

#include "kit/menus/Command.h"
#include "kit/tables/ListHeader.h"
#include "kit/tables/ListModel.h"

#include <QMenu>
#include <QPointer>
#include <QTreeView>

namespace fenlock {

/// What FLTableView and FLOutlineView share: the look, a selection that can be refused and that survives a reload,
/// the contextual menu, and the editing of cells.
class ListView : public QTreeView {
    Q_OBJECT

public:
    /// Sorting, the columns' order and widths, and the zoom button.
    ListHeader* header() const { return static_cast<ListHeader*>(QTreeView::header()); }

    bool isDrawingRowsAlternated() const { return drawingRowsAlternated_; }
    void setDrawingRowsAlternated(bool alternated);

    /// Shown in the middle while there are no rows.
    void setEmptyHint(const QString& hint);
    /// Shown there in place of that hint, while it is not empty: why the rows cannot be known.
    void setUnavailableHint(const QString& hint);
    const QString& unavailableHint() const { return unavailableHint_; }

    /// Off for a list from which the user picks one row: a click picks another, and nothing leaves it without one.
    void setAllowsEmptySelection(bool allowed);

    int numberOfSelectedRows() const;
    void deselectAll() { clearSelection(); }

    /// In the coordinates of the viewport; null without a selection.
    QRect rectOfSelectedRows() const;
    void scrollSelectedRowsToVisibility();

    /// The contextual menu, which the view does not own; null for none.
    void setMenu(QMenu* menu) { menu_ = menu; }

    /// Sets a new, empty menu that the view owns, to be filled with `addCommand`.
    QMenu* newMenu();

    /// The menu, if it is offered with the present selection.
    QMenu* menu() const;
    void setNumberOfSelectedRowForContextualMenu(int rows) { numberOfSelectedRowForContextualMenu_ = rows; }

    /// Whether the list can do Copy or Select All now. The keys in the list obey it too.
    bool validateMenuAction(StandardAction action) const;

    /// Lets the owner answer that in place of the list, which alone offers Select All and no Copy.
    void setMenuValidator(std::function<bool(StandardAction)> validator) { menuValidator_ = std::move(validator); }

    /// Puts the text of the selected rows on the clipboard, if the list has a text form.
    virtual void copy() {}

    bool isEditing() const { return editor_; }

    /// Ends an edit as Return does. False when its text was refused, and the edit goes on.
    bool endEditing();
    void cancelEditing();

    QSize sizeHint() const override;

signals:
    /// Other rows are selected than before. A reload that keeps the same rows selected does not count.
    void selectionDidChange();

    /// A double click on a selected row, outside what can be edited.
    void doubleAction(int row);

    /// Every edit that begins also ends, whether it was stored or not.
    void editingBegan();
    void editingEnded();

protected:
    ListView();

    ListModel* listModel() const { return static_cast<ListModel*>(model()); }
    void attach(ListModel* model);

    /// The first cell of each selected row, in no particular order.
    QModelIndexList selectedItems() const;

    /// Selects exactly these rows, whether the user could or not.
    void selectItems(const QModelIndexList& items);

    /// Calls `visit` with the first cell of each row, parents before their children.
    void forEachItem(const std::function<void(const QModelIndex&)>& visit, const QModelIndex& parent = {}) const;

    /// Selects what a right click at `position` selects, and returns the menu to open.
    virtual QMenu* menuForEvent(const QPoint& position) = 0;
    virtual void restoreAfterReload();

    void contextMenuEvent(QContextMenuEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void drawRow(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index, const QEvent* event) const override;
    void selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) override;
    void dataChanged(const QModelIndex& first, const QModelIndex& last, const QList<int>& roles) override;

    // ListViewEditing.cpp
    using QTreeView::edit;
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
    void commitData(QWidget* editor) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;

private:
    using QTreeView::setModel;

    /// Returns whether other rows are selected than were noted before.
    bool noteSelection();
    void toggleCurrentRow();
    void cancelEditOfReplacedRow();

    std::function<bool(StandardAction)> menuValidator_;
    QPointer<QMenu> menu_;
    int numberOfSelectedRowForContextualMenu_ = 0;
    bool drawingRowsAlternated_ = false;
    bool allowsEmptySelection_ = true;
    QString emptyHint_;
    QString unavailableHint_;

    // Noted when the selection changes, since by the time of a reload the old rows are gone.
    QSet<QString> selectedIdentities_;
    bool reloading_ = false;

    QPointer<QWidget> editor_;
    QPersistentModelIndex edited_;
    QString editedIdentity_;
    bool committing_ = false;
    bool textRefused_ = false;
};

} // namespace fenlock
