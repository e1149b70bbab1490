#include "kit/printing/PageLayout.h"

#include <algorithm>
#include <numeric>

namespace fenlock {
namespace {

/// Returns what is then to spare.
qreal shrink(std::vector<qreal>& widths, const std::vector<TableColumn>& columns, qreal spare)
{
    constexpr int passes = 4;
    for (int pass = 0; pass < passes; ++pass) {
        for (size_t index = 0; index < widths.size() && spare < 0; ++index) {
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

std::vector<qreal> printedWidths(const std::vector<TableColumn>& columns, qreal available, const WidthPolicy& policy)
{
    std::vector<qreal> widths;
    for (const TableColumn& column : columns)
        widths.push_back(column.width);
    qreal spare = available - std::reduce(widths.begin(), widths.end());
    if (policy.shrinkToFit)
        spare = shrink(widths, columns, spare);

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
        widths[index] = std::max(0.0, widths[index] + extra);
    }
    return widths;
}

} // namespace fenlock
