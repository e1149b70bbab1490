/*
 * Checks the editors for interfaces, networks and services, which show one part of an object at a
 * time. Each test first gives prompts the steps for a window, found by its title, and then calls
 * the editor's show function with the object and a parent that says it is new. The steps run while
 * the window is open, and what they check there is completed by the result and the object after
 * the call.
 */
#include "firewall/editors/FLInterfaceEditorController.h"
#include "firewall/editors/FLNetworkEditorController.h"
#include "firewall/editors/FLServiceEditorController.h"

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
    // Null says that there is no saved object behind the one being edited; the same holds for
    // services and interfaces.
    const FLNetwork* savedNetwork() const override { return nullptr; }
    const FLService* savedService() const override { return nullptr; }
    const FLInterface* savedInterface() const override { return nullptr; }

private:
    RuleEditorMode mode_;
};

class ObjectEditor : public DaemonTest {
protected:
    // The body runs once the members below are built, so the context can be loaded here.
    ObjectEditor() { context.load(); }

    static QString partTitle(QDialog& editor) { return find<QGroupBox>(editor, "IBslideInfo_").title(); }

    // Must stay above the context, which is built from it.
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
    // The temporary parent lives until the end of this statement, which covers the whole time that
    // the window is open.
    EXPECT_TRUE(editor.showInterfaceEditorPanelForInterface(empty, NewObject(RuleEditorMode::NewInterface), nullptr));
    // Accepting an object without parts must not give it one.
    EXPECT_TRUE(empty.parts.isEmpty());

    prompts.handle("Interface", [](QDialog& window) {
        click(window, "IBadd_");
        EXPECT_EQ(partTitle(window), "Part 1 of 1");
        choose(window, "IBinterfaceType_", "Named interface");
        // Choosing a named interface offers this name to begin with, which the next step replaces.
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
    // Fills the list to its limit of 65,535 parts. One more must be refused with a beep, with the
    // first part still showing and the count unchanged.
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

/// Where the buttons of an editor are, and how large it is.
QList<QRect> buttonsOf(QDialog& editor)
{
    // The rectangle of the window itself comes first, so a change in its size makes two lists
    // differ just as a moved button does.
    QList<QRect> places{editor.rect()};
    for (const char* name : {"IBprevious_", "IBnext_", "IBadd_", "IBok_"}) {
        const QWidget& button = find(editor, name);
        // A widget's own position is relative to its direct parent. Mapping it to the window also
        // shows a move of that parent.
        places << QRect(button.mapTo(&editor, QPoint()), button.size());
    }
    return places;
}

TEST_F(ObjectEditor, TheButtonsStayInPlaceAndNoRoomIsLeftUnderThemWhateverThePartShows)
{
    // A fixed pair of interfaces stands in for those of the machine, so the choice of this
    // computer's network does not depend on where the test runs.
    context.interfaces = FLNetworkInterfaceManager([] {
        return std::vector<InterfaceAddress>{{.name = "eth0", .address = 0xC0A80114, .netmask = 0xFFFFFF00},
                                             {.name = "wlan0", .address = 0x0A000002, .netmask = 0xFF000000}};
    });
    context.interfaces.update();
    using Type = FLNetworkPart::Type;
    // The parts differ in type, and only the range has addresses, so stepping through them changes
    // what the editor has to show.
    FLNetwork network{.parts = {{Type::Any, 0, 0}, {Type::Range, 0x0A000001, 0x0A000009}, {Type::OwnAddress, 0, 0}},
                      .name = "Office"};
    FLNetworkEditorController networks(context);
    prompts.handle("Network", [](QDialog& window) {
        const QList<QRect> first = buttonsOf(window);
        for (int part = 0; part < 3; ++part) {
            click(window, "IBnext_");
            EXPECT_EQ(buttonsOf(window), first) << "after part " << part + 1;
        }
        // The type of a single part is changed here, which must leave the layout as still as
        // stepping between parts does.
        for (const char* kind : {"This computer's network", "Address and mask", "Any address"}) {
            choose(window, "IBnetworkType_", kind);
            EXPECT_EQ(buttonsOf(window), first) << kind;
        }
        click(window, "IBcancel_");
    });
    // The result is not checked, since the window is cancelled and only the layout matters.
    networks.showNetworkEditorPanelForNetwork(network, NewObject(RuleEditorMode::NewSource), nullptr);

    FLService service{.parts = {{.protocol = Protocol::TCP, .mode = FLServicePart::Mode::Interval}}, .name = "Web"};
    FLServiceEditorController services(context);
    prompts.handle("Service", [](QDialog& window) {
        const QList<QRect> first = buttonsOf(window);
        const QWidget& broadcast = find(window, "IBbroadcast_");
        // The box must keep its place too, although it is not among the buttons that buttonsOf()
        // records.
        const QPoint box = broadcast.mapTo(&window, QPoint());
        // The part starts as TCP, so each of these four choices is a real change of protocol.
        for (const char* protocol : {"ICMP", "Any protocol", "UDP", "IGMP"}) {
            choose(window, "IBprotocol_", protocol);
            EXPECT_EQ(buttonsOf(window), first) << protocol;
            EXPECT_EQ(broadcast.mapTo(&window, QPoint()), box) << protocol;
        }
        click(window, "IBcancel_");
    });
    services.showServiceEditorPanelForService(service, NewObject(RuleEditorMode::NewService), nullptr);
}

} // namespace
} // namespace fenlock
