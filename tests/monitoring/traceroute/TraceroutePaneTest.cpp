/*
 * Drives the traceroute pane as a user does and checks the table, clipboard, printout, alerts and
 * calls to other panes that follow. A fake tool prints a chosen trace and records its arguments,
 * and a replaced name service decides which addresses a host name has. Tests set tool and options
 * first, then open the pane, then trace. Expected dialogs are registered before the action that
 * raises them, and prompts.wait() afterwards lets them run their course. The first test alone uses
 * the real tool.
 */
#include "monitoring/traceroute/FLTracerouteMonitoringController.h"
#include "platform/DnsServers.h"
#include "platform/NameLookup.h"

#include "support/FakeProgram.h"
#include "support/panes/PaneTest.h"
#include "support/widgets/Lists.h"

#include <QApplication>
#include <QClipboard>

namespace fenlock {
namespace {

using namespace test;

// Adds a fake tool and a trace helper to the pane fixture. The replaced name service does not
// belong to the pane, so the destructor restores it. That also covers a test that leaves early
// through a failed ASSERT.
class TraceroutePane : public PaneTest<FLTracerouteMonitoringController> {
protected:
    ~TraceroutePane() override { setNameService(std::nullopt); }

    /// A traceroute tool that prints `output`, then exits with `status`.
    FakeProgram fakeTool(const QByteArray& output, int status = 0)
    {
        // The output is the format string of a shell printf in single quotes. Callers therefore
        // write \\n for a line break, and must avoid single quotes and percent signs, which would
        // end the string or start a conversion.
        FakeProgram tool("fake-traceroute", "printf '" + output + "'; exit " + QByteArray::number(status));
        context.defaults.setValue("traceroute path", tool.path());
        return tool;
    }

    // Returns as soon as no trace is running. If a sheet asks something first, that can be before
    // the tool has started, so such tests wait again for the tool's call.
    void trace(const QString& target)
    {
        type(view(), "IBtextField_", target);
        click(view(), "IBGoButton_");
        ASSERT_TRUE(waitUntil([&] { return !pane->tracerouteStatus(); }));
    }

