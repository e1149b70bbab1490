#pragma once

#include "kit/tables/TableModel.h"
#include "model/records/Traffic.h"

namespace fenlock {

/// The services of the editor's working copy.
class ServiceTable : public TableModel {
public:
    explicit ServiceTable(FLMonitoredServicesBase& base);

    /// After services were added, removed or renamed.
    void relist();
    FLMonitoredService& serviceAt(int row) const { return base_.services[slots_[row]]; }
    int rowOfSlot(int slot) const { return int(slots_.indexOf(slot)); }

    int numberOfRows() const override { return int(slots_.size()); }
    Cell cell(int row, const TableColumn&) const override;
    QString identity(int row) const override { return QString::number(slots_[row]); }

private:
    bool shouldEdit(int row, const TableColumn&) const override;
    bool textShouldEndEditing(int row, const TableColumn&, const QString& typed) override;
    void setText(int row, const TableColumn&, const QString& typed) override;

    FLMonitoredServicesBase& base_;
    QList<int> slots_;
};

/// The ports of one service.
class PortTable : public TableModel {
public:
    PortTable();

    /// Null for none.
    FLMonitoredService* service() const { return service_; }
    void setService(FLMonitoredService* service);
    bool canChange() const;

    /// Appends a row that stays only if a port is typed into it.
    bool addPlaceholder();
    void dropPlaceholder();
    void removePorts(const QList<int>& rows);

    int numberOfRows() const override { return service_ ? service_->ports.count() : 0; }
    Cell cell(int row, const TableColumn&) const override { return {QString::number(service_->ports[row])}; }

private:
    bool shouldEdit(int, const TableColumn&) const override { return canChange(); }
    bool textShouldEndEditing(int row, const TableColumn&, const QString& typed) override;
    void setText(int row, const TableColumn&, const QString& typed) override;

    FLMonitoredService* service_ = nullptr;
    bool hasPlaceholder_ = false;
};

} // namespace fenlock
