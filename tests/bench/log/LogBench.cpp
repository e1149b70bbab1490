/*
 * Times a whole update of the log table: the file is read again, parsed, handed to the table and
 * painted, once for each of three sort columns. The fixture writes the file and shows the table
 * before timing starts, and the loop then works from that file.
 */
#include "firewall/log/LogTable.h"
#include "model/log/LogFile.h"
#include "model/log/WatchedFile.h"
#include "support/Testing.h"
#include "support/widgets/Lists.h"

#include <benchmark/benchmark.h>

namespace fenlock::test {
namespace {

/// A full log of packets and events of every class that is shown, from many hosts, in a table on the screen.
struct FullLog {
    FullLog()
    {
        static constexpr std::array kinds{0x002, 0x400, 0x401, 0x402, 0x403, 0x406, 0x411, 0x801, 0x802, 0xC00};
        std::vector<FLLogRecord> records;
        for (quint32 number = 0; number < maxLogRecords; ++number) {
            // 37 and 251 share no factor, so 251 different hosts come in scattered order before
            // one repeats: numbers 0, 1 and 7 give offsets 0, 37 and 8.
            const quint32 host = 0xCB007100 + (number * 37) % 251;
            // Kinds repeat after ten records, packet presence after three and protocols after
            // four, so a combination comes back only after 60.
            records.push_back({.kind = LogKind(kinds[number % kinds.size()]),
                               .date = qint32(1'800'000'000 - (number * 7919) % 86400),
                               .address = host,
                               .id = quint16(number),
                               .packetPresent = quint16(number % 3 != 0),
                               .protocol = Protocol(1 + number % 4),
                               .service = 443,
                               .sourcePort = quint16(49152 + number),
                               .destinationPort = 443,
                               .sourceAddress = host,
                               .destinationAddress = 0xC000020A,
                               .tcpFlags = 0x12,
                               .interface = number % 2 ? "eth" : "wlan",
                               .text = "Block the rest"});
        }
        putFile(path, serializeLogFile(records));

        converter.initAll();
        table.setDisplayedInfo(
            {LogDisplay::General, LogDisplay::Firewall, LogDisplay::Networking, LogDisplay::Advanced});
        table.setDateFormat("%m/%d/%Y, %H:%M:%S");
        view.setTableModel(&table);
        view.resize(1000, 700);
        showWindow(view);
    }

    const QString path = homePath("Log");
    // The converter and the names must stay above the table, whose initializer uses them.
    FLLogConverter converter;
    FLDNRThreadPool names;
    LogTable table{converter, names};
    FLTableView view;
};

/// What the log pane does when the daemon has rewritten the file: read it whole, filter, sort, reload and paint.
void rereadSortAndShow(benchmark::State& state)
{
    FullLog log;
    WatchedFile file(log.path);
    log.table.setSortOrder({identifierOf(LogColumn(state.range())), false});
    for (auto _ : state) {
        // Nothing rewrites the file between passes, so the update is forced; the value of the read
        // is taken without a check.
        file.forceUpdate();
        log.table.setRecords(parseLogFile(file.readIfChanged().value()));
        settle();
    }
}

BENCHMARK(rereadSortAndShow)
    ->Arg(int(LogColumn::Date))
    ->Arg(int(LogColumn::Kind))
    ->Arg(int(LogColumn::Interface))
    ->Unit(benchmark::kMillisecond);

} // namespace
} // namespace fenlock::test
