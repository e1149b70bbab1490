#include "kit/tables/ListView.h"

#include <QLineEdit>
#include <QScopedValueRollback>

namespace fenlock {

bool ListView::endEditing()
{
    if (editor_)
        commitData(editor_);
    if (editor_)
        closeEditor(editor_, QAbstractItemDelegate::NoHint);
    return !editor_;
}

void ListView::cancelEditing()
{
    if (editor_)
        closeEditor(editor_, QAbstractItemDelegate::RevertModelCache);
}

void ListView::cancelEditOfReplacedRow()
{
    if (editor_ && listModel()->identityAt(edited_) != editedIdentity_)
        cancelEditing();
}

bool ListView::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event)
{
    // The keyboard has a current row, but no current cell.
    QModelIndex target = index;
    for (int column = 0; trigger == EditKeyPressed && index.isValid() && column < model()->columnCount(); ++column)
        if (!target.flags().testFlag(Qt::ItemIsEditable) && !isColumnHidden(column))
            target = index.siblingAtColumn(column);

    const QPersistentModelIndex cell = target;
    const bool handled = QTreeView::edit(target, trigger, event);
    if (QWidget* editor = indexWidget(cell); editor && editor != editor_) {
        editor_ = editor;
        edited_ = cell;
        editedIdentity_ = listModel()->identityAt(cell);
        textRefused_ = false;
        emit editingBegan();
    }
    return handled;
}

void ListView::commitData(QWidget* editor)
{
    // The model may show an alert, reload or select another row, each of which makes Qt commit again.
    if (committing_ || editor != editor_)
        return;
    const QScopedValueRollback guard(committing_, true);
    const QString typed = static_cast<QLineEdit*>(editor)->text();
    textRefused_ = !listModel()->acceptsTextAt(edited_, typed);
    if (textRefused_ || listModel()->identityAt(edited_) != editedIdentity_)
        return;
    const QPersistentModelIndex cell = edited_;
    model()->setData(cell, typed, Qt::EditRole);
    noteSelection(); // The new text may be what identifies the row.
}

void ListView::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint)
{
    if (committing_ || editor != editor_)
        return;
    if (textRefused_ && hint != QAbstractItemDelegate::RevertModelCache) {
        QMetaObject::invokeMethod(editor, qOverload<>(&QWidget::setFocus), Qt::QueuedConnection);
        return;
    }
    editor_.clear();
    // Tab and Return end the edit where it is, and do not begin another.
    QTreeView::closeEditor(editor, QAbstractItemDelegate::NoHint);
    emit editingEnded();
}

} // namespace fenlock
