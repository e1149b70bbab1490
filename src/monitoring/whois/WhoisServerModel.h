#pragma once

#include "kit/tables/TableModel.h"
#include "monitoring/whois/query/FLWhoisServerList.h"

#include <functional>

namespace fenlock {

/// The server list as a table: its number, whether it is asked, its name. Every change is handed to `changed`.
class WhoisServerModel : public TableModel {
public:
    WhoisServerModel(FLWhoisServerList& list, std::function<void()> changed);

    int numberOfRows() const override { return int(list_.items.size()); }
    Cell cell(int row, const TableColumn& column) const override;
    QString identity(int row) const override;

private:
    bool shouldEdit(int row, const TableColumn& column) const override;
    void setChecked(int row, const TableColumn& column, bool checked) override;
    bool textShouldEndEditing(int row, const TableColumn& column, const QString& typed) override;
    void setText(int row, const TableColumn& column, const QString& typed) override;
    QString reorderType() const override { return "WhoisServer"; }
    void reorder(int from, int to) override;

    FLWhoisServerList& list_;
    std::function<void()> changed_;
};

} // namespace fenlock
