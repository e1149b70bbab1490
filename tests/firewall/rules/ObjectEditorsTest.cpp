/*
 * Drives the editors for networks, services and interfaces, and the expiration date of a rule, as
 * a user would from inside the rule editor. The handler given to edit() runs when a later click on
 * the pane's add or edit button opens that editor, and handlers for the object editors are
 * registered inside it, just before the control that opens them is used. Results are then read
 * from the daemon's side, with stored() for the rules and storedWarehouse() for the objects. Rules
 * refer to objects by their index in the warehouse.
 */
#include "firewall/rules/RulesPaneTest.h"

#include "firewall/editors/ServiceEditorForm.h"
#include "kit/calendar/DateTimePicker.h"
#include "platform/Clock.h"
#include "platform/NameLookup.h"

#include <QGroupBox>

#include <limits>

namespace fenlock {
namespace {

using namespace test;
using Type = FLNetworkPart::Type;

class ObjectEditors : public RulesPaneTest {
protected:
    // The predefined networks take the indexes from 0 to Count - 1, so the first network added by
    // a test gets this one.
    static constexpr quint16 firstOwn = PredefinedNetwork::Count;

    /// Adds objects of the user's to what the daemon holds.
    void addObjects(const std::function<void(FLNAndSWarehouse&)>& change)
    {
        // Works on a copy of the whole warehouse and hands the whole back, so the objects that are
        // already there are kept and the new ones come after them.
        FLNAndSWarehouse warehouse = storedWarehouse();
        change(warehouse);
        daemon.FLMPSetWarehouse(warehouse);
        standin.sync();
    }

    static FLNetwork network(const char* name, quint32 address)
    {
        // A single address leaves the second value of the part at 0; a range would hold its end
        // there.
        return {.parts = {{Type::Address, address, 0}}, .icon = 4, .name = name};
    }

    // New objects are added at the end, so this is the service created last. It is returned as a
    // copy because the warehouse is local.
    FLService lastService()
    {
        const FLNAndSWarehouse warehouse = storedWarehouse();
        return warehouse.services[warehouse.services.count() - 1];
    }

