#pragma once

#include "kit/tables/TableModel.h"
#include "model/daemon/RecordCache.h"

namespace fenlock {

/// The rules of the firewall that the mode puts in force. Only the custom firewall's can be selected and changed.
class RuleTable : public TableModel {
    Q_OBJECT

public:
    /// The private type under which a rule is dragged to another place.
    static constexpr const char* ruleType = "FLFirewallRule";

    RuleTable(RecordCache& records, QVariant icons);

    /// Null while the mode names no firewall.
    const FLFirewall* displayedFirewall() const;
    bool isCustomized() const;
    /// Whether what the mode shows was read from the daemon: the settings, which name the mode, the rules of that
    /// mode, and the warehouse, which names what they refer to. Until then the list shows no rule.
    bool isRead() const;

    int numberOfRows() const override;
    Cell cell(int row, const TableColumn& column) const override;
    QString identity(int row) const override;
    bool shouldSelectRow(int row) const override;
    QString textOfRows(const QList<int>& rows) const override;
    bool shouldDragRows(const QList<int>& rows) const override;

signals:
    /// The user clicked the State column of a custom rule.
    void ruleBehaviorClicked(int row, bool allow);
    /// The user dragged a custom rule so that it now stands at `to`.
    void ruleMoved(int from, int to);

private:
    bool shouldEdit(int row, const TableColumn& column) const override;
    void setChecked(int row, const TableColumn& column, bool checked) override;
    QString reorderType() const override;
    void reorder(int from, int to) override;

    Cell networkCell(int index) const;
    QString iconOf(const auto& object) const;

    RecordCache& records_;
    QStringList firewallIcons_;
};

} // namespace fenlock
