#include "firewall/log/LogTable.h"

#include "model/address/TFIPAddress.h"
#include "model/log/LogOrder.h"
#include "platform/Text.h"

#include <QDateTime>

namespace fenlock {
namespace {

/// What copied text holds in the place of an address that is 0, so that the columns stay aligned.
const QString noAddress(15, ' ');

/// The fields that copied text holds after the addresses in the advanced set.
constexpr std::array advancedFields{LogColumn::Protocol, LogColumn::SourcePort, LogColumn::DestinationPort,
                                    LogColumn::Flags,    LogColumn::Interface,  LogColumn::KindDiet};

LogColumn columnOf(const TableColumn& column)
{
    return logColumnWithIdentifier(column.identifier).value_or(LogColumn::Date);
}

} // namespace

std::vector<TableColumn> logColumns()
{
    const auto column = [](LogColumn which, const char* title, int width) {
        return TableColumn{.identifier = identifierOf(which), .title = text(title, "Firewall"), .width = width};
    };
    std::vector<TableColumn> columns{
        column(LogColumn::Level, "Level", 40),
        column(LogColumn::Date, "Date", 150),
        column(LogColumn::Address, "Address", 130),
        column(LogColumn::Kind, "Event", 300),
        column(LogColumn::SourceAddress, "Source", 104),
        column(LogColumn::DestinationAddress, "Destination", 104),
        column(LogColumn::Protocol, "Protocol", 68),
        column(LogColumn::SourcePort, "Src Port", 68),
        column(LogColumn::DestinationPort, "Dst Port", 68),
        column(LogColumn::Flags, "Flags", 48),
        column(LogColumn::Interface, "Interface", 72),
        column(LogColumn::KindDiet, "Event", 170),
    };
    TableColumn& level = columns[size_t(LogColumn::Level)];
    level.kind = TableColumn::Picture;
    level.minWidth = 24;
    level.titleGivesWay = true;
    // On narrow paper too, a date or an address stays whole.
    columns[size_t(LogColumn::Date)].minWidth = 120;
    // Every address reads whole, sorted by any column.
    for (const LogColumn address : {LogColumn::Address, LogColumn::SourceAddress, LogColumn::DestinationAddress}) {
        columns[size_t(address)].minWidth = 90;
        columns[size_t(address)].widestText = "255.255.255.255";
    }
    for (const LogColumn number : {LogColumn::SourcePort, LogColumn::DestinationPort})
        columns[size_t(number)].alignment = Qt::AlignRight;
    // Their short texts need less than their titles, which hold them: what the titles leave goes to the kind. Short
    // of room, the titles are shortened to what the columns usually hold before the kind gives way; the level's to
    // its picture. An interface is named as this platform names it, such as "wlan0" or "enp3s0".
    for (const auto& [brief, usual] : {std::pair{LogColumn::Protocol, "ICMP"},
                                       {LogColumn::SourcePort, "65535"},
                                       {LogColumn::DestinationPort, "65535"},
                                       {LogColumn::Flags, "AS"},
                                       {LogColumn::Interface, "enp3s0"}}) {
        columns[size_t(brief)].minWidth = level.minWidth;
        columns[size_t(brief)].widestText = usual;
    }
    // The room that the pane has to spare goes to the kind.
    // Short of room, the list scrolls rather than cut the kind short.
    for (const LogColumn kind : {LogColumn::Kind, LogColumn::KindDiet}) {
        columns[size_t(kind)].grows = true;
        columns[size_t(kind)].minWidth = 150;
    }
    return columns;
}

LogTable::LogTable(const FLLogConverter& converter, FLDNRThreadPool& names)
    : TableModel(logColumns()), source_{converter, names, {}}
{
}

void LogTable::setSortOrder(const SortOrder& order)
{
    currentSortedColumn_ = logColumnWithIdentifier(order.column).value_or(LogColumn::Date);
    sortDirection_ = order.ascending ? Qt::AscendingOrder : Qt::DescendingOrder;
}

void LogTable::setDateFormat(const QString& format)
{
    source_.dateFormat = format;
    // One of the widest dates: two digits wherever there can be one or two, in the evening.
    const QDateTime wide(QDate(2026, 12, 28), QTime(22, 48, 48));
    editColumn(size_t(LogColumn::Date)).widestText = formatDate(wide.toSecsSinceEpoch(), format);
}

void LogTable::setRecords(std::vector<FLLogRecord> records)
{
    array_ = std::move(records);
    insertionSortLog();
}

void LogTable::insertionSortLog()
{
    sortedArray_.clear();
    for (const FLLogRecord& record : array_) {
        if (FLLogRecordSelectDisplay(record.kind, displayedInfo_) && (!filter_ || filter_(record)))
            sortedArray_.push_back(&record);
    }
    sortLogArray();
}

void LogTable::sortLogArray()
{
    FLLogRecordQuickSort(sortedArray_, sortDirection_, currentSortedColumn_);
    reloadData();
}

Cell LogTable::cell(int row, const TableColumn& column) const
{
    return objectValueForColumnName(columnOf(column), recordAt(row), showsHostNames(), source_);
}

QString LogTable::textOfRows(const QList<int>& rows) const
{
    QString lines;
    for (const int row : rows) {
        const FLLogRecord& record = recordAt(row);
        QStringList fields{formatDate(quint32(record.date), dateFormat())};
        if (showsAdvanced()) {
            const bool packet = record.packetPresent != 0;
            fields << (packet
                           ? addressField(record.sourceAddress, TFIPAddress(record.sourceAddress).stringValue(), true)
                           : addressField(record.address, addressText(record), record.mask == 0));
            fields << addressField(record.destinationAddress, TFIPAddress(record.destinationAddress).stringValue(),
                                   true);
            for (const LogColumn column : advancedFields)
                fields << objectValueForColumnName(column, record, false, source_).text;
        } else {
            fields << addressField(record.address, addressText(record), record.mask == 0);
            fields << objectValueForColumnName(LogColumn::Kind, record, false, source_).text;
        }
        lines += fields.join('\t') + '\n';
    }
    return lines;
}

QString LogTable::sourceText(int row) const
{
    const FLLogRecord& record = recordAt(row);
    if (record.packetPresent == 0) {
        if (record.address == 0)
            return {};
        return record.mask == 0 ? knownNameOr(record.address, addressText(record)) : addressText(record);
    }
    if (record.sourceAddress == 0)
        return {};
    return knownNameOr(record.sourceAddress, TFIPAddress(record.sourceAddress).stringValue());
}

QString LogTable::destinationText(int row) const
{
    const quint32 address = recordAt(row).destinationAddress;
    return knownNameOr(address, TFIPAddress(address).stringValue());
}

QString LogTable::knownNameOr(quint32 address, const QString& fallback) const
{
    if (!showsHostNames())
        return fallback;
    return source_.names.resolvedName(address).value_or(fallback);
}

QString LogTable::addressField(quint32 address, const QString& addressText, bool nameAllowed) const
{
    if (address == 0)
        return noAddress;
    return nameAllowed ? knownNameOr(address, addressText) : addressText;
}

} // namespace fenlock
