#pragma once

#include "kit/printing/TATablePrintView.h"
#include "model/log/IPLogFile.h"

namespace fenlock {

/// Prints the history in the order and the texts of the window.
class FLIPLogPrintView : public TATablePrintView {
public:
    FLIPLogPrintView(const std::vector<TableColumn>& columns, std::vector<FLIPLogRecord> records, QString dateFormat);

protected:
    Cell cell(int record, const TableColumn& column) const override;
    qreal titleOffset(const TableColumn&) const override { return 0; }

private:
    std::vector<FLIPLogRecord> array_;
    QString dateFormat_;
};

} // namespace fenlock
