#pragma once

#include "panes/FLTabViewController.h"
#include "protection/antivandal/AlertForm.h"

namespace fenlock {

/// How the daemon reacts to an attack: an alert, or the attacker in the stop list for a period; a sound; a mail.
class FLAlertController : public FLTabViewController {
    Q_OBJECT

public:
    explicit FLAlertController(PaneContext& context);

    QWidget& view() override { return form_; }
    void initTabViewValues() override;

private:
    void lockTabView() override;
    void unlockTabView() override;

    bool isRead() const { return records().gSettings.isLoaded(); }
    /// Enables what the switches allow, and nothing while the pane is locked or the settings were never read.
    void applyEnablingRules();
    void endEditing();
    void endFieldEditing();
    void selectPeriod(int unit);
    void selectSound(int index);
    QList<QWidget*> controls() const;

    AlertForm form_;
    bool fieldEdited_ = false;
};

} // namespace fenlock
