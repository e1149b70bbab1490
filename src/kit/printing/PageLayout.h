#pragma once

#include "kit/tables/TableColumn.h"

#include <QMarginsF>
#include <QRectF>
#include <QStringList>

#include <vector>

// The arithmetic of a printed list. Lengths are points, measured from the top left corner of a page.

namespace fenlock {

struct TableInfo {
    qreal headerHeight = 0;
    qreal lineHeight = 17;
    qreal intercellWidth = 0;
    int recordNumber = 0;
};

/// One record to a line, under a band of titles on every page.
class PageLayout {
public:
    PageLayout(const QSizeF& paper, const QMarginsF& margins, const TableInfo& info);

    /// At least one, even on a page that is too short for it.
    int numberOfLinesPerPage() const;

    /// At least one.
    int numberOfPages() const;

    QRectF rectForHeader() const;

    /// On the record's own page.
    QRectF rectForRecordAtIndex(int record) const;

private:
    QRectF printable_;
    TableInfo info_;
};

/// How the columns' widths on the screen are adapted to the paper.
struct WidthPolicy {
    /// Narrows the columns while the table is too wide: first by what they have beyond their titles and contents,
    /// which a list too wide for them prints in a smaller size, then towards their least widths; then there is never
    /// less than nothing to spare. Without it, a lack of width is shared like spare width.
    bool shrinkToFit = false;
    /// The identifiers of the columns that get spare width.
    QStringList sharingColumns;
    /// The part of the spare width that each of them gets. Without one they divide it equally.
    std::optional<qreal> share;
    /// Whether the columns' greatest widths hold. What a column cannot take goes to those after it.
    bool capped = false;
};

/// `needs` are the widths that the columns' titles and contents take whole, when known: a table that is too wide
/// first gives up what its columns have beyond them, and a lack of width narrows no column below its need.
std::vector<qreal> printedWidths(const std::vector<TableColumn>& columns, qreal available, const WidthPolicy& policy,
                                 const std::vector<qreal>& needs = {});

} // namespace fenlock
