#pragma once

#include "firewall/trojans/list/TrojanDescriptions.h"
#include "kit/printing/TATablePrintView.h"

namespace fenlock {

/// Prints the trojans as the list shows them, one line for each, with their switches as they were when it was made.
class FLTrojanPrintView : public TATablePrintView {
public:
    /// Without a trojan record, every switch prints empty.
    FLTrojanPrintView(const std::vector<TableColumn>& columns, std::vector<TrojanDescription> trojans,
                      std::optional<FLTrojanDerby> derby);

protected:
    Cell cell(int record, const TableColumn& column) const override;
    qreal titleOffset(const TableColumn& column) const override;

private:
    std::vector<TrojanDescription> array_;
    std::optional<FLTrojanDerby> derby_;
};

} // namespace fenlock
