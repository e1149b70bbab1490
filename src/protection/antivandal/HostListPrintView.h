#pragma once

#include "kit/printing/TATablePrintView.h"

namespace fenlock {

/// A host list on paper, from a copy of what its table shows: a 19-point title band over 16-point lines.
class HostListPrintView : public TableModelPrintView {
protected:
    HostListPrintView(const TableModel& model, const std::vector<TableColumn>& columns, QStringList sharingColumns)
        : TableModelPrintView(model, columns, {.headerHeight = 19, .lineHeight = 16, .intercellWidth = 3},
                              {.sharingColumns = std::move(sharingColumns), .share = 0.5})
    {
    }
};

/// The address and the time left share the spare width.
class FLStopListPrintView final : public HostListPrintView {
public:
    FLStopListPrintView(const TableModel& model, const std::vector<TableColumn>& columns)
        : HostListPrintView(model, columns, {"address", "delay"})
    {
    }
};

/// Every column shares the spare width.
class FLFriendListPrintView final : public HostListPrintView {
public:
    FLFriendListPrintView(const TableModel& model, const std::vector<TableColumn>& columns)
        : HostListPrintView(model, columns, identifiers(columns))
    {
    }

private:
    static QStringList identifiers(const std::vector<TableColumn>& columns)
    {
        QStringList all;
        for (const TableColumn& column : columns)
            all << column.identifier;
        return all;
    }
};

} // namespace fenlock
