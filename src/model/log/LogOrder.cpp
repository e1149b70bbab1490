/*
 * Orders log records by a chosen column. The comparison reduces the column to one number, or to a
 * tuple for the interface, and falls back on time when two records agree. The sort rearranges
 * pointers, so the records themselves stay where they are and must outlive the span's use.
 */
#include "model/log/LogOrder.h"

#include "model/records/QuickSort.h"

#include <string_view>
#include <tuple>

namespace fenlock {
namespace {

std::pair<quint32, quint32> timeOf(const FLLogRecord& record)
{
    // Compared as unsigned, so a date with the top bit set sorts late; the tie-break separates
    // records of the same date.
    return {quint32(record.date), record.tieBreak};
}

/// Records without a packet come first, whatever their fields hold.
std::tuple<bool, std::string_view, qint16> interfaceOf(const FLLogRecord& record)
{
    if (!record.packetPresent)
        return {};
    // The name is a view into the record, so the tuple must not outlive it.
    const QByteArrayView name = record.interface.view();
    return {true, {name.data(), size_t(name.size())}, record.unit};
}

/// What the column is ordered by; 0 for the two that no one number describes.
quint32 numberIn(LogColumn column, const FLLogRecord& record)
{
    switch (column) {
    case LogColumn::Level:
        return quint32(classOf(record.kind));
    case LogColumn::Address:
        return record.address;
    case LogColumn::Kind:
    case LogColumn::KindDiet:
        return quint32(record.kind);
    case LogColumn::SourceAddress:
        // A record with source address 0 and address 5 sorts as 5, among the packets that came
        // from 5.
        return record.sourceAddress != 0 ? record.sourceAddress : record.address;
    case LogColumn::DestinationAddress:
        return record.destinationAddress;
    case LogColumn::Protocol:
        // Without a packet the protocol field is ignored, and the record sorts as protocol 0.
        return record.packetPresent ? quint32(record.protocol) : 0;
    case LogColumn::SourcePort:
        return record.sourcePort;
    case LogColumn::DestinationPort:
        return record.destinationPort;
    case LogColumn::Flags:
        return record.tcpFlags;
    case LogColumn::Date:
    case LogColumn::Interface:
        break;
    }
    return 0;
}

} // namespace

std::strong_ordering FLLogRecordCompare(const FLLogRecord& first, const FLLogRecord& second, LogColumn column)
{
    const std::strong_ordering byTime = timeOf(first) <=> timeOf(second);
    if (column == LogColumn::Date)
        return std::is_neq(byTime) ? byTime : first.address <=> second.address;

    const std::strong_ordering byColumn = column == LogColumn::Interface
                                              ? interfaceOf(first) <=> interfaceOf(second)
                                              : numberIn(column, first) <=> numberIn(column, second);
    // Two records with source port 80 are told apart by date, then by tie-break.
    return std::is_neq(byColumn) ? byColumn : byTime;
}

void FLLogRecordQuickSort(std::span<const FLLogRecord*> records, Qt::SortOrder direction, LogColumn column)
{
    quickSort(records, [=](const FLLogRecord* first, const FLLogRecord* second) {
        // Descending order swaps the arguments, which reverses the ties as well: among equal ports
        // the latest record comes first.
        return direction == Qt::AscendingOrder ? FLLogRecordCompare(*first, *second, column)
                                               : FLLogRecordCompare(*second, *first, column);
    });
}

} // namespace fenlock
