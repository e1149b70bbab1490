#pragma once

// Uses tables and outlines as a user would. Columns are named by their identifiers; rows are counted as they are on
// the screen, so that in an outline the children of an expanded item count too.

#include "kit/tables/FLOutlineView.h"
#include "kit/tables/FLTableView.h"
#include "support/widgets/Driving.h"

namespace fenlock::test {

int rowCount(const ListView& list);
Cell cellOf(const ListView& list, int row, const QString& column);

inline QString cellText(const ListView& list, int row, const QString& column)
{
    return cellOf(list, row, column).text;
}

QStringList columnTexts(const ListView& list, const QString& column);

/// The identifiers of the columns that are shown, from the left.
QStringList shownColumns(const ListView& list);

/// Without a column, these use the first one that holds text.
void clickCell(ListView& list, int row, const QString& column = {}, Qt::KeyboardModifiers modifiers = {});
void doubleClickCell(ListView& list, int row, const QString& column = {});

/// Clicks the first row, and the others with Ctrl.
void selectRows(ListView& list, const QList<int>& rows);

/// Right-clicks a row or, given -1, the room below the last. Null when no menu opens.
QMenu* contextMenu(ListView& list, int row);

/// Right-clicks a row and chooses an item.
void chooseContextCommand(ListView& list, int row, const QString& title);

void clickTitle(ListView& list, const QString& column);

/// Types into the cell that is being edited, and presses Return.
void enterText(ListView& list, const QString& keys);

/// Drags a row to the gap before another, or, given the row count, to the end. False when that is refused.
bool moveRow(FLTableView& table, int row, int before);

/// Drops text from another program. False when that is refused.
bool dropText(FLTableView& table, const QString& content);

} // namespace fenlock::test
