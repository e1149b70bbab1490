/*
 * Drives the whois pane through its own widgets against loopback servers that give canned answers.
 * A test registers servers, writes their names to the defaults that the pane reads, and opens the
 * pane; query() then types, clicks and waits until no query is running. The checks compare the
 * text on show with the queries that each server recorded, so a test can also prove that a server
 * was left alone. Where an alert is expected, its reply is queued before the click that raises it
 * and awaited afterwards.
 */
#include "monitoring/whois/FLWhoisMonitoringController.h"
#include "monitoring/whois/WhoisServers.h"
#include "platform/NameLookup.h"

#include "support/panes/PaneTest.h"

namespace fenlock {
namespace {

using namespace test;

// Counts as not knowing the domain, so the search goes on to the next enabled server.
constexpr char unknown[] = "No match for \"EXAMPLE.TEST\".\r\n";
// Ends the search, and carries a mail address so that the link in the output can be checked.
constexpr char known[] = "Domain Name: EXAMPLE.TEST\r\nRegistrar Abuse Contact Email:  abuse@example.test\r\n";

class WhoisPane : public PaneTest<FLWhoisMonitoringController> {
protected:
    // Clears the name service after each test, so that a lookup installed by one cannot answer for
    // another.
    ~WhoisPane() override { setNameService(std::nullopt); }

    // In each item the flags come before the name: 0 is a server that is asked, 1 one that is
    // turned off. A call after open() takes effect with the next query.
    void useServers(const std::vector<FLWhoisServerListItem>& items)
    {
        FLWhoisServerUtility::writeWhoisServerList(context.defaults, {items});
    }

    /// Types the query, presses the button and waits for the answer.
    void query(const QString& domain)
    {
        type(view(), "IBdomainAddress_", domain);
        click(view(), "IBwhoisButton_");
        // A failed ASSERT leaves only this helper, so the calling test would still run its
        // remaining checks. The wait also ends for a refused query, because none is running then.
        ASSERT_TRUE(waitUntil([&] { return !pane->whoisStatus(); }));
    }

    QString answer() { return find<QTextBrowser>(view(), "IBwhoisOutput_").toPlainText(); }
    // Keeps the link targets, which the plain text drops.
    QString answerHtml() { return find<QTextBrowser>(view(), "IBwhoisOutput_").toHtml(); }

