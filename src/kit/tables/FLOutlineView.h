#pragma once

#include "kit/tables/ListView.h"
#include "kit/tables/OutlineModel.h"

namespace fenlock {

/// The view of every tree. Items stay expanded and selected across a reload.
class FLOutlineView : public ListView {
    Q_OBJECT

public:
    FLOutlineView();

    /// Set once. The view does not own it.
    void setOutlineModel(OutlineModel* model);
    OutlineModel* outlineModel() const { return static_cast<OutlineModel*>(model()); }

    /// From the top to the bottom.
    QList<ItemPath> selectedPaths() const;

    /// Selects these items only, whether the user could or not.
    void selectPaths(QList<ItemPath> paths);

    void expandItem(const ItemPath& item) { expand(outlineModel()->indexOf(item)); }
    bool isItemExpanded(const ItemPath& item) const { return isExpanded(outlineModel()->indexOf(item)); }

protected:
    QMenu* menuForEvent(const QPoint& position) override;
    void restoreAfterReload() override;

private:
    void itemCollapsed(const QModelIndex& item);

    QSet<QString> expandedIdentities_;
    int scrolledTo_ = 0;
};

} // namespace fenlock
