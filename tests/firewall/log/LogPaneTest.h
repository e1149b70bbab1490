#pragma once

#include "firewall/log/FLLogController.h"
#include "model/log/LogFile.h"
#include "platform/Paths.h"

#include "support/panes/PaneTest.h"
#include "support/widgets/Lists.h"

#include <fcntl.h>
#include <sys/stat.h>

namespace fenlock::test {

/// The log pane over a log that the test writes as the daemon would.
class LogPaneTest : public PaneTest<FLLogController> {
protected:
    using PaneTest::PaneTest;

    static constexpr quint32 scanner = 0xCB007142;      // 203.0.113.66
    static constexpr quint32 thisComputer = 0xC000020A; // 192.0.2.10

    static FLLogRecord event(quint16 id, quint16 kind, qint32 date, quint32 address = 0)
    {
        return {.kind = LogKind(kind), .date = date, .address = address, .id = id};
    }

    static FLLogRecord packet(quint16 id, quint16 kind, qint32 date, quint32 source, quint32 destination)
    {
        FLLogRecord record = event(id, kind, date, source);
        record.packetPresent = 1;
        record.protocol = Protocol::TCP;
        record.service = record.destinationPort = 22;
        record.sourcePort = 50000;
        record.sourceAddress = source;
        record.destinationAddress = destination;
        record.tcpFlags = 0x12;
        record.interface = "eth";
        return record;
    }

    /// A started front end, an attack, a blocked packet, an outgoing connection and a change of the stop list.
    static std::vector<FLLogRecord> sampleLog()
    {
        return {event(1, 0x002, 100), packet(2, 0xC00, 200, scanner, thisComputer),
                packet(3, 0x403, 300, scanner, thisComputer), packet(4, 0x401, 400, thisComputer, scanner),
                event(5, 0x406, 500, scanner)};
    }

    /// Each version of the file gets a date of its own, even within the clock's resolution.
    void writeLog(const std::vector<FLLogRecord>& records)
    {
        const QString path = putFile(systemPath(logFilePath), serializeLogFile(records));
        const timespec times[] = {{++version_, 0}, {version_, 0}};
        ASSERT_EQ(utimensat(AT_FDCWD, QFile::encodeName(path), times, 0), 0);
    }

    FLTableView& table() { return find<FLTableView>(view(), "IBarray_"); }
    QCheckBox& box(const char* name) { return find<QCheckBox>(view(), name); }

    /// One poll of the file.
    void poll()
    {
        pane->updateTableFromFile();
        settle();
    }

    QStringList ids()
    {
        QStringList shown;
        for (int row = 0; row < rowCount(table()); ++row)
            shown << table().tableModel()->identity(row);
        return shown;
    }

    QStringList selectedIds()
    {
        QStringList selected;
        for (const int row : table().selectedRows())
            selected << table().tableModel()->identity(row);
        return selected;
    }

private:
    time_t version_ = 1000;
};

} // namespace fenlock::test
