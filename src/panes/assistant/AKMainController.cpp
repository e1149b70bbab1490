/*
 * Builds an assistant's steps from its description and moves the user through them, keeping the
 * window's list, page stack and buttons on one index. Next checks the current pane, finds its
 * successor, and stores in that successor the index it was reached from. These back links form the
 * path taken: Previous follows them one at a time, and Finish follows them recursively, so that
 * panes are processed in the order the user passed them.
 */
#include "panes/assistant/AKMainController.h"

#include "platform/SystemLog.h"

namespace fenlock {

AKMainController::AKMainController(const AssistantDescription& description, AKProcessEngine& engine)
    : processEngine_(engine)
{
    window_.setWindowTitle(text("Window Title", description.table));
    window_.IBlogo_->setPicture(description.info.toMap().value("Assistant Logo Name").toString());

    for (const QVariant& item : description.paneList.toList()) {
        const QVariantMap entry = item.toMap();
        const QString className = entry["Class Name"].toString();
        // An entry of an unknown class is skipped before anything is added for it, so that steps,
        // list rows and pages keep the same indices.
        if (!description.paneClasses.contains(className)) {
            systemLog("There is no assistant pane of the class " + className);
            continue;
        }
        steps_.push_back({entry["List Title"].toString(), text(entry["Pane Title"].toString(), description.table),
                          description.paneClasses.at(className)()});
        window_.IBlist_->addPaneName(text(steps_.back().listTitle, description.table));
        window_.IBbox_->addWidget(&steps_.back().controller->relativeRootView());
    }

    QObject::connect(window_.IBcancel_, &QPushButton::clicked, &window_, &QDialog::reject);
    // With no steps only Cancel is connected, since the other buttons' handlers would dereference
    // a pane that does not exist.
    if (steps_.empty()) {
        systemLog(description.emptyListMessage);
        return;
    }
    QObject::connect(window_.IBpreviousSlide_, &QPushButton::clicked, &window_, [this] { previousSlide(); });
    QObject::connect(window_.IBnextSlide_, &QPushButton::clicked, &window_, [this] { nextSlide(); });
    QObject::connect(window_.IBfinish_, &QPushButton::clicked, &window_, [this] { finishSetUp(); });
    showPaneAtIndex(0);
    currentPane().initPaneWithEngine();
}

bool AKMainController::showAssistantDialog(QWidget* over)
{
    return window_.runModal(over);
}

AKPaneController* AKMainController::paneControllerAtIndex(int index) const
{
    return index >= 0 && index < std::ssize(steps_) ? steps_[size_t(index)].controller.get() : nullptr;
}

int AKMainController::indexOfPaneControllerWithName(const QString& name) const
{
    const auto found = std::ranges::find(steps_, name, &Step::listTitle);
    return found == steps_.end() ? AKPaneController::noPane : int(found - steps_.begin());
}

void AKMainController::showPaneAtIndex(int index)
{
    currentPaneIndex_ = index;
    window_.IBbox_->setCurrentIndex(index);
    window_.IBlist_->setCurrentPaneIndex(index);
    window_.IBpaneTitle_->setText(steps_[size_t(index)].paneTitle);

    const bool last = index == std::ssize(steps_) - 1;
    window_.IBpreviousSlide_->setEnabled(index > 0);
    window_.IBnextSlide_->setHidden(last);
    window_.IBfinish_->setHidden(!last);
    QPushButton* forward = last ? window_.IBfinish_ : window_.IBnextSlide_;
    forward->setDefault(true);
    forward->setFocus();
}

void AKMainController::nextSlide()
{
    if (!currentPane().checkPaneValuesWithEngine())
        return;
    const QString name = currentPane().nextPaneName();
    // An unknown name gives -1, and the successor of the last pane lies past the end. For both,
    // `paneControllerAtIndex` returns null and the user stays where they are.
    const int index = name.isEmpty() ? currentPaneIndex_ + 1 : indexOfPaneControllerWithName(name);
    AKPaneController* target = paneControllerAtIndex(index);
    if (!target)
        return systemLog("The next pane was not found");

    target->setPreviousPaneIndex(currentPaneIndex_);
    showPaneAtIndex(index);
    // Called here and not in `showPaneAtIndex`, so that going back does not initialise a pane
    // again.
    target->initPaneWithEngine();
}

// Previous is enabled only on a pane that was reached with Next, so there is a link to follow.
void AKMainController::previousSlide()
{
    showPaneAtIndex(currentPane().previousPaneIndex());
}

void AKMainController::finishSetUp()
{
    if (!currentPane().checkPaneValuesWithEngine())
        return;
    processEngine_.startProcess();
    processPaneController(currentPane());
    processEngine_.endProcess();
    window_.accept();
}

// The first pane is an introduction, and is never processed.
void AKMainController::processPaneController(AKPaneController& pane)
{
    // Recursing first gives forward order: if pane 4 was reached from 2, 2 from 1 and 1 from 0,
    // the panes processed are 1, 2 and 4.
    if (pane.previousPaneIndex() > 0)
        processPaneController(*paneControllerAtIndex(pane.previousPaneIndex()));
    pane.processWithEngine();
}

} // namespace fenlock
