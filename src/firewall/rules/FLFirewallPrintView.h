#pragma once

#include "firewall/rules/RuleTable.h"
#include "kit/printing/TATablePrintView.h"

namespace fenlock {

/// Prints the rules of the firewall that the mode puts in force, in the columns of the table on the screen. What it
/// prints is copied when it is made, so that a fetch during the print dialog cannot change it.
class FLFirewallPrintView : public TableModelPrintView {
public:
    FLFirewallPrintView(const RuleTable& rules, const std::vector<TableColumn>& columns);

protected:
    QFont cellFont(const TableColumn& column, const Cell& shown) const override;
};

} // namespace fenlock
