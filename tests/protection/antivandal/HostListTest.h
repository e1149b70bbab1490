/*
 * Supplies what tests of host-list panes share: a fixed network interface, access to the table,
 * the lists as the daemon holds them and the log as short strings. It builds on PaneTest, and
 * other fixtures derive from it with their controller as the template argument.
 */
#pragma once

#include "model/log/LogFile.h"
#include "platform/Paths.h"

#include <QFile>

#include "support/panes/PaneTest.h"
#include "support/widgets/Lists.h"

namespace fenlock::test {

constexpr quint32 ownAddress = 0x0A000005; // 10.0.0.5

/// A host-list pane on a computer whose only address is 10.0.0.5.
template <class Controller>
class HostListTest : public PaneTest<Controller> {
protected:
    HostListTest()
    {
        // Replaces the real lookup of interfaces, so results do not depend on the computer running
        // the tests.
        this->context.interfaces = FLNetworkInterfaceManager([] {
            return Result<std::vector<InterfaceAddress>>(
                std::vector{InterfaceAddress{.name = "eth0", .address = ownAddress}});
        });
    }

    // Hides the open() of PaneTest, so that tests calling it also get the interface list filled.
    void open()
    {
        PaneTest<Controller>::open();
        this->context.interfaces.update();
    }

    FLTableView& table() { return find<FLTableView>(this->view(), "IBarray_"); }

    FLStopList storedStopList() const { return this->standin.get(&DaemonClient::FLMPGetStopList); }
    FLFriendList storedFriendList() const { return this->standin.get(&DaemonClient::FLMPGetFriendList); }

    /// The kinds and hosts of what the front end logged, such as "406 c0000201/0".
    QStringList logged()
    {
        this->standin.sync();
        QStringList lines;
        if (!QFile::exists(systemPath(logFilePath)))
            return lines;
        for (const FLLogRecord& record : parseLogFile(contentOf(systemPath(logFilePath))))
            if (record.frontEndMark == 1 && record.kind != LogKind::FrontEndStarted)
                lines << QString::asprintf("%x %08x/%x", unsigned(record.kind), record.address, record.mask);
        return lines;
    }
};

} // namespace fenlock::test
