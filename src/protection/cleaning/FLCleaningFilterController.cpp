#include "protection/cleaning/FLCleaningFilterController.h"

#include "kit/prompts/Alert.h"
#include "model/system/ByteWeightText.h"
#include "platform/DateFormat.h"
#include "platform/Desktop.h"

#include <algorithm>

namespace fenlock {
namespace {

bool areBrowsersOfOneKind(const FLCleaningTree::Nodes& nodes)
{
    return std::ranges::all_of(nodes, [&](const FLCleaningTree* node) {
        return node->nodeData().isLeaf() && node->nodeParent() == nodes.front()->nodeParent();
    });
}

QString failureTitle(QStringList failed)
{
    const QString last = failed.takeLast();
    if (failed.isEmpty())
        return formatText(text("The cleaning operation was not successful for the following browser: %@.", "Filters"),
                          last);
    return formatText(text("The cleaning operation was not successful for the following browsers: %@.", "Filters"),
                      failed.join(text(", ")) + text(" & ") + last);
}

} // namespace

FLCleaningFilterController::FLCleaningFilterController(PaneContext& context)
    : FLTabViewController(context),
      dateFormat_(dateAndTimeFormat(defaults(), "Cleaning Date Format")),
      cleaningHistory_(defaults()),
      outline_({.identifier = "Plug-ins", .title = text("Plug-ins", "Filters")})
{
    if (const std::optional<CleaningPlugIns> plugIns = loadCleaningPlugIns()) {
        outline_.setTree(buildWithBundleArray(*plugIns));
        cleaningHistory_.bringUpToDate(*plugIns);
    }
    form_.IBoutlineView_->setOutlineModel(&outline_);
    for (int kind = 0; kind < outline_.numberOfChildren({}); ++kind)
        form_.IBoutlineView_->expandItem({kind});

    using Self = FLCleaningFilterController;
    connect(form_.IBoutlineView_, &ListView::selectionDidChange, this, &Self::outlineViewSelectionDidChange);
    connect(form_.IBobjectCleanButton_, &QPushButton::clicked, this, &Self::processCleaningTask);

    auto* menu = new QMenu(form_.IBobjectSizeOnDiskLabel_);
    addCommand(menu, text("Show in File Manager", "Filters"), [this] { revealInFinder(); });
    form_.IBobjectSizeOnDiskLabel_->setMenu(menu);
}

bool FLCleaningFilterController::validateMenuAction(StandardAction action) const
{
    return action == StandardAction::SelectAll && outline_.numberOfChildren({}) > 0;
}

void FLCleaningFilterController::selectAll()
{
    form_.IBoutlineView_->selectAll();
}

void FLCleaningFilterController::outlineViewSelectionDidChange()
{
    const FLCleaningTree::Nodes nodes = outline_.nodesAt(form_.IBoutlineView_->selectedPaths());
    if (nodes.empty()) {
        form_.IBrightView_->setCurrentWidget(form_.IBnoSelectionView_);
    } else if (areBrowsersOfOneKind(nodes)) {
        cleaningParent_ = nodes.front()->nodeData().plugIn;
        browsersArray_ = namesOf(nodes);
        displayObjectInformationForItems();
    } else if (nodes.size() == 1) {
        displayTaskInformationForNode(*nodes.front());
    } else {
        form_.IBrightView_->setCurrentWidget(form_.IBmultipleTypeView_);
    }
}

void FLCleaningFilterController::displayObjectInformationForItems()
{
    const bool one = browsersArray_.size() == 1;
    const quint64 size = cleaningParent_->object->sizeOnDiskForBrowsers(browsersArray_);
    const qint64 cleaned = cleaningHistory_.lastCleaningDate(cleaningParent_->kind, browsersArray_);
    showBrowserIcons(*form_.IBobjectIcon_, browsersArray_);
    form_.IBobjectName_->setText(browsersTitle(browsersArray_));
    form_.IBobjectSizeOnDisk_->setText(byteWeightText(size, decimalSeparator(defaults())));
    form_.IBobjectLastDeleteLabel_->setText(text(one ? "Last cleaning" : "Last cleaning for all", "Filters"));
    form_.IBobjectLastDelete_->setText(dateOrNever(cleaned, dateFormat_));
    form_.IBobjectCleanButton_->setText(text(one ? "Clean..." : "Clean All...", "Filters"));
    form_.IBrightView_->setCurrentWidget(form_.IBobjectView_);
}

void FLCleaningFilterController::displayTaskInformationForNode(const FLCleaningTree& kind)
{
    form_.IBtaskName_->setText(kind.nodeData().name());
    form_.IBtaskDescription_->setText(kind.nodeData().plugIn->bundle.localizedString("Description"));
    form_.IBrightView_->setCurrentWidget(form_.IBtaskView_);
}

void FLCleaningFilterController::processCleaningTask()
{
    const Bundle& bundle = cleaningParent_->bundle;
    const QString question =
        bundle.localizedString(browsersArray_.size() == 1 ? "Do you really want to action this kind?"
                                                          : "Do you really want to action this kind many?");
    confirm(&form_, irreversible(question, bundle.localizedString("Action")), [this] { sheetCleaningDidEnd(); });
}

void FLCleaningFilterController::sheetCleaningDidEnd()
{
    const CleaningOutcome outcome = cleaningParent_->object->performTaskForBrowsers(browsersArray_);
    // The failures are told before the sizes are measured anew, which can take a while.
    if (!outcome.failed.isEmpty())
        refuse(&form_, failureTitle(outcome.failed),
               text("You may not have enough privileges on the files.", "Filters"));
    cleaningHistory_.recordCleaning(cleaningParent_->kind, outcome.cleaned);
    displayObjectInformationForItems();
}

void FLCleaningFilterController::revealInFinder()
{
    for (const QString& path : cleaningParent_->object->pathOnDiskForBrowsers(browsersArray_)) {
        if (!revealFile(path))
            beep();
    }
}

} // namespace fenlock
