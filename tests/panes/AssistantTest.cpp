/*
 * Walks the assistant through a branching path and checks what the engine was asked to do. Four
 * panes are described by name and created through factories; the engine steers them with two
 * fields and logs the work. The clicks run inside the handler for the dialog, and the log is
 * checked after it has closed.
 */
#include "panes/assistant/AKMainController.h"

#include "support/Testing.h"
#include "support/widgets/Driving.h"
#include "support/widgets/Prompts.h"

namespace fenlock {
namespace {

using namespace test;

// The work list keeps the order of the calls, while branch and satisfied let the test change the
// panes' behaviour between clicks.
struct Engine : AKProcessEngine {
    void startProcess() override { work << "start"; }
    void endProcess() override { work << "end"; }

    QStringList work;
    QString branch; ///< Where pane "b" leads.
    bool satisfied = true;
};

struct Step : AKPaneController {
    Step(Engine& engine, QString name) : engine(engine), name(std::move(name)) {}

    QWidget& relativeRootView() override { return view; }
    bool checkPaneValuesWithEngine() override { return engine.satisfied; }
    // An empty name leads to the next pane in the list; pane b alone can name another one.
    QString nextPaneName() const override { return name == "b" ? engine.branch : QString(); }
    void processWithEngine() override { engine.work << name; }

    Engine& engine;
    QString name;
    QWidget view;
};

TEST(Assistant, ProcessesOnlyThePathThatWasTaken)
{
    Engine engine;
    AssistantDescription description{.table = "Sample"};
    QVariantList panes;
    for (const QString name : {"a", "b", "c", "d"}) {
        panes << QVariantMap{{"Class Name", name}, {"List Title", name}, {"Pane Title", name.toUpper()}};
        // The name is captured by value because the loop variable is gone by the time a pane is
        // made; the engine outlives them all.
        description.paneClasses[name] = [&engine, name] { return std::make_unique<Step>(engine, name); };
    }
    description.paneList = panes;

    Prompts prompts;
    // Registered before the dialog is shown, since the steps run while it is open.
    prompts.handle("Window Title", [&](QDialog& window) {
        const auto after = [&](const char* button) {
            clickButton(window, button);
            return textOf(window, "IBpaneTitle_");
        };
        // There is nothing before the first pane, so it stays.
        EXPECT_EQ(after("Previous"), "A");
        EXPECT_EQ(after("Next"), "B");
        EXPECT_EQ(after("Next"), "C");
        engine.satisfied = false;
        // A pane that is not satisfied blocks Next, but not Previous.
        EXPECT_EQ(after("Next"), "C");
        EXPECT_EQ(after("Previous"), "B");
        engine.satisfied = true;
        engine.branch = "nowhere";
        // No pane has this name, so the assistant stays where it is.
        EXPECT_EQ(after("Next"), "B");
        engine.branch = "d";
        EXPECT_EQ(after("Next"), "D");
        // Previous retraces the path taken: from d it leads to b, not to c, its neighbour in the
        // list.
        EXPECT_EQ(after("Previous"), "B");
        EXPECT_EQ(after("Next"), "D");
        // Moving about changes nothing; the work waits for Finish.
        EXPECT_TRUE(engine.work.isEmpty());
        clickButton(window, "Finish");
    });
    EXPECT_TRUE(AKMainController(description, engine).showAssistantDialog(nullptr));
    // Pane c was visited but left again by going back, so it is not processed.
    EXPECT_EQ(engine.work, QStringList({"start", "b", "d", "end"}));
}

} // namespace
} // namespace fenlock
