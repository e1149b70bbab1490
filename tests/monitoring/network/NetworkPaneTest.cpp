/*
 * Checks the network pane: the connection list, the pop-up of local addresses with its details,
 * the query for the outside address and the button for the system's network settings. The list is
 * tested on a bare ConnectionModel and again with a real connection. For the addresses, the tests
 * swap the interface manager in the context and emit the signal that the pane listens to. The
 * outside address comes from a small HTTP server inside the test, so nothing has to leave the
 * computer.
 */
#include "kit/forms/TaggedItem.h"
#include "monitoring/network/FLNetworkMonitoringController.h"

#include "support/panes/PaneTest.h"
#include "support/widgets/Lists.h"

#include <QApplication>
#include <QClipboard>
#include <QTcpServer>
#include <QTcpSocket>

namespace fenlock {
namespace {

using namespace test;

using NetworkPane = PaneTest<FLNetworkMonitoringController>;

TEST(ConnectionList, ShowsProtocolsPortsAndStates)
{
    QStandardItemModel tcp;
    auto* http = new QStandardItem("HTTP");
    // portText() finds a name by the number stored under tagRole, not by the item's text.
    http->setData(80, tagRole);
    tcp.appendRow(http);
    EXPECT_EQ(portText(80, &tcp), "HTTP (80)");
    EXPECT_EQ(portText(80, nullptr), "80") << "without names, every port is a number";
    EXPECT_EQ(portText(8081, &tcp), "8081");
    // Port 0 stands for no port and gives an empty text, as for the remote end of a listening
    // socket.
    EXPECT_EQ(portText(0, &tcp), "");

    ConnectionModel model(nullptr, nullptr);
    model.connections = {
        {.protocol = Transport::Tcp, .localPort = 22, .state = TcpState::Listen},
        {.protocol = Transport::Tcp,
         .localPort = 5000,
         .remoteAddress = 0xC6336401,
         .remotePort = 443,
         .state = TcpState::Established},
        {.protocol = Transport::Udp, .localPort = 3283},
        {.protocol = Transport::Tcp, .localPort = 5001, .state = TcpState(11)},
    };
    // Collects the texts of one column from top to bottom, looked up by its identifier as the
    // table does not promise a position.
    const auto column = [&](const char* identifier) {
        QStringList texts;
        for (int row = 0; row < model.numberOfRows(); ++row)
            texts << model.cell(row, model.columns()[size_t(model.columnWithIdentifier(identifier))]).text;
        return texts;
    };
    EXPECT_EQ(column("Protocol"), QStringList({"TCP", "TCP", "UDP", "TCP"}));
    EXPECT_EQ(column("Status"), QStringList({"LISTEN", "ESTABLISHED", "", "11"}));
    EXPECT_EQ(column("remote address"), QStringList({"", "198.51.100.1", "", ""}));
    EXPECT_EQ(column("remote port"), QStringList({"", "443", "", ""}));
}

TEST_F(NetworkPane, ListsARealConnectionAsEstablishedAndReadsOnlyWhileShown)
{
    open();
    if (context.interfaces.items().empty())
        GTEST_SKIP() << "this computer has no address but the loopback's";
    EXPECT_TRUE(pane->isRefreshing());
    // Hidden before the connection is made, so the list read at opening cannot contain it and the
    // row must come from a fresh read.
    view().hide();
    EXPECT_FALSE(pane->isRefreshing()) << "a hidden pane reads no process table and no socket list";
    // Connections of the loopback's own address are not listed, so the test speaks to itself over another.
    const QHostAddress own(context.interfaces.items().front().address);
    QTcpServer server;
    ASSERT_TRUE(server.listen(own));
    QTcpSocket client;
    client.connectToHost(own, server.serverPort());
    // The system completes the handshake for a listening socket, so the server need not accept the
    // connection first.
    ASSERT_TRUE(client.waitForConnected());

    view().show();
    EXPECT_TRUE(pane->isRefreshing());
    settle(); // Read anew once the pane is painted, not at the timer's first tick.
    const QStringList ports = columnTexts(find<FLTableView>(view(), "IBarray_"), "remote port");
    // Just the client's end has the server's port as its remote port: the listening socket has
    // none, and the accepted end shows the client's port.
    const qsizetype row = ports.indexOf(QString::number(server.serverPort()));
    ASSERT_GE(row, 0) << ports.join(", ").toStdString();
    EXPECT_EQ(cellText(find<FLTableView>(view(), "IBarray_"), int(row), "Status"), "ESTABLISHED");
}

TEST_F(NetworkPane, ShowsTheChosenAddressAndKeepsItAcrossAChange)
{
    // Makes a manager whose reader returns a fixed list. The list is copied into the function,
    // since the manager outlives this call.
    const auto interfaces = [](std::vector<InterfaceAddress> addresses) {
        return FLNetworkInterfaceManager([addresses] { return addresses; });
    };
    open();
    context.interfaces = interfaces({{.name = "enp0s3",
                                      .address = 0xC0000202,
                                      .netmask = 0xFFFFFF00,
                                      .ethernetAddress = QByteArray::fromHex("00163e0a0b0c")},
                                     {.name = "wlan0", .address = 0xC6336402, .netmask = 0xFFFF0000}});
    // The order matters: update() fills the new manager, and then the signal tells the pane to
    // look at it.
    context.interfaces.update();
    emit context.networkInterfaceChanged();
    choose(view(), "IBpopUpIPAddress_", "198.51.100.2");
    EXPECT_EQ(textOf(view(), "IBinterface_"), "wlan0");
    EXPECT_EQ(textOf(view(), "IBmask_"), "255.255.0.0");

    // The same address, now on another interface with another mask.
    context.interfaces = interfaces({{.name = "wlan1", .address = 0xC6336402, .netmask = 0xFFFFFF00}});
    context.interfaces.update();
    emit context.networkInterfaceChanged();
    EXPECT_EQ(textOf(view(), "IBpopUpIPAddress_"), "198.51.100.2");
    EXPECT_EQ(textOf(view(), "IBinterface_"), "wlan1");
    EXPECT_EQ(textOf(view(), "IBmask_"), "255.255.255.0");
    pane->copyAddress();
    EXPECT_EQ(QApplication::clipboard()->text(), "198.51.100.2");

    // With no address left, the pop-up is disabled and the details fall back to a placeholder
    // text.
    context.interfaces = interfaces({});
    context.interfaces.update();
    emit context.networkInterfaceChanged();
    EXPECT_FALSE(find(view(), "IBpopUpIPAddress_").isEnabled());
    EXPECT_EQ(textOf(view(), "IBmask_"), "Not available");
}

TEST_F(NetworkPane, AsksForTheOutsideAddressOnlyWhenAServiceIsNamed)
{
    open();
    // No host is set yet, so the click has to end in this alert and not in a query.
    prompts.answer("No address echo service is set up");
    click(view(), "IBoutsideAddress_");
    prompts.wait();
    // The alert says where the setting is made, since no panel has it.
    EXPECT_THAT(prompts.lastAlert().message.toStdString(),
                testing::HasSubstr("“Address echo host”, with a host or host:port, to " +
                                   homePath(".config/fenlock/com.tolvane.Fenlock.plist").toStdString() +
                                   " and start Fenlock Q3 again"));

    QTcpServer service;
    ASSERT_TRUE(service.listen(QHostAddress::LocalHost));
    // The server lives in this thread, so it can answer only while waitUntil() lets events run.
    // The reply is the same whatever was asked.
    QObject::connect(&service, &QTcpServer::newConnection, [&] {
        QTcpSocket* client = service.nextPendingConnection();
        QObject::connect(client, &QTcpSocket::readyRead, [client] {
            client->readAll();
            // The blank line ends the headers. The body closes with a line feed, which must not
            // show up in the text compared below.
            client->write("HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n203.0.113.9\n");
            client->disconnectFromHost();
        });
    });
    context.defaults.setValue("Address echo host", "127.0.0.1:" + QString::number(service.serverPort()));
    click(view(), "IBoutsideAddress_");
    // The window is recognised by its class name, and its accessible name carries the text. An
    // empty result means that it is not shown yet.
    const auto bigText = [] {
        for (QWidget* window : QApplication::topLevelWidgets())
            if (window->inherits("fenlock::PKBigTextWindow") && window->isVisible())
                return window->accessibleName();
        return QString();
    };
    ASSERT_TRUE(waitUntil([&] { return !bigText().isEmpty(); }));
    EXPECT_EQ(bigText(), "203.0.113.9");
}

TEST_F(NetworkPane, TheFirewallIsAskedAboutThePortThatTheServiceNames)
{
    context.defaults.setValue("Address echo host", "127.0.0.1:8080");
    // Port 8080 is blocked and not the usual 80, so the alert proves that the port was taken from
    // the setting.
    blockOutgoingPort(8080);
    open();
    prompts.answer("The Fenlock Firewall rules settings is currently blocking the HTTP service.");
    click(view(), "IBoutsideAddress_");
    prompts.wait();
    EXPECT_EQ(prompts.lastAlert().message,
              "If you want to know your outside IP, you will need to add a rule to allow HTTP (Web) service (port "
              "8080) from this computer to the Internet.");
    EXPECT_TRUE(find(view(), "IBoutsideAddress_").isEnabled()) << "no query was started";
}

TEST_F(NetworkPane, WithoutASettingsProgramTheLogSaysSo)
{
    open();
    const QByteArray path = qgetenv("PATH");
    // A folder without programs, so no settings program can be found. The old value is put back
    // before the check, because the variable belongs to the whole process and later tests need it.
    qputenv("PATH", homePath("no-programs").toUtf8());
    const LogCapture log;
    pane->modifyNetworkSettings();
    qputenv("PATH", path);
    EXPECT_TRUE(log.contains("Preference Pane is not enabled or present on this computer"));
}

} // namespace
} // namespace fenlock