    WhoisServers servers;
};

TEST_F(WhoisPane, AsksTheEnabledServersInTurnUntilOneKnowsTheDomain)
{
    const QString first = servers.add(unknown);
    const QString second = servers.add(known);
    const QString skipped = servers.add(known);
    // The disabled server knows the domain and stands first: had it been asked, the search would
    // have ended there and neither of the others would have received the query.
    useServers({{1, skipped}, {0, first}, {1, skipped}, {0, second}});
    open();

    query("example.test");
    EXPECT_EQ(servers.queriesOf(first), QStringList{"example.test"});
    EXPECT_EQ(servers.queriesOf(second), QStringList{"example.test"});
    EXPECT_TRUE(servers.queriesOf(skipped).isEmpty());
    EXPECT_THAT(answer().toStdString(), testing::HasSubstr("Domain Name: EXAMPLE.TEST"));
    EXPECT_THAT(answerHtml().toStdString(), testing::HasSubstr("href=\"mailto:abuse@example.test\""));
    // Once the answer is in, the pane has to be ready for the next query.
    EXPECT_TRUE(find<QPushButton>(view(), "IBwhoisButton_").isEnabled());
    EXPECT_FALSE(find(view(), "IBworkInProgress_").isVisible());
}

TEST_F(WhoisPane, TheFirewallIsAskedAboutThePortThatTheServerNames)
{
    const QString name = servers.add(known);
    useServers({{0, name}});
    const QString port = name.section(':', 1);
    // With 43, the usual whois port, the test could not tell a port taken from the name from a
    // fixed one.
    ASSERT_NE(port, "43");
    blockOutgoingPort(port.toUShort());
    open();
    prompts.answer("The Fenlock Firewall rules settings is currently blocking the Whois service.");
    type(view(), "IBdomainAddress_", "example.test");
    click(view(), "IBwhoisButton_");
    prompts.wait();
    // The advice names the port that was asked about.
    EXPECT_EQ(prompts.lastAlert().message,
              "If you want to perform a whois request, you will need to add a rule to allow Whois service (TCP Port " +
                  port + ") from this computer to the Internet.");
    EXPECT_TRUE(servers.queriesOf(name).isEmpty());
    EXPECT_FALSE(pane->whoisStatus());
}

TEST_F(WhoisPane, SaysSoWhenNoServerKnowsTheDomainOrNoneIsOn)
{
    const QString name = servers.add(unknown);
    // The same name twice is not merged: the server gets two queries, and both fail before the
    // pane gives up.
    useServers({{0, name}, {0, name}});
    open();
    query("example.test");
    EXPECT_EQ(servers.queriesOf(name).size(), 2);
    EXPECT_EQ(answer(), "No information was found for this domain.");

    // The list changes while the pane is open, so this passes only if each query reads it afresh.
    useServers({{1, name}});
    query("example.test");
    EXPECT_THAT(answer().toStdString(), testing::StartsWith("All the whois servers are disabled."));
    useServers({});
    query("example.test");
    EXPECT_THAT(answer().toStdString(), testing::StartsWith("There is no item in the whois server list."));
    // Two beeps over three queries, and the server's count stays at 2: the last two queries sent
    // nothing.
    EXPECT_EQ(prompts.takeBeeps(), 2);
    EXPECT_EQ(servers.queriesOf(name).size(), 2);
}

TEST_F(WhoisPane, AnAddressIsAskedAboutByTheDomainOfItsName)
{
    setNameService(NameService{.name = [](quint32 address) -> std::optional<QString> {
        if (address == 0xC0000207)
            return "a.b.cc.dd";
        return std::nullopt;
    }});
    const QString name = servers.add(known);
    useServers({{0, name}});
    open();

    query("192.0.2.7");
    // The name a.b.cc.dd is cut to its domain, which also replaces the typed address in the field.
    EXPECT_EQ(textOf(view(), "IBdomainAddress_"), "b.cc.dd");
    query("192.0.2.8");
    EXPECT_EQ(servers.queriesOf(name), QStringList({"b.cc.dd", "192.0.2.8"}));

    // One has three parts and the other a part above 255. Both are refused with an alert instead
    // of being sent as domain names.
    for (const QString broken : {"10.0.1", "10.0.1.256"}) {
        prompts.answer("The host address is incorrect.");
        query(broken);
        prompts.wait();
    }
    EXPECT_EQ(servers.queriesOf(name).size(), 2);
}

TEST_F(WhoisPane, AServerThatCannotBeFoundIsNamed)
{
    // The top-level domain "invalid" is reserved and never resolves, so the lookup fails on any
    // network.
    useServers({{0, "whois.unknown.invalid"}});
    open();
    prompts.answer("The whois server “whois.unknown.invalid” cannot be found.");
    query("example.test");
    prompts.wait();
    EXPECT_TRUE(find<QPushButton>(view(), "IBwhoisButton_").isEnabled());
}

TEST_F(WhoisPane, ATypedQueryIsNeverAnOptionOfTheTool)
{
    const QString name = servers.add(known);
    useServers({{0, name}});
    open();
    // The dash must reach the server as text; taken as an option, it would leave no query to
    // record.
    query("-version");
    EXPECT_EQ(servers.queriesOf(name), QStringList{"-version"});
}

TEST_F(WhoisPane, OtherPanesStartAQueryOnlyWhileNoneRuns)
{
    const QString name = servers.add(known);
    useServers({{0, name}});
    open();
    pane->whois("example.test");
    EXPECT_TRUE(pane->whoisStatus());
    // Comes while the first query runs, so it is dropped rather than queued, and the field keeps
    // the first domain.
    pane->whois("other.test");
    ASSERT_TRUE(waitUntil([&] { return !pane->whoisStatus(); }));
    EXPECT_EQ(servers.queriesOf(name), QStringList{"example.test"});
    EXPECT_EQ(textOf(view(), "IBdomainAddress_"), "example.test");
}

TEST_F(WhoisPane, WithoutAnInterfaceNothingIsAsked)
{
    const QString name = servers.add(known);
    useServers({{0, name}});
    open();
    // The interfaces vanish after the pane was opened, so the check has to happen when the query
    // is made.
    context.interfaces = FLNetworkInterfaceManager([] { return std::vector<InterfaceAddress>{}; });
    context.interfaces.update();
    prompts.answer("No network connection");
    query("example.test");
    prompts.wait();
    EXPECT_TRUE(servers.queriesOf(name).isEmpty());
}

} // namespace
} // namespace fenlock
