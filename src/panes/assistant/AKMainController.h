#pragma once

#include "panes/assistant/AKPaneController.h"
#include "panes/assistant/AKProcessEngine.h"
#include "panes/assistant/AKWindow.h"

#include <functional>
#include <map>

namespace fenlock {

struct AssistantDescription {
    /// A dictionary with "Assistant Logo Name".
    QVariant info;
    /// For each pane a dictionary with "Class Name", "List Title" and "Pane Title".
    QVariant paneList;
    /// The text table of the titles, and of "Window Title".
    const char* table;
    /// What makes the pane of each "Class Name".
    std::map<QString, std::function<std::unique_ptr<AKPaneController>()>> paneClasses;
    /// Logged when no pane could be made.
    const char* emptyListMessage = "Groß Problem!";
};

/// Leads the user through an assistant's panes. Make one for each run.
class AKMainController {
public:
    AKMainController(const AssistantDescription& description, AKProcessEngine& engine);

    /// Runs modally. True when the user finished, false when they cancelled.
    bool showAssistantDialog(QWidget* over);

    QDialog& window() { return window_; }

private:
    struct Step {
        QString listTitle;
        QString paneTitle;
        std::unique_ptr<AKPaneController> controller;
    };

    AKPaneController* paneControllerAtIndex(int index) const;
    AKPaneController& currentPane() const { return *paneControllerAtIndex(currentPaneIndex_); }
    int indexOfPaneControllerWithName(const QString& name) const;

    void showPaneAtIndex(int index);
    void nextSlide();
    void previousSlide();
    void finishSetUp();
    void processPaneController(AKPaneController& pane);

    AKProcessEngine& processEngine_;
    AKWindow window_;
    std::vector<Step> steps_; ///< After the window: they own views that lie in it.
    int currentPaneIndex_ = 0;
};

} // namespace fenlock
