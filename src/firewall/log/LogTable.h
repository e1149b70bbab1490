#pragma once

#include "firewall/log/LogCells.h"
#include "kit/tables/TableModel.h"
#include "model/log/LogDisplay.h"

#include <span>

namespace fenlock {

/// The records of a log view that its display classes let through, in its order. It keeps its own copy of the
/// records, so that no read of the file can change them under it. A row is known by its record's id.
class LogTable : public TableModel {
    Q_OBJECT

public:
    LogTable(const FLLogConverter& converter, FLDNRThreadPool& names);

    /// Shows the records that were read, as `insertionSortLog` does.
    void setRecords(std::vector<FLLogRecord> records);
    const std::vector<FLLogRecord>& records() const { return array_; }

    Bits<LogDisplay> displayedInfo() const { return displayedInfo_; }
    void setDisplayedInfo(Bits<LogDisplay> displayed) { displayedInfo_ = displayed; }
    bool showsHostNames() const { return displayedInfo_.has(LogDisplay::HostNames); }
    bool showsAdvanced() const { return displayedInfo_.has(LogDisplay::Advanced); }

    /// By a column's identifier; one that no column has sorts by date. Applies at the next sort.
    void setSortOrder(const SortOrder& order);

    const QString& dateFormat() const { return source_.dateFormat; }
    const LogCellSource& source() const { return source_; }
    void setDateFormat(const QString& format);

    /// Which records the display classes let through are shown too; none shows them all. Applies at the next
    /// `insertionSortLog`.
    void setFilter(std::function<bool(const FLLogRecord&)> filter) { filter_ = std::move(filter); }

    /// Filters the records anew, sorts them and reloads.
    void insertionSortLog();
    /// Sorts the rows again and reloads.
    void sortLogArray();

    /// The records as they are shown.
    std::span<const FLLogRecord* const> sortedArray() const { return sortedArray_; }
    const FLLogRecord& recordAt(int row) const { return *sortedArray_[size_t(row)]; }

    int numberOfRows() const override { return int(sortedArray_.size()); }
    Cell cell(int row, const TableColumn& column) const override;
    QString identity(int row) const override { return QString::number(recordAt(row).id); }

    /// One line for each row: the date, then the addresses and kind of the column set, parted by tabs.
    QString textOfRows(const QList<int>& rows) const override;

    /// What Copy Source and Copy Destination give for a row: host names only when they are known already.
    QString sourceText(int row) const;
    QString destinationText(int row) const;

private:
    QString knownNameOr(quint32 address, const QString& fallback) const;
    QString addressField(quint32 address, const QString& addressText, bool nameAllowed) const;

    std::vector<FLLogRecord> array_;
    std::vector<const FLLogRecord*> sortedArray_;
    Bits<LogDisplay> displayedInfo_{LogDisplay::General};
    Qt::SortOrder sortDirection_ = Qt::DescendingOrder;
    LogColumn currentSortedColumn_ = LogColumn::Date;
    LogCellSource source_;
    std::function<bool(const FLLogRecord&)> filter_;
};

/// The twelve columns, with their titles and widths.
std::vector<TableColumn> logColumns();

} // namespace fenlock
