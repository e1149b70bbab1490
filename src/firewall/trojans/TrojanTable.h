#pragma once

#include "firewall/trojans/list/TrojanDescriptions.h"
#include "kit/tables/TableModel.h"
#include "model/daemon/RecordCache.h"

namespace fenlock {

/// The known trojans with their switches and the protocols they use.
class TrojanTable : public TableModel {
    Q_OBJECT

public:
    TrojanTable(RecordCache& records, std::vector<TrojanDescription> trojans);

    const std::vector<TrojanDescription>& trojans() const { return array_; }
    const TrojanDescription& trojanAt(int row) const { return array_[size_t(row)]; }

    int numberOfRows() const override { return int(array_.size()); }
    Cell cell(int row, const TableColumn& column) const override;
    QString identity(int row) const override { return QString::number(trojanAt(row).id); }

signals:
    /// The user clicked the switch of the trojan in that row.
    void statusClicked(int row, bool protect);

private:
    void setChecked(int row, const TableColumn& column, bool checked) override;

    RecordCache& records_;
    std::vector<TrojanDescription> array_;
};

/// Whether a trojan is stopped, as its record says, for the screen and for paper.
Cell trojanCell(const TrojanDescription& trojan, const FLTrojanDerby* derby, const QString& column);

} // namespace fenlock
