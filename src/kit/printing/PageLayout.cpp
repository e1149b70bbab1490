#include "kit/printing/PageLayout.h"

#include <algorithm>
#include <numeric>

namespace fenlock {
namespace {

/// What the columns have beyond their contents goes first, from each in proportion to what it has, and to the
/// columns that lack width for theirs when it is enough for all; so a title or a name is shortened only when nothing
/// else is left. Returns what is then to spare.
qreal giveUpRoom(std::vector<qreal>& widths, const std::vector<qreal>& needs, qreal spare)
{
    std::vector<qreal> room;
    qreal lacking = 0;
    for (size_t index = 0; index < widths.size(); ++index) {
        room.push_back(std::max(0.0, widths[index] - needs[index]));
        lacking += std::max(0.0, needs[index] - widths[index]);
    }
    const qreal total = std::reduce(room.begin(), room.end());
    if (total <= 0)
        return spare;
    const bool enough = total >= lacking - spare;
    const qreal given = enough ? lacking - spare : total;
    for (size_t index = 0; index < widths.size(); ++index) {
        widths[index] -= room[index] * given / total;
        if (enough)
            widths[index] = std::max(widths[index], needs[index]);
    }
    return enough ? 0 : spare + given;
}

/// Returns what is then to spare.
qreal shrink(std::vector<qreal>& widths, const std::vector<TableColumn>& columns, const std::vector<qreal>& needs,
             qreal spare)
{
    // What is lacking when the room was just enough, but for the rounding of its sharing out.
    constexpr qreal rounding = 1e-6;
    if (spare < 0 && needs.size() == widths.size())
        spare = giveUpRoom(widths, needs, spare);
    constexpr int passes = 4;
    for (int pass = 0; pass < passes; ++pass) {
        for (size_t index = 0; index < widths.size() && spare < -rounding; ++index) {
            const qreal given = std::max(0.0, widths[index] - columns[index].minWidth) / 4;
            widths[index] -= given;
            spare += given;
        }
    }
    return std::max(0.0, spare);
}

} // namespace

PageLayout::PageLayout(const QSizeF& paper, const QMarginsF& margins, const TableInfo& info)
    : printable_(QRectF({}, paper) - margins), info_(info)
{
}

int PageLayout::numberOfLinesPerPage() const
{
    return std::max(1, int((printable_.height() - info_.headerHeight) / info_.lineHeight));
}

int PageLayout::numberOfPages() const
{
    return std::max(0, info_.recordNumber - 1) / numberOfLinesPerPage() + 1;
}

QRectF PageLayout::rectForHeader() const
{
    return {printable_.topLeft(), QSizeF(printable_.width(), info_.headerHeight)};
}

QRectF PageLayout::rectForRecordAtIndex(int record) const
{
    const int line = record % numberOfLinesPerPage();
    return {printable_.x(), rectForHeader().bottom() + line * info_.lineHeight, printable_.width(), info_.lineHeight};
}

std::vector<qreal> printedWidths(const std::vector<TableColumn>& columns, qreal available, const WidthPolicy& policy,
                                 const std::vector<qreal>& needs)
{
    std::vector<qreal> widths;
    for (const TableColumn& column : columns)
        widths.push_back(column.width);
    qreal spare = available - std::reduce(widths.begin(), widths.end());
    if (policy.shrinkToFit)
        spare = shrink(widths, columns, needs, spare);

    const auto shares = [&](const TableColumn& column) { return policy.sharingColumns.contains(column.identifier); };
    auto sharesLeft = std::ranges::count_if(columns, shares);
    qreal undivided = spare;
    for (size_t index = 0; index < widths.size(); ++index) {
        if (!shares(columns[index]))
            continue;
        qreal extra = policy.share ? spare * *policy.share : undivided / qreal(sharesLeft--);
        if (policy.capped)
            extra = std::min(extra, std::max(0.0, columns[index].maxWidth - widths[index]));
        undivided -= extra;
        // A lack of width that is shared out narrows no column below what it needs, if that is known: the list then
        // prints smaller as a whole instead.
        const qreal least = needs.size() == widths.size() ? std::min(widths[index], needs[index]) : 0;
        widths[index] = std::max(least, widths[index] + extra);
    }
    return widths;
}

} // namespace fenlock
