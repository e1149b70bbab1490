/*
 * Shows a list of whois servers as a table and writes edits straight into it. The list belongs to
 * the caller and is held by reference, so it must outlive the model. Each edit ends with a call of
 * changed_, which lets the owner store the list.
 */
#include "monitoring/whois/WhoisServerModel.h"

#include "platform/Text.h"

namespace fenlock {

WhoisServerModel::WhoisServerModel(FLWhoisServerList& list, std::function<void()> changed)
    : TableModel({
          {.identifier = "Number",
           .title = text("#", "Monitoring"),
           .width = 40,
           .alignment = Qt::AlignRight,
           .sortable = false},
          {.identifier = "Status",
           .title = text("On", "Monitoring"),
           .width = 40,
           .kind = TableColumn::CheckBox,
           .sortable = false},
          {.identifier = "Name",
           .title = text("Server", "Monitoring"),
           .width = 260,
           .grows = true,
           .editable = true,
           .sortable = false},
      }),
      list_(list),
      changed_(std::move(changed))
{
}

Cell WhoisServerModel::cell(int row, const TableColumn& column) const
{
    const FLWhoisServerListItem& item = list_.items[size_t(row)];
    if (column.identifier == "Number")
        return {QString::number(row + 1)};
    if (column.identifier == "Status")
        return {.text = item.name, .checked = item.enabled()};
    return {item.name};
}

QString WhoisServerModel::identity(int row) const
{
    // Names may repeat; the position is what tells two servers apart.
    return QString::number(row);
}

bool WhoisServerModel::shouldEdit(int, const TableColumn& column) const
{
    return column.identifier == "Name" || column.identifier == "Status";
}

void WhoisServerModel::setChecked(int row, const TableColumn&, bool checked)
{
    // The flag is inverted: 0 stands for a server that is on, 1 for one that is off.
    list_.items[size_t(row)].flags = checked ? 0 : 1;
    changed_();
}

bool WhoisServerModel::textShouldEndEditing(int, const TableColumn&, const QString& typed)
{
    // An empty name is refused, so the editing does not end with it.
    return !typed.isEmpty();
}

void WhoisServerModel::setText(int row, const TableColumn&, const QString& typed)
{
    list_.items[size_t(row)].name = typed;
    changed_();
}

void WhoisServerModel::reorder(int from, int to)
{
    FLWhoisServerListItem moved = std::move(list_.items[size_t(from)]);
    list_.items.erase(list_.items.begin() + from);
    // Here `to` is the position after the removal: moving row 0 to 2 in A, B, C leaves B, C and
    // then gives B, C, A.
    list_.items.insert(list_.items.begin() + to, std::move(moved));
    changed_();
}

} // namespace fenlock