    static QString partTitle(QDialog& editor) { return find<QGroupBox>(editor, "IBslideInfo_").title(); }
};

// Creates one object of each kind from within a new rule, then opens the front end again and tries
// to delete them while the rule uses them.
TEST_F(ObjectEditors, ARuleWithNewObjectsSurvivesARestartAndItsObjectsCannotBeRemoved)
{
    start({});
    // Nothing in here runs until the click on IBadd_ below opens the rule editor. The nested
    // handlers come before the menu choices for the same reason.
    edit([this](QDialog& editor) {
        prompts.handle("Network", [](QDialog& network) {
            type(network, "IBname_", "Office");
            choose(network, "IBnetworkType_", "One address");
            type(network, "IBaddress1_", "10.0.0.5");
            click(network, "IBadd_");
            // Adding a part also moves to it, so the type and the addresses that follow belong to
            // the second part.
            EXPECT_EQ(partTitle(network), "Part 2 of 2");
            choose(network, "IBnetworkType_", "Range of addresses");
            type(network, "IBaddress1_", "10.0.1.1");
            type(network, "IBaddress2_", "10.0.1.9");
            click(network, "IBok_");
        });
        choose(editor, "IBmenuSource_", "Add Network");
        // A rule holds one network and a flag for its side, so once the source is a network the
        // destination becomes this computer.
        EXPECT_EQ(textOf(editor, "IBmenuDestination_"), "This Computer");
        prompts.handle("Service", [](QDialog& service) {
            type(service, "IBname_", "Intranet");
            choose(service, "IBprotocol_", "TCP");
            click(*find<RadioGroup>(service, "IBmatrix_").cellWithTag(ServiceEditorForm::Single));
            type(service, "IBport1_", "8080");
            click(service, "IBok_");
        });
        choose(editor, "IBmenuService_", "Add Service");
        prompts.handle("Interface", [](QDialog& interface) {
            type(interface, "IBname_", "Wired");
            choose(interface, "IBinterfaceType_", "Named interface");
            type(interface, "IBinterfaceName_", "enp0s");
            type(interface, "IBinterfaceIndex_", "3");
            click(interface, "IBok_");
        });
        choose(editor, "IBmenuInterface_", "Add Interface");
        type(editor, "IBname_", "Office web");
        click(editor, "IBok_");
    });
    click(view(), "IBadd_");

    const FLNAndSWarehouse warehouse = storedWarehouse();
    // The network was appended, which makes its index the last one; the rule is expected to hold
    // this number below.
    const int office = warehouse.networks.count() - 1;
    ASSERT_EQ(warehouse.networks[office].name.toString(), "Office");
    EXPECT_EQ(warehouse.networks[office].parts,
              (RecordList<FLNetworkPart>{{Type::Address, 0x0A000005, 0}, {Type::Range, 0x0A000101, 0x0A000109}}));
    EXPECT_EQ(warehouse.services[warehouse.services.count() - 1].parts,
              (RecordList<FLServicePart>{{Protocol::TCP, {}, FLServicePart::Mode::Single, 8080, 0}}));
    EXPECT_EQ(warehouse.interfaces[warehouse.interfaces.count() - 1].parts,
              (RecordList<FLInterfacePart>{{FLInterfacePart::Kind::Named, "enp0s", 3}}));
    const FLRule stored = this->stored().rules[0];
    EXPECT_EQ(stored.network, office);
    // Without the flag the network is the source, which is the menu it was added from.
    EXPECT_FALSE(stored.flags.has(RuleFlag::NetworkIsDestination));
    EXPECT_EQ(stored.service, warehouse.services.count() - 1);
    EXPECT_EQ(stored.interface, warehouse.interfaces.count() - 1);

    open(); // as after a restart
    EXPECT_EQ(cellText(table(), 0, "Source"), "Office");
    clickCell(table(), 0);
    edit([this](QDialog& editor) {
        // The rule refers to all three objects by index, so deleting one would leave it with a
        // wrong or missing object. Each button has to answer with its own refusal.
        for (const auto& [button, refusal] : {std::pair{"IBremoveSource_", "This network can not be deleted."},
                                              {"IBremoveService_", "This service can not be deleted."},
                                              {"IBremoveInterface_", "This interface can not be deleted."}}) {
            prompts.answer(refusal);
            click(editor, button);
            prompts.wait();
        }
        EXPECT_EQ(prompts.lastAlert().message, "");
        click(editor, "IBcancel_");
    });
    click(view(), "IBedit_");
    // After three refusals and a cancel the warehouse must equal the one read before the restart.
    EXPECT_EQ(storedWarehouse(), warehouse);
}

TEST_F(ObjectEditors, ADeletionLowersTheIndexesAboveItAndLeavesTheSeparatorsRight)
{
    // A gets the index firstOwn and B the next one, firstOwn + 1.
    addObjects([](FLNAndSWarehouse& warehouse) {
        warehouse.networks.add(network("A", 0x0A000001));
        warehouse.networks.add(network("B", 0x0A000002));
    });
    // The rule uses B alone, which leaves A free to be deleted and puts the index in use above the
    // one that goes.
    start({rule("Uses B", firstOwn + 1)});
    edit([this](QDialog& editor) {
        const QStringList titles = itemTitles(find<QComboBox>(editor, "IBmenuSource_"));
        // The first three entries are skipped. The user's networks stand between two separators,
        // and "Add Network" comes last.
        EXPECT_EQ(titles.mid(3), QStringList({"Anywhere", "-", "A", "B", "-", "Add Network"}));
        choose(editor, "IBmenuSource_", "A");
        EXPECT_TRUE(find(editor, "IBremoveSource_").isEnabled());
        prompts.answer("Do you really want to delete this network?", "Delete");
        click(editor, "IBremoveSource_");
        prompts.wait();
        // The menu had the deleted network selected and has to fall back to an entry that exists.
        // That one is predefined, so the remove button is off again.
        EXPECT_EQ(textOf(editor, "IBmenuSource_"), "Anywhere");
        EXPECT_FALSE(find(editor, "IBremoveSource_").isEnabled());
        // The other menu lists the same networks and has to lose A too, with one separator left on
        // either side of B.
        EXPECT_EQ(itemTitles(find<QComboBox>(editor, "IBmenuDestination_")).mid(3),
                  QStringList({"Anywhere", "-", "B", "-", "Add Network"}));
        // Drops the new rule but does not bring A back, as the stored warehouse shows.
        click(editor, "IBcancel_");
    });
    click(view(), "IBadd_");
    const FLFirewall after = stored();
    // B has moved down from firstOwn + 1 to firstOwn. Had the rule kept its old number, it would
    // point past the last network.
    EXPECT_EQ(after.rules[0].network, firstOwn);
    EXPECT_EQ(storedWarehouse().networks[firstOwn].name.toString(), "B");
    EXPECT_EQ(cellText(table(), 0, "Source"), "B");
}

// The rule uses predefined objects. Their editors open with a lock and disabled controls, and OK
// in them and in the rule editor must leave the warehouse equal to the one before.
TEST_F(ObjectEditors, PredefinedObjectsAreBrowsedLockedAndNeverWritten)
{
    start({rule("Web")});
    const FLNAndSWarehouse before = storedWarehouse();
    clickCell(table(), 0);
    edit([this](QDialog& editor) {
        prompts.handle("Network", [](QDialog& network) {
            EXPECT_TRUE(find(network, "IBlock_").isVisible());
            for (const char* control : {"IBname_", "IBadd_", "IBremove_", "IBnetworkType_", "IBdnrButton1_"})
                EXPECT_FALSE(find(network, control).isEnabled()) << control;
            click(network, "IBok_");
        });
        click(editor, "IBeditSource_");
        prompts.handle("Service", [](QDialog& service) {
            EXPECT_TRUE(find(service, "IBlock_").isVisible());
            EXPECT_FALSE(find(service, "IBprotocol_").isEnabled());
            click(service, "IBok_");
        });
        click(editor, "IBeditService_");
        click(editor, "IBok_");
    });
    click(view(), "IBedit_");
    EXPECT_EQ(storedWarehouse(), before);
}

TEST_F(ObjectEditors, EachServicePartShowsItsOwnSecondField)
{
    using Mode = FLServicePart::Mode;
    addObjects([](FLNAndSWarehouse& warehouse) {
        // The ICMP part carries 2000 as its second value without the option HasCode, so the number
        // is stored but must not be shown as a code.
        warehouse.services.add(
            {.parts = {{Protocol::TCP, {}, Mode::Interval, 1000, 2000}, {Protocol::ICMP, {}, Mode::Single, 3, 2000}},
             .icon = 9,
             .name = "Mixed"});
    });
    start({});
    edit([this](QDialog& editor) {
        prompts.handle("Service", [this](QDialog& service) {
            // The parts share one set of fields, so this reference stays good while the editor
            // moves from part to part.
            auto& second = find<QLineEdit>(service, "IBport2_");
            EXPECT_EQ(second.text(), "2000");
            EXPECT_TRUE(second.isEnabled());
            click(service, "IBnext_");
            EXPECT_EQ(partTitle(service), "Part 2 of 2");
            EXPECT_EQ(second.text(), ""); // not the port of the part before, which would become the code
            EXPECT_FALSE(second.isEnabled());
            // Switches the code on, which makes the second field editable.
            click(service, "IBcode_");
            type(second, "256"); // above the largest code: refused key by key from the third digit
            // "2" and "25" are within range; the "6" would make 256, so that key is dropped with a
            // single beep.
            EXPECT_EQ(second.text(), "25");
            EXPECT_EQ(prompts.takeBeeps(), 1);
            // Moving on from the last part leads round to the first, whose interval needs the
            // second field again.
            click(service, "IBnext_");
            EXPECT_TRUE(second.isEnabled());
            click(service, "IBok_");
        });
        choose(editor, "IBmenuService_", "Mixed");
        click(editor, "IBeditService_");
        // Cancels the new rule. The service was already accepted with its own OK and keeps its
        // change.
        click(editor, "IBcancel_");
    });
    click(view(), "IBadd_");
    const FLService mixed = lastService();
    // The type 3 is kept, the code 25 has replaced the leftover 2000, and HasCode now marks it as
    // valid.
    EXPECT_EQ(mixed.parts[1], (FLServicePart{Protocol::ICMP, FLServicePart::Option::HasCode, Mode::Single, 3, 25}));
}

TEST_F(ObjectEditors, AnotherProtocolStartsWithEmptyFields)
{
    using Mode = FLServicePart::Mode;
    start({});
    edit([this](QDialog& editor) {
        prompts.handle("Service", [this](QDialog& service) {
            auto& first = find<QLineEdit>(service, "IBport1_");
            auto& second = find<QLineEdit>(service, "IBport2_");
            RadioGroup& modes = find<RadioGroup>(service, "IBmatrix_");
            type(service, "IBname_", "Numbers");
            choose(service, "IBprotocol_", "TCP");
            click(*modes.cellWithTag(ServiceEditorForm::Interval));
            // From 8 down to 5 is no proper interval, but the change of protocol below comes first
            // and empties both fields.
            type(first, "8");
            type(second, "5");
            choose(service, "IBprotocol_", "ICMP");
            // The mode is chosen again after each change of protocol before the fields are looked
            // at.
            click(*modes.cellWithTag(ServiceEditorForm::Single));
            EXPECT_EQ(first.text() + '/' + second.text(), "/"); // not type 8 with the code 5
            EXPECT_EQ(find<QComboBox>(service, "IBportNumber_").currentIndex(), 0);
            // An ICMP part without a type is refused, and the editor stays open for the steps that
            // follow.
            prompts.answer("This service contains incorrect data.");
            click(service, "IBok_");
            prompts.wait();

            choose(service, "IBprotocol_", "TCP");
            click(*modes.cellWithTag(ServiceEditorForm::Single));
            type(first, "80");
            choose(service, "IBprotocol_", "UDP");
            click(*modes.cellWithTag(ServiceEditorForm::Single));
            EXPECT_EQ(first.text(), "");
            // Any port needs no number, so the part can be accepted with both fields empty.
            click(*modes.cellWithTag(ServiceEditorForm::Any));
            EXPECT_EQ(prompts.takeBeeps(), 1); // the refused OK's, and none for the emptied fields
            click(service, "IBok_");
        });
        choose(editor, "IBmenuService_", "Add Service");
        click(editor, "IBcancel_");
    });
    click(view(), "IBadd_");
    // The service holds the last protocol chosen and nothing of the numbers typed under TCP: both
    // values are 0.
    EXPECT_EQ(lastService().parts, (RecordList<FLServicePart>{{Protocol::UDP, {}, Mode::Any, 0, 0}}));
}

// While the network editor is open, both the warehouse and the rules change from outside. Its OK
// must change the one network in the new warehouse and not write back the state from before.
TEST_F(ObjectEditors, AnEditInAnObjectEditorSurvivesARefetchOfTheWarehouse)
{
    addObjects([](FLNAndSWarehouse& warehouse) { warehouse.networks.add(network("A", 0x0A000001)); });
    start({rule("Uses A", firstOwn)});
    clickCell(table(), 0);
    edit([this](QDialog& editor) {
        prompts.handle("Network", [this](QDialog& network) {
            // The class name is needed because the dialog parameter called network hides the
            // fixture's function of that name.
            addObjects([](FLNAndSWarehouse& warehouse) { warehouse.networks.add(ObjectEditors::network("Z", 9)); });
            changeFromOutside({rule("Uses A", firstOwn), rule("Other")});
            type(network, "IBname_", "A2");
            click(network, "IBok_");
        });
        click(editor, "IBeditSource_");
        // Skips five entries, the three at the top, "Anywhere" and a separator, so that the list
        // begins with the user's networks. The edit and the addition must both be there.
        EXPECT_EQ(itemTitles(find<QComboBox>(editor, "IBmenuSource_")).mid(5),
                  QStringList({"A2", "Z", "-", "Add Network"}));
        click(editor, "IBok_");
    });
    click(view(), "IBedit_");
    const FLNAndSWarehouse after = storedWarehouse();
    EXPECT_EQ(after.networks[firstOwn].name.toString(), "A2");
    // The rule still counts once; fetching the objects again and storing the rule must not add to
    // it.
    EXPECT_EQ(after.networks[firstOwn].useCount, 1);
    EXPECT_EQ(after.networks[after.networks.count() - 1].name.toString(), "Z");
}

// Covers names that are taken, empty, cut to the size of their field or different in case alone,
// for an edited network and for a new one.
TEST_F(ObjectEditors, NamesAreCheckedAgainstTheOtherObjectsOfTheKindAsTheyWillBeStored)
{
    const QString euros(21, u'€'); // 63 bytes: the whole field
    addObjects([&](FLNAndSWarehouse& warehouse) {
        warehouse.networks.add(network("Office", 0x0A000001));
        warehouse.networks.add(network(qUtf8Printable(euros), 0x0A000002));
    });
    start({rule("Uses Office", firstOwn)});
    clickCell(table(), 0);
    edit([&](QDialog& editor) {
        // An edited network may keep its own name, and not take another's.
        prompts.handle("Network", [&](QDialog& network) {
            // "Local Network" is not among the networks added above: names of predefined networks
            // are taken as well.
            prompts.answer("This network name is already in use.");
            type(network, "IBname_", "Local Network");
            click(network, "IBok_");
            prompts.answer("The network has no name.");
            type(network, "IBname_", "");
            click(network, "IBok_");
            // The name belongs to the network being edited, so it is not counted as taken.
            type(network, "IBname_", "Office");
            click(network, "IBok_");
        });
        click(editor, "IBeditSource_");
        // A new one may take no name at all that is in use, also once cut to its field.
        prompts.handle("Network", [&](QDialog& network) {
            prompts.answer("This network name is already in use.");
            type(network, "IBname_", "Office");
            click(network, "IBok_");
            prompts.answer("This network name is already in use.");
            // 22 euro signs are 66 bytes. Cut to the 63 that fit, the name equals that of the
            // second network, so the check has to look at the cut name.
            type(network, "IBname_", euros + u'€');
            click(network, "IBok_");
            // Accepted beside "Office", since the comparison heeds upper and lower case.
            type(network, "IBname_", "office");
            click(network, "IBok_");
        });
        choose(editor, "IBmenuDestination_", "Add Network");
        // One beep for each refusal: a taken and an empty name in the first editor, a taken and a
        // cut name in the second.
        EXPECT_EQ(prompts.takeBeeps(), 4);
        click(editor, "IBok_");
    });
    click(view(), "IBedit_");
    const FLNAndSWarehouse after = storedWarehouse();
    EXPECT_EQ(after.networks[firstOwn].name.toString(), "Office");
    EXPECT_EQ(after.networks[after.networks.count() - 1].name.toString(), "office");
    const FLRule stored = this->stored().rules[0];
    // Choosing the new network as the destination replaces the rule's former source, because the
    // rule has room for one network.
    EXPECT_EQ(stored.network, after.networks.count() - 1);
    EXPECT_TRUE(stored.flags.has(RuleFlag::NetworkIsDestination));
}

TEST_F(ObjectEditors, PartsAreCheckedBeforeEveryMoveAndRemovedAfterAQuestion)
{
    addObjects([](FLNAndSWarehouse& warehouse) {
        warehouse.networks.add(
            {.parts = {{Type::Address, 1, 0}, {Type::Address, 2, 0}, {Type::Address, 3, 0}}, .name = "Three"});
    });
    start({rule("Uses Three", firstOwn)});
    clickCell(table(), 0);
    edit([this](QDialog& editor) {
        prompts.handle("Network", [this](QDialog& network) {
            auto& address = find<QLineEdit>(network, "IBaddress1_");
            EXPECT_EQ(address.text(), "0.0.0.1");
            // The parts form a ring: back from the first leads to the third, and on from the third
            // leads to the first.
            click(network, "IBprevious_");
            EXPECT_EQ(partTitle(network), "Part 3 of 3");
            click(network, "IBnext_");
            EXPECT_EQ(partTitle(network), "Part 1 of 3");
            prompts.answer("This network contains incorrect data.");
            type(address, "0.0.0.0");
            // The part is checked before the editor leaves it, so a refused address keeps it on
            // part 1.
            click(network, "IBnext_");
            EXPECT_EQ(partTitle(network), "Part 1 of 3");
            type(address, "10.0.0.1");
            // The corrected address passes the check, and the editor goes back from part 1 to part
            // 3, which is the one deleted next.
            click(network, "IBprevious_");
            prompts.answer("Do you really want to delete this part?", "Delete");
            click(network, "IBremove_");
            prompts.wait();
            // With the last part gone, the editor shows the one before it, with the address
            // 0.0.0.2.
            EXPECT_EQ(partTitle(network), "Part 2 of 2");
            EXPECT_EQ(address.text(), "0.0.0.2");
            // A cancelled question must leave the part in place; the next deletion then removes it
            // and leaves a single part.
            prompts.answer("Do you really want to delete this part?", "Cancel");
            click(network, "IBremove_");
            prompts.wait();
            prompts.answer("Do you really want to delete this part?", "Delete");
            click(network, "IBremove_");
            prompts.wait();
            // A network keeps at least one part, and with one part there is nowhere to move.
            EXPECT_FALSE(find(network, "IBremove_").isEnabled());
            EXPECT_FALSE(find(network, "IBnext_").isEnabled());
            click(network, "IBok_");
        });
        click(editor, "IBeditSource_");
        click(editor, "IBcancel_");
    });
    click(view(), "IBedit_");
    EXPECT_EQ(storedWarehouse().networks[firstOwn].parts, (RecordList<FLNetworkPart>{{Type::Address, 0x0A000001, 0}}));
}

TEST_F(ObjectEditors, OwnAddressesFollowTheInterfacesAndNamesAreResolvedOnRequest)
{
    // The function stands in for the system's list of interfaces. It starts empty, so this
    // computer has no address at first.
    context.interfaces = FLNetworkInterfaceManager([] { return std::vector<InterfaceAddress>{}; });
    // One name is known; any other gives an empty list of addresses.
    setNameService(NameService{.addresses = [](const QString& name) {
        return name == "printer.lan" ? std::vector<quint32>{0x0A000007} : std::vector<quint32>{};
    }});
    start({});
    context.interfaces.update();
    edit([this](QDialog& editor) {
        prompts.handle("Network", [this](QDialog& network) {
            choose(network, "IBnetworkType_", "This computer's address");
            EXPECT_EQ(textOf(network, "IBaddress1_"), "Not available");
            context.interfaces = FLNetworkInterfaceManager([] {
                return std::vector<InterfaceAddress>{{.name = "eth0", .address = 0xC0A80114, .netmask = 0xFFFFFF00}};
            });
            context.interfaces.update();
            // update() reads the new list, and the signal tells the open editor to show it, so the
            // signal has to come second.
            emit context.networkInterfaceChanged();
            EXPECT_EQ(textOf(network, "IBaddress1_"), "192.168.1.20");
            choose(network, "IBnetworkType_", "This computer's network");
            EXPECT_EQ(textOf(network, "IBaddress1_"), "192.168.1.0");
            EXPECT_EQ(textOf(network, "IBaddress2_"), "192.168.1.255");

            choose(network, "IBnetworkType_", "One address");
            type(network, "IBaddress1_", "");
            click(network, "IBdnrButton1_");
            // There is no name to look up in an empty field, so the button answers with a beep.
            EXPECT_EQ(prompts.takeBeeps(), 1);
            type(network, "IBaddress1_", "printer.lan");
            click(network, "IBdnrButton1_");
            EXPECT_EQ(textOf(network, "IBaddress1_"), "10.0.0.7");
            click(network, "IBcancel_");
        });
        choose(editor, "IBmenuSource_", "Add Network");
        EXPECT_EQ(textOf(editor, "IBmenuSource_"), "Anywhere"); // what the rule had before
        click(editor, "IBcancel_");
    });
    click(view(), "IBadd_");
    // Put back because the service is set outside the fixture and would still answer in later
    // tests.
    setNameService({});
}

// Expiration needs a date, the date has to be in the future, and it is stored in 32 bits. The
// refusals come first, and the same editor is then completed.
TEST_F(ObjectEditors, TheExpirationDateIsChosenInTheFutureAndHeldTo2038)
{
    start({});
    edit([this](QDialog& editor) {
        EXPECT_FALSE(find(editor, "IBexpirationDate_").isVisible());
        EXPECT_FALSE(find(editor, "IBexpirationButton_").isEnabled());
        choose(editor, "IBexpirationMode_", "Removed when it expires");
        EXPECT_TRUE(find(editor, "IBexpirationDate_").isVisible());
        EXPECT_EQ(textOf(editor, "IBexpirationDate_"), "");
        // The mode has been chosen but no date yet, so OK is refused and the editor stays open.
        prompts.answer("The date of expiration is not set.");
        click(editor, "IBok_");

        // The sheet starts now, which is not in the future.
        prompts.handle("Choose a Date", [this](QDialog& panel) {
            prompts.answer("The date of expiration is not correct.");
            click(panel, "IBok_");
            prompts.wait();
            // 2040 lies beyond what a signed 32-bit count of seconds can hold.
            find<DateTimePicker>(panel, "IBpicker_").setDate(QDateTime(QDate(2040, 1, 1), QTime(12, 0)));
            click(panel, "IBok_");
        });
        click(editor, "IBexpirationButton_");
        EXPECT_NE(textOf(editor, "IBexpirationDate_"), "");
        click(editor, "IBok_");
    });
    click(view(), "IBadd_");
    const FLRule stored = this->stored().rules[0];
    EXPECT_EQ(stored.expirationMode, ExpirationMode::Remove);
    // The date is held at the largest value, 2147483647 seconds, in January 2038; cutting off the
    // upper bits would have given another date.
    EXPECT_EQ(stored.expirationDate, std::numeric_limits<qint32>::max());
}

TEST_F(ObjectEditors, ARuleThatExpiresWhileItsDateSheetIsOpenClosesTheSheetUnchanged)
{
    // One run for each thing that can happen to an expired rule, with the alert that announces it.
    struct Case {
        ExpirationMode mode;
        const char* alert;
    };
    for (const Case& each :
         {Case{ExpirationMode::Disable, "This rule has expired and got disabled."},
          Case{ExpirationMode::Remove, "This rule has expired and was removed from the list of rules."}}) {
        SCOPED_TRACE(each.alert);
        FLRule expiring = rule("Soon");
        expiring.expirationMode = each.mode;
        // Two seconds ahead, so that the rule is still valid when the editor and the sheet open
        // and expires while they are open.
        expiring.expirationDate = qint32(currentTime() + 2);
        start({rule("First"), expiring});
        clickCell(table(), 1);
        edit([&](QDialog& editor) {
            // The sheet is left open and not handled, so that it is the expiration that has to
            // close it.
            prompts.leaveOpen("Choose a Date");
            click(editor, "IBexpirationButton_");
            QDialog& panel = prompts.opened("Choose a Date");
            // Queued before the wait, because the alert comes up on its own once the time is
            // reached.
            prompts.answer(each.alert);
            EXPECT_TRUE(waitUntil([&] { return !panel.isVisible(); }));
            // An expired rule of the first kind is switched off, so its box is cleared. One of the
            // second kind keeps its tick, as it was removed and not disabled.
            EXPECT_EQ(find<QCheckBox>(editor, "IBactive_").isChecked(), each.mode == ExpirationMode::Remove);
            EXPECT_EQ(textOf(editor, "IBexpirationMode_"), "Never expires");
            EXPECT_FALSE(find(editor, "IBexpirationDate_").isVisible());
            click(editor, "IBok_");
        });
        click(view(), "IBedit_");
        const FLFirewall after = stored();
        EXPECT_EQ(storedNames(), (QStringList{"First", "Soon"})); // put back in its place when it was removed
        EXPECT_EQ(after.rules[1].expirationMode, ExpirationMode::Never);
        // Mode and date are both cleared; with the old date the rule would be past its time as
        // soon as it was stored.
        EXPECT_EQ(after.rules[1].expirationDate, 0);
    }
}

} // namespace
} // namespace fenlock
