/*
 * Orders the history and makes its texts for the window, the clipboard and the printout. Sorting
 * moves positions only: `sortIPLog` asks `ipLogRecordBefore`, which compares one or two fields by
 * their index in `ipLogColumns`. The cases of `compareField` must therefore stay in step with that
 * list.
 */
#include "monitoring/history/sorting/IPLogOrder.h"

#include "model/address/TFIPAddress.h"
#include "platform/Text.h"

#include <algorithm>
#include <limits>
#include <string_view>

namespace fenlock {
namespace {

/// -1, 0 or 1 as `a`'s field comes before, with or after `b`'s in ascending order.
int compareField(const FLIPLogRecord& a, const FLIPLogRecord& b, int key)
{
    const auto order = [](auto x, auto y) { return x < y ? -1 : (y < x ? 1 : 0); };
    switch (key) {
    case 1: {
        // Still in use means later than every date.
        const auto end = [](const FLIPLogRecord& record) {
            return record.isInUse() ? std::numeric_limits<qint64>::max() : qint64(record.to);
        };
        return order(end(a), end(b));
    }
    case 2:
        // Compared by character code, not as numbers: "en10" comes before "en2".
        return order(std::string_view(a.interface.view().data(), size_t(a.interface.view().size())),
                     std::string_view(b.interface.view().data(), size_t(b.interface.view().size())));
    case 3:
        // Addresses and masks compare by their stored values, not by the text that the cell shows.
        return order(a.address, b.address);
    case 4:
        return order(a.mask, b.mask);
    default:
        return order(a.from, b.from);
    }
}

} // namespace

bool ipLogRecordBefore(const FLIPLogRecord& a, const FLIPLogRecord& b, const QString& column, bool ascending)
{
    // "to" gives key 1, so primary 1 and secondary 0; "from" gives 0, then 1. An unknown column
    // gives -1 and sorts by "from" alone.
    const int key = int(ipLogColumns.indexOf(column));
    const int primary = key < 0 ? 0 : key;
    const int secondary = primary == 0 ? (key < 0 ? 0 : 1) : 0;
    int result = compareField(a, b, primary);
    if (result == 0)
        result = compareField(a, b, secondary);
    // Descending order reverses both keys. Equal records give false either way, as a sort's
    // comparison must.
    return ascending ? result < 0 : result > 0;
}

void sortIPLog(std::vector<int>& order, const std::vector<FLIPLogRecord>& records, const QString& column,
               bool ascending)
{
    // Being stable, the sort leaves records that tie on both keys in the order they had.
    std::ranges::stable_sort(order, [&](int a, int b) {
        return ipLogRecordBefore(records[size_t(a)], records[size_t(b)], column, ascending);
    });
}

QString ipLogCellText(const FLIPLogRecord& record, const QString& column, const QString& dateFormat)
{
    if (column == "from")
        return formatDate(record.from, dateFormat);
    if (column == "to")
        return record.isInUse() ? text("In use...", "Monitoring") : formatDate(record.to, dateFormat);
    if (column == "interface")
        return record.interface.toString();
    if (column == "address")
        return TFIPAddress(record.address).stringValue();
    if (column == "mask")
        return TFIPAddress(record.mask).stringValue();
    return {};
}

QString ipLogText(const std::vector<FLIPLogRecord>& records, const QString& dateFormat)
{
    QString lines;
    for (const FLIPLogRecord& record : records) {
        for (const QString& column : ipLogColumns)
            lines += ipLogCellText(record, column, dateFormat) + '\t';
        lines += '\n';
    }
    return lines;
}

} // namespace fenlock
