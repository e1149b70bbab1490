/*
 * Takes a picture of the assistant window with four sample pages, after one step forward.
 */
#include "panes/assistant/AKMainController.h"

#include "support/Testing.h"
#include "support/widgets/Driving.h"
#include "support/widgets/Screenshot.h"

#include <QCheckBox>

namespace fenlock {
namespace {

using namespace test;

struct Page : AKPaneController {
    explicit Page(const QString& note)
    {
        // Attached to the member view, which relativeRootView() hands to the assistant.
        Column{Note{note}, new QCheckBox("Allow the local network"), Stretch{}}.attachTo(&view);
    }
    QWidget& relativeRootView() override { return view; }
    QWidget view;
};

TEST(Screenshots, Assistant)
{
    // The plain engine will do, as Finish is never pressed and no work is started.
    AKProcessEngine engine;
    AssistantDescription description{.table = "Sample"};
    QVariantList panes;
    for (const QString name : {"Introduction", "Network", "Services", "Conclusion"}) {
        // The four entries share one class name, so the single factory below makes every page;
        // they differ in their titles.
        panes << QVariantMap{{"Class Name", "Page"}, {"List Title", name}, {"Pane Title", "About the " + name}};
    }
    description.paneList = panes;
    description.info = QVariantMap{{"Assistant Logo Name", "Fenlock"}};
    description.paneClasses["Page"] = [] {
        return std::make_unique<Page>("Each step asks a little. Nothing is changed before Finish.");
    };
    AKMainController assistant(description, engine);
    // Moves from Introduction to Network, so the picture shows a page with others before and after
    // it.
    click(assistant.window(), "IBnextSlide_");
    screenshot(assistant.window(), "assistant");
}

} // namespace
} // namespace fenlock
