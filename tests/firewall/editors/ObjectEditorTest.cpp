#include "firewall/editors/FLInterfaceEditorController.h"
#include "firewall/editors/FLNetworkEditorController.h"

#include "support/panes/DaemonTest.h"
#include "support/panes/RecordingNavigator.h"

#include <QGroupBox>

namespace fenlock {
namespace {

using namespace test;

/// A rule editor that is making a new object.
class NewObject final : public ObjectEditorParent {
public:
    explicit NewObject(RuleEditorMode mode) : mode_(mode) {}
    virtual ~NewObject() = default;
    RuleEditorMode currentRuleEditorMode() const override { return mode_; }
    const FLNetwork* savedNetwork() const override { return nullptr; }
    const FLService* savedService() const override { return nullptr; }
    const FLInterface* savedInterface() const override { return nullptr; }

private:
    RuleEditorMode mode_;
};

class ObjectEditor : public DaemonTest {
protected:
    ObjectEditor() { context.load(); }

    static QString partTitle(QDialog& editor) { return find<QGroupBox>(editor, "IBslideInfo_").title(); }

    RecordingNavigator navigator;
    PaneContext context{navigator};
};

TEST_F(ObjectEditor, AnObjectWithoutPartsShowsNoneUntilAddMakesTheFirst)
{
    FLInterfaceEditorController editor(context);
    FLInterface empty{.name = "Empty"};
    prompts.handle("Interface", [](QDialog& window) {
        EXPECT_EQ(partTitle(window), "Part 0 of 0");
        EXPECT_FALSE(find(window, "IBpartArea_").isVisible());
        EXPECT_FALSE(find(window, "IBnext_").isEnabled());
        click(window, "IBok_");
    });
    EXPECT_TRUE(editor.showInterfaceEditorPanelForInterface(empty, NewObject(RuleEditorMode::NewInterface), nullptr));
    EXPECT_TRUE(empty.parts.isEmpty());

    prompts.handle("Interface", [](QDialog& window) {
        click(window, "IBadd_");
        EXPECT_EQ(partTitle(window), "Part 1 of 1");
        choose(window, "IBinterfaceType_", "Named interface");
        EXPECT_EQ(textOf(window, "IBinterfaceName_"), "en");
        type(window, "IBinterfaceName_", "wlp2s");
        click(window, "IBok_");
    });
    EXPECT_TRUE(editor.showInterfaceEditorPanelForInterface(empty, NewObject(RuleEditorMode::NewInterface), nullptr));
    EXPECT_EQ(empty.parts, (RecordList<FLInterfacePart>{{FLInterfacePart::Kind::Named, "wlp2s", 0}}));
}

TEST_F(ObjectEditor, AFullObjectTakesNoFurtherPart)
{
    FLNetworkEditorController editor(context);
    FLNetwork full{.name = "Full"};
    for (int count = 0; count < RecordList<FLNetworkPart>::maxCount; ++count)
        full.parts.add({});
    prompts.handle("Network", [this](QDialog& window) {
        click(window, "IBadd_");
        EXPECT_EQ(prompts.takeBeeps(), 1);
        EXPECT_EQ(partTitle(window), "Part 1 of 65535");
        click(window, "IBok_");
    });
    EXPECT_TRUE(editor.showNetworkEditorPanelForNetwork(full, NewObject(RuleEditorMode::NewSource), nullptr));
    EXPECT_EQ(full.parts.count(), 65535);
}

} // namespace
} // namespace fenlock
