#pragma once

#include "model/log/FLLogConverter.h"
#include "panes/FLTabViewController.h"
#include "protection/antivandal/OptionsForm.h"

namespace fenlock {

/// The daemon's attack detection: nine switches, three sensitivities and the counter of attacks.
class FLOptionsController : public FLTabViewController {
    Q_OBJECT

public:
    explicit FLOptionsController(PaneContext& context);

    QWidget& view() override { return form_; }
    void initTabViewValues() override;

private:
    void lockTabView() override;
    void unlockTabView() override;

    void switchOptions(int tag);
    void setSensitivity(FLSensitivityView* view, quint16 FLSettings::*field);
    void showCounter(bool waking);
    void showCountStart(quint32 time);
    void resetAttackCounter();
    /// The controls that change the settings.
    QList<QWidget*> settingsControls() const;
    /// Enables what the lock and the records allow.
    void enableControls();

    OptionsForm form_;
    FLLogConverter converter_;
    QString dateFormat_;
};

} // namespace fenlock
