#pragma once

#include "panes/FLTabViewController.h"
#include "protection/cleaning/CleaningForm.h"
#include "protection/cleaning/host/CleaningHistory.h"
#include "protection/cleaning/host/FLCleaningTree.h"
#include "protection/outline/TreeOutline.h"

namespace fenlock {

/// Measures and empties caches and histories through the cleaning plug-ins. These are the user's own files, so the
/// interface lock does not apply.
class FLCleaningFilterController : public FLTabViewController {
    Q_OBJECT

public:
    explicit FLCleaningFilterController(PaneContext& context);

    QWidget& view() override { return form_; }
    bool validateMenuAction(StandardAction action) const override;

private:
    void selectAll() override;

    void outlineViewSelectionDidChange();
    void displayObjectInformationForItems();
    void displayTaskInformationForNode(const FLCleaningTree& kind);
    void processCleaningTask();
    void sheetCleaningDidEnd();
    void revealInFinder();

    QString dateFormat_;
    CleaningHistory cleaningHistory_;
    TreeOutline<FLCleaningTreeNode> outline_;
    CleaningForm form_;

    // What the browser view shows.
    std::shared_ptr<const CleaningPlugIn> cleaningParent_;
    QStringList browsersArray_;
};

} // namespace fenlock
