#pragma once

#include "firewall/log/LogCells.h"
#include "kit/printing/TATablePrintView.h"

namespace fenlock {

/// Prints the records of a log view in its columns. The records are copied when it is made; host names are those
/// that are known when a page is drawn, and those that are not are asked for, for a later printout.
class FLLogPrintView : public TATablePrintView {
public:
    FLLogPrintView(const std::vector<TableColumn>& columns, std::vector<FLLogRecord> records, bool resolveName,
                   const LogCellSource& source);

protected:
    Cell cell(int record, const TableColumn& column) const override;
    qreal titleOffset(const TableColumn&) const override { return 0; }

private:
    QString printedAddress(quint32 address, const QString& text) const;

    std::vector<FLLogRecord> array_;
    bool resolveName_;
    LogCellSource source_;
};

/// The columns that share the width that the paper has to spare.
QStringList logSharingColumns(const std::vector<TableColumn>& columns);

} // namespace fenlock
