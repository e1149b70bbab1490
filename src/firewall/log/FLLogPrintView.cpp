/*
 * Lays out log records for paper, one printed row for each record, in the columns that the caller
 * passes. The base class asks cell() for the content; cell() settles the address and port columns
 * that differ on paper, and leaves the rest to objectValueForColumnName(), which the views on
 * screen use too. No cell waits for a host name.
 */
#include "firewall/log/FLLogPrintView.h"

#include "model/address/TFIPAddress.h"

namespace fenlock {

// An identifier that names no log column gives an empty optional, which differs from all three
// values, so such a column shares the width too.
QStringList logSharingColumns(const std::vector<TableColumn>& columns)
{
    QStringList sharing;
    for (const TableColumn& column : columns) {
        const std::optional<LogColumn> which = logColumnWithIdentifier(column.identifier);
        if (which != LogColumn::Level && which != LogColumn::Protocol && which != LogColumn::Interface)
            sharing << column.identifier;
    }
    return sharing;
}

// The base class is initialised before array_, so records.size() is read while the vector is still
// full. The source is copied, but its converter and name pool are references, and must outlive the
// view.
FLLogPrintView::FLLogPrintView(const std::vector<TableColumn>& columns, std::vector<FLLogRecord> records,
                               bool resolveName, const LogCellSource& source)
    : TATablePrintView(columns,
                       {.headerHeight = 19, .lineHeight = 16, .intercellWidth = 3, .recordNumber = int(records.size())},
                       {.shrinkToFit = true, .sharingColumns = logSharingColumns(columns), .capped = true}),
      array_(std::move(records)),
      resolveName_(resolveName),
      source_(source)
{
}

// Paper cannot wait for a name: an address that is not resolved yet prints as it is.
QString FLLogPrintView::printedAddress(quint32 address, const QString& text) const
{
    const FLDNRHashRecord known = source_.names.addRecordThreaded(address);
    return known.state == FLDNRHashRecord::State::Resolved ? known.name : text;
}

Cell FLLogPrintView::cell(int index, const TableColumn& column) const
{
    const FLLogRecord& record = array_[size_t(index)];
    std::optional<LogColumn> which = logColumnWithIdentifier(column.identifier);
    if (!which)
        return {};
    const bool packet = record.packetPresent != 0;
    // A record without a packet has no source address of its own, so that column shows the address
    // that the record is about.
    if (!packet && which == LogColumn::SourceAddress)
        which = LogColumn::Address;

    const auto dotted = [](quint32 address) { return TFIPAddress(address).stringValue(); };
    switch (*which) {
    case LogColumn::Address:
        if (record.address == 0)
            return {};
        // A mask other than 0 frees octets, so the record stands for a range and not for one host:
        // no name is looked up.
        return {resolveName_ && record.mask == 0 ? printedAddress(record.address, addressText(record))
                                                 : addressText(record)};
    case LogColumn::SourceAddress:
        if (record.sourceAddress == 0)
            return {};
        return {resolveName_ ? printedAddress(record.sourceAddress, dotted(record.sourceAddress))
                             : dotted(record.sourceAddress)};
    case LogColumn::DestinationAddress:
        if (!packet || record.destinationAddress == 0)
            return {};
        return {resolveName_ && record.mask == 0
                    ? printedAddress(record.destinationAddress, dotted(record.destinationAddress))
                    : dotted(record.destinationAddress)};
    case LogColumn::DestinationPort:
        // On paper, a port goes with the source address.
        if ((record.protocol == Protocol::TCP || record.protocol == Protocol::UDP) && record.sourceAddress == 0)
            return {};
        break;
    default:
        break;
    }
    // The false keeps "Resolving..." off the paper.
    return objectValueForColumnName(*which, record, false, source_);
}

} // namespace fenlock
