/*
 * Reads and drives list views by on-screen row and column identifier, turning the two into a model
 * index and then into a point in the viewport. Reading helpers stop at the index, while mouse
 * helpers go on through reveal, which scrolls the cell into view before its position is taken.
 * Rows are counted afresh on every lookup, so a number refers to the items expanded at that
 * moment. A row or column that cannot be found ends in giveUp, which does not return.
 */
#include "support/widgets/Lists.h"

#include <QApplication>
#include <QLineEdit>
#include <QMimeData>

namespace fenlock::test {
namespace {

const ListModel& modelOf(const ListView& list)
{
    return dynamic_cast<const ListModel&>(*list.model());
}

// Depth first, each item before its children: an expanded A with two children, followed by B,
// makes B row 3. Children of a collapsed item are left out.
QModelIndexList shownItems(const ListView& list, const QModelIndex& parent = {})
{
    QModelIndexList items;
    for (int row = 0; row < list.model()->rowCount(parent); ++row) {
        const QModelIndex item = list.model()->index(row, 0, parent);
        items << item;
        if (list.isExpanded(item))
            items << shownItems(list, item);
    }
    return items;
}

// Gives the column's number in the model, not its place on the screen. An empty identifier takes
// the first column whose kind includes text.
int sectionOf(const ListView& list, const QString& identifier)
{
    for (const TableColumn& column : list.header()->tableColumns()) {
        const bool holdsText = column.kind == TableColumn::Text || column.kind == TableColumn::PictureAndText;
        if (identifier.isEmpty() ? holdsText : column.identifier == identifier)
            return modelOf(list).columnWithIdentifier(column.identifier);
    }
    giveUp("The list does not show the column " + identifier);
}

QModelIndex indexOf(const ListView& list, int row, const QString& column)
{
    // value() yields an invalid index for a row out of range, negative ones included, so the check
    // below catches both ends.
    const QModelIndex item = shownItems(list).value(row);
    if (!item.isValid())
        giveUp(QString("The list has no row %1").arg(row));
    return item.siblingAtColumn(sectionOf(list, column));
}

QPoint reveal(ListView& list, int row, const QString& column)
{
    const QModelIndex index = indexOf(list, row, column);
    // Scroll first: visualRect is relative to the viewport as it is scrolled now.
    list.scrollTo(index);
    return list.visualRect(index).center();
}

} // namespace

int rowCount(const ListView& list)
{
    return int(shownItems(list).size());
}

Cell cellOf(const ListView& list, int row, const QString& column)
{
    return modelOf(list).cellAt(indexOf(list, row, column));
}

QStringList columnTexts(const ListView& list, const QString& column)
{
    const int section = sectionOf(list, column);
    QStringList texts;
    for (const QModelIndex& item : shownItems(list))
        texts << item.siblingAtColumn(section).data().toString();
    return texts;
}

QStringList shownColumns(const ListView& list)
{
    QStringList identifiers;
    for (const TableColumn& column : list.header()->tableColumns())
        identifiers << column.identifier;
    return identifiers;
}

void clickCell(ListView& list, int row, const QString& column, Qt::KeyboardModifiers modifiers)
{
    QTest::mouseClick(list.viewport(), Qt::LeftButton, modifiers, reveal(list, row, column));
    settle();
}

void doubleClickCell(ListView& list, int row, const QString& column)
{
    const QPoint position = reveal(list, row, column);
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, position);
    QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, position);
    // A double click replaces the second press, so it needs a release of its own.
    QTest::mouseRelease(list.viewport(), Qt::LeftButton, {}, position);
    settle();
}

// In an extended selection Ctrl toggles, so a row given twice ends up unselected. An empty list
// clicks nothing and leaves the selection alone.
void selectRows(ListView& list, const QList<int>& rows)
{
    for (qsizetype index = 0; index < rows.size(); ++index)
        clickCell(list, rows[index], {}, index == 0 ? Qt::NoModifier : Qt::ControlModifier);
}

QMenu* contextMenu(ListView& list, int row)
{
    // The lowest pixel line of the viewport: if an item lies even there, the rows leave no empty
    // room to click.
    const QPoint below(10, list.viewport()->height() - 1);
    if (row < 0 && list.indexAt(below).isValid())
        giveUp("There is no room below the last row");
    return openContextMenu(*list.viewport(), row < 0 ? below : reveal(list, row, {}));
}

void chooseContextCommand(ListView& list, int row, const QString& title)
{
    QMenu* menu = contextMenu(list, row);
    if (!menu)
        giveUp("No menu opens");
    chooseCommand(*menu, title);
}

void clickTitle(ListView& list, const QString& column)
{
    const QHeaderView& header = *list.header();
    const int section = sectionOf(list, column);
    // The middle of the title, with horizontal scrolling allowed for: a section at 120 that is 80
    // wide is clicked at 160.
    const QPoint position(header.sectionViewportPosition(section) + header.sectionSize(section) / 2,
                          header.height() / 2);
    QTest::mouseClick(header.viewport(), Qt::LeftButton, {}, position);
    settle();
}

void enterText(ListView& list, const QString& keys)
{
    for (QLineEdit* field : list.viewport()->findChildren<QLineEdit*>()) {
        if (!field->isVisibleTo(&list))
            continue;
        type(*field, keys);
        QTest::keyPress(field, Qt::Key_Return);
        return settle();
    }
    giveUp("No cell is being edited");
}

bool moveRow(FLTableView& table, int row, int before)
{
    const std::unique_ptr<QMimeData> data = table.tableModel()->dragData({row});
    const bool toEnd = before == rowCount(table);
    // Eight pixels off a row's centre picks the gap on that side. With three rows, `before` 1 aims
    // above the centre of row 1, and 3 aims below that of row 2.
    const QPoint position = reveal(table, toEnd ? before - 1 : before, {}) + QPoint(0, toEnd ? 8 : -8);
    return data && drop(*table.viewport(), *data, position, Qt::MoveAction);
}

bool dropText(FLTableView& table, const QString& content)
{
    QMimeData data;
    data.setText(content);
    return drop(*table.viewport(), data, table.viewport()->rect().center());
}

} // namespace fenlock::test
