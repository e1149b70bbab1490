#include "monitoring/traffic/GaugeServices.h"

#include "monitoring/traffic/TrafficPaneTest.h"
#include "support/widgets/Lists.h"

#include <QMenu>
#include <QTcpServer>
#include <QTcpSocket>

namespace fenlock {
namespace {

using namespace test;

class GaugeEditor : public TrafficPaneTest {
protected:
    /// The daemon has a protected "Web", an "FTP" and otherwise free slots.
    GaugeEditor()
    {
        // Sent before open(), so that the pane starts from this set: Web in slot 1, FTP in slot 4,
        // the other slots cleared.
        FLMonitoredServicesBase base = stored();
        std::ranges::for_each(base.services, FLMonitoredServiceClean);
        base.services[web] = {{80}, FLMonitoredService::Flag::Protected, 0, "Web"};
        base.services[ftp] = {{1, 2, 21}, {}, 0, "FTP"};
        daemon.FLMPSetMonitoredServicesBase(base);
        open();
    }

    void openEditor()
    {
        // The sheet has to be announced before the menu choice that raises it; it then stays open
        // for the test to work on.
        prompts.leaveOpen("Gauge Services");
        choose(popUp(1), "Modify...");
        sheet = &prompts.opened("Gauge Services");
    }

    FLMonitoredServicesBase stored() const { return standin.get(&DaemonClient::FLMPGetMonitoredServicesBase); }
    FLTableView& names() { return find<FLTableView>(*sheet, "IBnameArray_"); }
    FLTableView& ports() { return find<FLTableView>(*sheet, "IBportArray_"); }
    bool isEnabled(const char* button) { return find(*sheet, button).isEnabled(); }

