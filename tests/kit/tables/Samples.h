/*
 * Two small models kept in memory, one flat and one with two levels, whose data are public, so
 * that a test can change them and read them back directly. What a cell shows is worked out from
 * those lists on each call, and nothing is stored per row.
 */
#pragma once

#include "kit/tables/OutlineModel.h"
#include "kit/tables/TableModel.h"

#include <QMimeData>

namespace fenlock::test {

/// A list of names that uses every hook.
struct NameModel : TableModel {
    // The identifiers given here are the ones that cell() compares, so the two must change
    // together.
    explicit NameModel(QStringList initial)
        : TableModel(
              {{.identifier = "on", .title = "On", .width = 44, .kind = TableColumn::CheckBox, .sortable = false},
               {.identifier = "name", .title = "Name", .width = 160, .grows = true, .editable = true},
               {.identifier = "service", .title = "Service", .width = 120, .kind = TableColumn::PictureAndText},
               {.identifier = "length", .title = "Length", .width = 90, .alignment = Qt::AlignRight}}),
          names(std::move(initial))
    {
    }

    int numberOfRows() const override { return int(names.size()); }
    // A row is known by its name, so names should differ: two equal ones would share their
    // identity and their check mark.
    QString identity(int row) const override { return names[row]; }
    bool shouldSelectRow(int row) const override { return !isLocked() && names[row] != refused; }

    Cell cell(int row, const TableColumn& column) const override
    {
        const QString& name = names[row];
        if (column.identifier == "on")
            return {.checked = !off.contains(name)};
        // Depends on the position, not on the name: rows 0, 2 and 4 show Web and the others Mail,
        // so moving a row can change its service.
        if (column.identifier == "service")
            return row % 2 ? Cell{"Mail", "Service Mail"} : Cell{"Web", "Service Web"};
        if (column.identifier == "length")
            return {QString::number(name.size())};
        // What is left is the name column. An unchecked row is dimmed there as well, so one change
        // in `off` affects two columns.
        return {.text = name, .emphasis = off.contains(name) ? Cell::Dimmed : Cell::Strong};
    }

    QString textOfRows(const QList<int>& rows) const override
    {
        QString content;
        for (const int row : rows)
            content += names[row] + '\n';
        return content;
    }

    void setChecked(int row, const TableColumn&, bool checked) override
    {
        if (!checked)
            off << names[row];
        else
            off.remove(names[row]);
    }

    bool textShouldEndEditing(int, const TableColumn&, const QString& typed) override { return judge(typed); }
    void setText(int row, const TableColumn&, const QString& typed) override { names[row] = typed; }
    QString reorderType() const override { return "Name"; }
    // `to` is the index at which the name ends up once it has been taken out: moving 0 to 2 turns
    // a, b, c into b, c, a.
    void reorder(int from, int to) override { names.move(from, to); }
    bool validateDrop(const QMimeData& data) const override { return data.hasText(); }

    bool acceptDrop(const QMimeData& data) override
    {
        // The whole text becomes one name, line breaks included. The rows have changed in number,
        // so the table is told to reload.
        names << data.text();
        reloadData();
        return true;
    }

    QStringList names;
    // Holds the names that are not checked, so a new name starts out checked.
    QSet<QString> off;
    QString refused;
    // Decides whether a typed name may end the edit. It accepts everything until a test replaces
    // it.
    std::function<bool(const QString&)> judge = [](const QString&) { return true; };
};

/// Two levels: the first name of each list is the parent of the others.
struct FamilyModel : OutlineModel {
    explicit FamilyModel(QList<QStringList> initial)
        : OutlineModel({{.identifier = "name", .title = "Name", .width = 180, .kind = TableColumn::PictureAndText}}),
          families(std::move(initial))
    {
    }

    int numberOfChildren(const ItemPath& item) const override
    {
        // The root has one child for each list. A list a, b, c has two, because a is the parent
        // itself, and names on the second level have none.
        return int(item.isEmpty() ? families.size() : item.size() == 1 ? families[item[0]].size() - 1 : 0);
    }

    // A parent's path has no second index, so -1 + 1 picks name 0; the path 0, 1 picks name 2 of
    // the first list. The root has no identity, as its path is empty.
    QString identity(const ItemPath& item) const override { return families[item[0]][item.value(1, -1) + 1]; }

    Cell cell(const ItemPath& item, const TableColumn&) const override
    {
        return {identity(item), item.size() == 1 ? "Network Local" : "Network Mac"};
    }

    // No list may be empty, because its first name stands for the parent.
    QList<QStringList> families;
};

} // namespace fenlock::test
