/*
 * Carries a tree's expansion and scroll position over a reload. Expanding and collapsing keep a
 * set of identities up to date, the scroll value is taken just before the model reloads, and
 * restoreAfterReload applies both to the new items. Selections go in and out as sorted paths.
 */
#include "kit/tables/FLOutlineView.h"

#include <QScrollBar>

#include <algorithm>

namespace fenlock {

FLOutlineView::FLOutlineView()
{
    setIndentation(18);
    connect(this, &QTreeView::expanded, this,
            [this](const QModelIndex& item) { expandedIdentities_ << listModel()->identityAt(item); });
    connect(this, &QTreeView::collapsed, this, &FLOutlineView::itemCollapsed);
}

void FLOutlineView::setOutlineModel(OutlineModel* model)
{
    connect(model, &ListModel::aboutToReload, this, [this] { scrolledTo_ = verticalScrollBar()->value(); });
    attach(model);
}

QList<ItemPath> FLOutlineView::selectedPaths() const
{
    QList<ItemPath> paths;
    for (const QModelIndex& item : selectedItems())
        paths << outlineModel()->pathOf(item);
    std::sort(paths.begin(), paths.end());
    return paths;
}

void FLOutlineView::selectPaths(QList<ItemPath> paths)
{
    std::sort(paths.begin(), paths.end());
    QModelIndexList items;
    for (const ItemPath& path : paths)
        if (const QModelIndex item = outlineModel()->indexOf(path); item.isValid())
            items << item;
    selectItems(items);
}

QMenu* FLOutlineView::menuForEvent(const QPoint& position)
{
    const QModelIndex index = indexAt(position);
    if (!index.isValid())
        return nullptr;
    if (!selectionModel()->isSelected(index))
        selectItems({index.siblingAtColumn(0)});
    return menu();
}

void FLOutlineView::restoreAfterReload()
{
    // Taken out first, because each expand() below signals back and adds its identity again. Items
    // that are gone or have lost their children thus drop out of the set.
    const QSet<QString> wereExpanded = std::exchange(expandedIdentities_, {});
    forEachItem([&](const QModelIndex& item) {
        if (model()->hasChildren(item) && wereExpanded.contains(listModel()->identityAt(item)))
            expand(item);
    });
    ListView::restoreAfterReload();
    // Qt postpones the layout, and the scroll bar would clamp the value to a range not yet brought
    // up to date.
    executeDelayedItemsLayout();
    verticalScrollBar()->setValue(scrolledTo_);
}

// What cannot be seen must not stay selected: the next command would act on it.
void FLOutlineView::itemCollapsed(const QModelIndex& item)
{
    expandedIdentities_.remove(listModel()->identityAt(item));
    const ItemPath closed = outlineModel()->pathOf(item);
    QList<ItemPath> paths = selectedPaths();
    // Closing 0, 2 drops 0, 2, 1 but keeps 0, 2 itself, which is no longer than the closed path.
    if (paths.removeIf(
            [&](const ItemPath& path) { return path.size() > closed.size() && path.first(closed.size()) == closed; }))
        selectPaths(paths);
}

} // namespace fenlock