    // Null until openEditor() has run; names(), ports() and isEnabled() dereference it.
    QDialog* sheet = nullptr;
};

TEST_F(GaugeEditor, AnAddedServiceCountsRealTrafficUntilItIsReset)
{
    QTcpServer server;
    // With no port given, the system picks a free one, which is why the test asks the server for
    // the number.
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
    openEditor();
    EXPECT_EQ(textOf(popUp(1)), "Web");
    click(*sheet, "IBnameAdd_");
    EXPECT_FALSE(isEnabled("IBok_"));
    enterText(names(), "games");
    click(*sheet, "IBportAdd_");
    enterText(ports(), QString::number(server.serverPort()));
    // The names sort without regard to case: by character code, "games" would come after "Web".
    EXPECT_EQ(columnTexts(names(), "Name"), QStringList({"FTP", "games", "Web"}));
    click(*sheet, "IBok_");
    // The new service lands in slot 0, the lowest free one, as Web holds 1 and FTP holds 4.
    EXPECT_EQ(stored().services[0].ports, RecordList<quint16>{server.serverPort()});

    context.spooler.startSpooling();
    choose(popUp(1), "games");
    QTcpSocket client;
    client.connectToHost(server.serverAddress(), server.serverPort());
    client.write(QByteArray(50'000, 'x'));
    const auto total = [this] { return gauge("1Out").readings().currentHistory().total; };
    ASSERT_TRUE(waitUntil([&] { return total() >= 50'000; }));

    prompts.answer("Do you really want to reset the activity gauges?", "Reset");
    click(view(), "IBresetButton_");
    EXPECT_TRUE(waitUntil([&] { return total() == 0; }));
}

TEST_F(GaugeEditor, DuplicatesAreRefusedAndCancelKeepsNothing)
{
    const FLMonitoredServicesBase before = stored();
    openEditor();
    clickCell(names(), 1);
    // Row 1 is Web, after FTP in the sorted list. Being protected, it can neither be deleted nor
    // given another port.
    EXPECT_FALSE(isEnabled("IBnameDelete_") || isEnabled("IBportAdd_"));

    clickCell(names(), 0);
    click(*sheet, "IBportAdd_");
    prompts.answer("This port is already in the list");
    enterText(ports(), "3");
    enterText(ports(), "7");
    click(*sheet, "IBportAdd_");
    ports().cancelEditing();
    // Ports sort as numbers, 7 before 21. The row begun by the second add is gone, because its
    // edit was cancelled.
    EXPECT_EQ(columnTexts(ports(), "Ports"), QStringList({"1", "2", "7", "21"}));

    // Rows 0 and 2 are the ports 1 and 7 of the list checked above.
    selectRows(ports(), {0, 2});
    prompts.answer("Do you really want to remove these ports?", "Remove");
    click(*sheet, "IBportDelete_");
    EXPECT_EQ(columnTexts(ports(), "Ports"), QStringList({"2", "21"}));

    click(*sheet, "IBnameAdd_");
    prompts.answer("This name is already in use.");
    enterText(names(), "Web");
    // A refused name leaves the cell in editing, so the user can correct it at once.
    EXPECT_TRUE(names().isEditing());
    click(*sheet, "IBcancel_");
    // Both copies are compared, since a cancelled edit must reach neither the daemon nor the
    // cached record.
    EXPECT_EQ(stored(), before);
    EXPECT_EQ(*context.records.monitoredServicesBase_, before);
}

TEST_F(GaugeEditor, ARemovedServiceLeavesGaugesChartsAndHistory)
{
    auto& label = find<FLRoundedTextField>(view(), "IBhistogramServiceLabel_");
    chooseCommand(*label.menu(), "FTP");
    passSecond();
    // The 1000 bytes go to FTP and to the sum of all traffic alike, so at first nothing is left
    // over for other traffic.
    block.serviceFlow[ftp] = block.serviceFlow[allTrafficSlot] = {1000, 0};
    passSecond();

    openEditor();
    clickCell(names(), 0);
    prompts.answer("Do you really want to remove this service?", "Remove");
    click(*sheet, "IBnameDelete_");
    click(*sheet, "IBok_");

    EXPECT_EQ(textOf(popUp(2)), "Web");
    EXPECT_EQ(textOf(label), "All");
    // Once FTP has no slot of its own, its 1000 bytes count as other traffic, and the maximum kept
    // for its old slot is back to zero.
    EXPECT_EQ(context.spooler.gaugesCount(otherTrafficSlot).in, 1000u);
    EXPECT_EQ(context.sampler.maxValueForService(ftp), TrafficSample{});
    EXPECT_EQ(context.records.monitoredServicesBase_->services[ftp].modified, 0);
}

TEST_F(GaugeEditor, ThereIsRoomFor27Services)
{
    FLMonitoredServicesBase& base = *context.records.monitoredServicesBase_;
    // The condition does the work: addService() fills free slots until it refuses. With two of the
    // 27 slots taken, 25 are added, so slot 26 holds "New Service 25".
    while (addService(base)) {
    }
    EXPECT_EQ(base.services[26].name, "New Service 25");
    openEditor();
    prompts.answer("You can't add any more services to the Traffic gauges.");
    click(*sheet, "IBnameAdd_");
    EXPECT_EQ(prompts.lastAlert().message, "The number of services for gauges is limited to 27 services.");
}

class GaugeEditorNeverRead : public TrafficPaneTest {
protected:
    GaugeEditorNeverRead()
    {
        // The daemon goes down before the pane opens, so the list of services is never read.
        standin.kill();
        open();
    }
};

TEST_F(GaugeEditorNeverRead, SaysSoTakesNoServiceAndSendsNothing)
{
    int failedSends = 0;
    // With the daemon down, a send would fail and be counted, so a count of 0 after OK means that
    // none was tried.
    QObject::connect(&context.records, &RecordCache::pushFailed, [&] { ++failedSends; });
    prompts.handle("Gauge Services", [&](QDialog& sheet) {
        auto& names = find<FLTableView>(sheet, "IBnameArray_");
        EXPECT_EQ(names.unavailableHint(), "This list could not be read from the firewall daemon.");
        EXPECT_FALSE(find(sheet, "IBnameAdd_").isEnabled());
        click(sheet, "IBok_");
    });
    choose(popUp(1), "Modify...");
    prompts.wait();
    EXPECT_EQ(failedSends, 0);

    // A fresh pane with the daemon running again must show neither the hint nor the disabled
    // button.
    standin.start();
    open();
    prompts.handle("Gauge Services", [&](QDialog& sheet) {
        EXPECT_TRUE(find<FLTableView>(sheet, "IBnameArray_").unavailableHint().isEmpty());
        EXPECT_TRUE(find(sheet, "IBnameAdd_").isEnabled());
        click(sheet, "IBcancel_");
    });
    choose(popUp(1), "Modify...");
    prompts.wait();
}

} // namespace
} // namespace fenlock
