/*
 * Reads the kernel's byte counts for the network interfaces and turns the text of /proc/net/dev
 * into a map keyed by interface name, with the parsing kept apart from the file access.
 */
#include "standin/traffic/InterfaceCounters.h"

#include "platform/Files.h"

#include <QList>

namespace fenlock::standin {

InterfaceCounters parseInterfaceCounters(const QByteArray& table)
{
    constexpr qsizetype receivedColumn = 0;
    constexpr qsizetype sentColumn = 8;

    InterfaceCounters counters;
    for (const QByteArray& line : table.split('\n')) {
        // The headings have no colon and are skipped. The last colon is taken because a name may
        // hold one itself, as in `eth0:1`.
        const qsizetype colon = line.lastIndexOf(':');
        if (colon < 0)
            continue;
        const QList<QByteArray> columns = line.sliced(colon + 1).simplified().split(' ');
        if (columns.size() > sentColumn)
            counters[line.first(colon).trimmed()] = {columns[receivedColumn].toULongLong(),
                                                     columns[sentColumn].toULongLong()};
    }
    return counters;
}

Result<InterfaceCounters> readInterfaceCounters()
{
    const Result<QByteArray> table = readFile("/proc/net/dev");
    if (!table)
        return table.error();
    return parseInterfaceCounters(*table);
}

} // namespace fenlock::standin
