#pragma once

#include "firewall/trojans/TrojanTable.h"
#include "firewall/trojans/TrojansForm.h"
#include "panes/FLTabViewController.h"

namespace fenlock {

/// The trojan horses that the daemon knows. Each can be stopped or let through, and the whole filter switched off.
/// The descriptions come from the daemon's bundle; the switches are the daemon's trojan record.
class FLTrojanController : public FLTabViewController {
    Q_OBJECT

public:
    explicit FLTrojanController(PaneContext& context);

    QWidget& view() override { return form_; }
    void initTabViewValues() override;
    bool validateMenuAction(StandardAction action) const override;

    const TrojanTable& table() const { return array_; }

private:
    void lockTabView() override;
    void unlockTabView() override;
    void selectAll() override;
    void print() override;

    /// Enables the filter's switch as far as the lock and the settings allow, and says what was never read.
    void updateReadState();
    void switchMode(int tag);
    void setStatus(int row, bool protect);
    void tableViewSelectionDidChange();
    void createContextualMenu();

    /// Sets the switches of these trojans, and sends the record once when one changed.
    void setSwitches(const QList<int>& rows, bool protect);
    void setAllSwitches(bool protect);
    bool someSelected(bool protect) const;
    bool someEntry(bool protect) const;
    bool hasRecord() const { return records().gTrojanDerby.isLoaded(); }

    TrojansForm form_;
    TrojanTable array_;
};

} // namespace fenlock
