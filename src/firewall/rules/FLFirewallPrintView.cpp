#include "firewall/rules/FLFirewallPrintView.h"

#include "kit/look/Fonts.h"

namespace fenlock {

FLFirewallPrintView::FLFirewallPrintView(const RuleTable& rules, const std::vector<TableColumn>& columns)
    : TableModelPrintView(
          rules, columns, {.headerHeight = 17, .lineHeight = 19, .intercellWidth = 3},
          {.shrinkToFit = true, .sharingColumns = {"Name", "Source", "Destination", "Service"}, .share = 0.25})
{
}

// The number and the name are what the reader looks for: larger, and strong for an active rule.
QFont FLFirewallPrintView::cellFont(const TableColumn& column, const Cell& shown) const
{
    constexpr int ruleFontSize = 12;
    if (column.identifier != "Number" && column.identifier != "Name")
        return TableModelPrintView::cellFont(column, shown);
    const QFont font = printFont(ruleFontSize);
    return shown.emphasis == Cell::Strong ? emphasized(font) : font;
}

} // namespace fenlock
