/*
 * Tests the DNS server lookup on a written resolv.conf and the process search on a live child
 * process.
 */
#include "platform/DnsServers.h"
#include "platform/Processes.h"

#include "support/Testing.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>

namespace fenlock {
namespace {

using namespace test;

TEST(DnsServers, OnlyIPv4ServersCount)
{
    // The commented, IPv6 and empty entries drop out, and the rest keep file order.
    const QString path = putFile(homePath("resolv.conf"), "#nameserver 1.1.1.1\nnameserver\t10.0.0.2 # office\n"
                                                          "nameserver fe80::1\nnameserver\nnameserver 10.0.0.1");
    EXPECT_THAT(dnsServers(path), testing::ElementsAre(0x0A000002u, 0x0A000001u));
}

TEST(Processes, ALongOrOddNameIsComparedWhole)
{
    // Linux cuts a process's short name to 15 characters, and the ")" could end the name early in
    // /proc. Run through this link, cat waits for input until its channel closes.
    const QString name = "a) Z long name " + QString::number(QCoreApplication::applicationPid());
    QFile::link(QStandardPaths::findExecutable("cat"), homePath(name));
    QProcess process;
    process.start(homePath(name), {});

    EXPECT_TRUE(waitUntil([&] { return isProcessRunning(name); }));
    EXPECT_FALSE(isProcessRunning(name.left(15)));

    process.closeWriteChannel();
    process.waitForFinished();
    EXPECT_FALSE(isProcessRunning(name));
}

} // namespace
} // namespace fenlock