    FLTableView& table() { return find<FLTableView>(view(), "IBarray_"); }
};

TEST_F(TraceroutePane, TheRealToolFindsTheLoopbackInOneHop)
{
    // No tool path is set, so the pane's default is used and the test needs a working traceroute
    // on the computer.
    open();
    trace("127.0.0.1");
    ASSERT_EQ(rowCount(table()), 1);
    EXPECT_EQ(cellText(table(), 0, "hop"), "1");
    EXPECT_EQ(cellText(table(), 0, "address"), "127.0.0.1");
    // One x stands for each of the three probes that was answered. A lost probe would show as an
    // o.
    EXPECT_EQ(cellText(table(), 0, "success"), "xxx");
    EXPECT_EQ(textOf(view(), "IBGoButton_"), "Trace");
}

TEST_F(TraceroutePane, PassesItsOptionsAndShowsEveryHop)
{
    const FakeProgram tool = fakeTool("traceroute to 192.0.2.9 (192.0.2.9), 30 hops max\\n"
                                      " 1  gw.example.test (192.0.2.1)  1.000 ms  2.000 ms  3.000 ms\\n"
                                      " 2  * * *\\n");
    context.defaults.setValue("Traceroute Probe Time-out", 3);
    open();
    trace("192.0.2.9");
    EXPECT_EQ(tool.firstCall(), QStringList({"-w", "3", "192.0.2.9"}));
    // The three times of 1, 2 and 3 ms are shown as the single value 2.000, and a hop without an
    // answer has an empty cell.
    EXPECT_EQ(columnTexts(table(), "time"), QStringList({"2.000", ""}));
    EXPECT_EQ(columnTexts(table(), "success"), QStringList({"xxx", "ooo"}));
    EXPECT_TRUE(prompts.alerts().empty());

    selectRows(table(), {0, 1});
    pane->perform(StandardAction::Copy);
    // Cells are separated by tabs and rows end with a line break. The silent hop keeps its empty
    // cells, hence four tabs between 2 and ooo, so the columns stay aligned when pasted.
    EXPECT_EQ(QApplication::clipboard()->text(), "1\t192.0.2.1\tgw.example.test\t2.000\txxx\n2\t\t\t\tooo\n");

    // The printout has a line for each hop, an unanswered one with its number only.
    const QString pdf = homePath("route.pdf");
    prompts.printTo(pdf);
    pane->perform(StandardAction::Print);
    prompts.wait();
    const QStringList printed = textOfPdf(pdf).split('\n', Qt::SkipEmptyParts);
    ASSERT_GE(printed.size(), 3) << printed.join('\n').toStdString();
    EXPECT_EQ(printed[1].simplified(), "1 192.0.2.1 gw.example.test 2.000");
    EXPECT_EQ(printed[2].simplified(), "2");

    // The first column's cells begin under its title, and each later column's half a point further left.
    const std::vector<PrintedWord> words = wordsOfPdf(pdf);
    // A word that is not on the page gives NaN. Any comparison with NaN is false, so EXPECT_NEAR
    // then fails instead of passing by chance.
    const auto x = [&](const QString& word) {
        const auto found = std::ranges::find(words, word, &PrintedWord::text);
        return found == words.end() ? qQNaN() : found->x;
    };
    // IP is the second column and so lies half a point left of its title. Host is the third and
    // lies a whole point left.
    EXPECT_NEAR(x("192.0.2.1") - x("IP"), -0.5, 0.01);
    EXPECT_NEAR(x("gw.example.test") - x("Host"), -1, 0.01);
}

// Return, or Enter, is the trace button's key equivalent, wherever the focus is in the pane.
TEST_F(TraceroutePane, ReturnStartsATraceFromAnywhereInThePane)
{
    const FakeProgram tool = fakeTool(" 1  gw.example.test (192.0.2.1)  1.000 ms\\n");
    open();
    type(view(), "IBtextField_", "192.0.2.9");
    press(view(), "Return");
    // The status is also false before the trace begins, so the number of calls is needed to tell a
    // finished trace from one not yet started.
    ASSERT_TRUE(waitUntil([&] { return tool.calls().size() == 1 && !pane->tracerouteStatus(); }));
    table().setFocus();
    press(view(), "Enter");
    ASSERT_TRUE(waitUntil([&] { return tool.calls().size() == 2 && !pane->tracerouteStatus(); }));
    // The second trace replaced the row of the first instead of adding to it.
    EXPECT_EQ(rowCount(table()), 1);
}

TEST_F(TraceroutePane, AToolThatFailsEndsWithASheet)
{
    // Two kinds of failure: an error message in place of a hop although the tool exits with 0, and
    // no output with exit status 2. The message even begins with a hop number, yet must not become
    // a row.
    for (const auto& [output, status] : {std::pair<QByteArray, int>{" 1 traceroute: sendto: failed\\n", 0}, {"", 2}}) {
        const FakeProgram tool = fakeTool(output, status);
        open();
        prompts.answer("An error occurred while tracing");
        trace("192.0.2.9");
        prompts.wait();
        EXPECT_EQ(rowCount(table()), 0);
    }
}

TEST_F(TraceroutePane, RefusesWhatCannotBeTraced)
{
    open();
    context.records.gStopList->items.add({.address = 0xC0000200, .mask = 0xFF});
    // The cases are an address with three parts, one with a part above 255, one on the stop list,
    // and a name under .invalid, a domain reserved so that it never resolves.
    for (const auto& [target, title] : std::vector<std::pair<QString, QString>>{
             {"10.0.1", "The network address is incorrect."},
             {"10.0.1.300", "The network address is incorrect."},
             {"192.0.2.77", "This IP address can't be traced."},
             {"nowhere.invalid", "No address associated to host."},
         }) {
        // As another pane would ask: the field does not judge what the program puts into it.
        prompts.answer(title);
        pane->where(target);
        prompts.wait();
    }
    EXPECT_EQ(rowCount(table()), 0);
}

TEST_F(TraceroutePane, AHostNameThatTheFirewallKeepsFromNameServiceSaysWhatToAllow)
{
    if (dnsServers().empty())
        GTEST_SKIP() << "this computer names no name server";
    // An empty answer by itself means "No address associated to host.". It is the firewall mode
    // set next that turns it into the alert about the DNS service.
    setNameService(NameService{.addresses = [](const QString&) { return std::vector<quint32>{}; }});
    setFirewallMode(FirewallMode::NoNetwork);
    open();
    prompts.answer("The Fenlock Firewall rules settings is currently blocking the DNS service.");
    trace("nowhere.test");
    prompts.wait();
    EXPECT_EQ(prompts.lastAlert().message,
              "If you want to perform a traceroute request on a host name, you will need to add a rule to allow DNS "
              "service from this computer to the Internet and from the Internet to this computer.");
}

TEST_F(TraceroutePane, AHostWithSeveralAddressesAsksWhichToTrace)
{
    const FakeProgram tool = fakeTool(" 1  * * *\\n");
    setNameService(NameService{.addresses = [](const QString& name) {
        return name == "multi.test" ? std::vector<quint32>{0xC0000201, 0xC0000202} : std::vector<quint32>{};
    }});
    open();
    prompts.cancel("Choose an Address");
    trace("multi.test");
    prompts.wait();
    EXPECT_TRUE(tool.calls().isEmpty());

    prompts.handle("Choose an Address", [](QDialog& sheet) {
        EXPECT_EQ(textOf(sheet, "IBdomainlabel_"), "Multiple IPs are available for the domain \"multi.test\".");
        auto& addresses = find<FLTableView>(sheet, "IBarray_");
        // The first address is chosen when the sheet opens, so OK works without a click.
        EXPECT_EQ(addresses.selectedRows(), QList<int>{0});
        // One address stays chosen, whatever the clicks.
        const std::pair<const char*, std::function<void()>> clicks[] = {
            {"Control-click on another", [&] { clickCell(addresses, 1, {}, Qt::ControlModifier); }},
            {"Control-click on the chosen", [&] { clickCell(addresses, 1, {}, Qt::ControlModifier); }},
            {"Control-Space",
             [&] {
                 addresses.setFocus();
                 QTest::keyClick(&addresses, Qt::Key_Space, Qt::ControlModifier);
             }},
            {"click beside the rows",
             [&] {
                 // Four pixels inside the bottom left corner of the list, which lies below its two
                 // rows.
                 QTest::mouseClick(addresses.viewport(), Qt::LeftButton, {},
                                   addresses.viewport()->rect().bottomLeft() + QPoint(4, -4));
             }},
        };
        // The first click moves the choice from row 0 to row 1. The later ones would clear the
        // selection in an ordinary list, but here must leave row 1 chosen.
        for (const auto& [name, clicking] : clicks) {
            clicking();
            EXPECT_EQ(addresses.selectedRows(), QList<int>{1}) << name;
        }
        click(sheet, "IBok_");
    });
    trace("multi.test");
    prompts.wait();
    ASSERT_TRUE(waitUntil([&] { return !tool.calls().isEmpty() && !pane->tracerouteStatus(); }));
    EXPECT_EQ(tool.firstCall(), QStringList{"192.0.2.2"});
    // The chosen address, from row 1, also takes the place of the host name in the field.
    EXPECT_EQ(textOf(view(), "IBtextField_"), "192.0.2.2");
}

TEST_F(TraceroutePane, IPv6AddressesAreLeftOutAndLogged)
{
    const FakeProgram tool = fakeTool(" 1  * * *\\n");
    // six.test has an IPv6 address alone and both.test has one of each kind, so the first cannot
    // be traced and the second is traced by its IPv4 address.
    setNameService(NameService{
        .addresses =
            [](const QString& name) {
                return name == "both.test" ? std::vector<quint32>{0xC0000203} : std::vector<quint32>{};
            },
        .ipv6Addresses =
            [](const QString& name) { return name.endsWith(".test") ? QStringList{"2001:db8::3"} : QStringList(); },
    });
    open();
    const LogCapture log;
    prompts.answer("No address associated to host.");
    trace("six.test");
    prompts.wait();
    EXPECT_TRUE(tool.calls().isEmpty());
    EXPECT_EQ(log.lines().filter("The IPv6 addresses are not supported yet.").size(), 1);

    trace("both.test");
    EXPECT_EQ(tool.firstCall(), QStringList{"192.0.2.3"}) << "one IPv4 address asks no choice";
    // The capture has run since before the first trace, so this counts both: one line for each
    // host name looked up.
    EXPECT_EQ(log.lines().filter("The IPv6 addresses are not supported yet.").size(), 2);
}

TEST_F(TraceroutePane, AHopLeadsToWhoisAndToTheHostLists)
{
    const FakeProgram tool = fakeTool(" 1  gw.isp.example.co.uk (192.0.2.1)  1.000 ms\\n 2  * * *\\n");
    open();
    trace("192.0.2.9");

    // Row 1 is the silent hop, which has no host name to look up.
    EXPECT_FALSE(findCommand(*contextMenu(table(), 1), "Find Domain Info").isEnabled());
    chooseContextCommand(table(), 0, "Find Domain Info");
    // The domain is cut from the host name with regard to the two-part ending:
    // gw.isp.example.co.uk gives example.co.uk, not co.uk.
    EXPECT_EQ(navigator.calls, QStringList{"whiz example.co.uk"});
    chooseContextCommand(table(), 0, "Add to Stop List");
    EXPECT_EQ(navigator.calls.back(), "addStopList c0000201/0");

    // Locking bars changes to the host lists but leaves the whois look-up available, as it changes
    // nothing.
    pane->setLocked(true);
    EXPECT_FALSE(findCommand(*contextMenu(table(), 0), "Add to Trusted Group").isEnabled());
    EXPECT_TRUE(findCommand(*contextMenu(table(), 0), "Find Domain Info").isEnabled());
}

} // namespace
} // namespace fenlock
