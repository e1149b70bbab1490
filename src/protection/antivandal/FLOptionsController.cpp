/*
 * Shows the detection switches, three sensitivities and the attack counter. They come from two
 * records that are read independently: the settings, which are sent again after each change, and
 * the attack record, which is fetched at the start and whenever the daemon reports an attack. Each
 * handler tests the lock and its own record before it changes anything, and enableControls()
 * applies the same conditions to the controls.
 */
#include "protection/antivandal/FLOptionsController.h"

#include "kit/prompts/Alert.h"
#include "platform/Clock.h"
#include "platform/DateFormat.h"
#include "protection/antivandal/options/DetectionSwitches.h"
#include "protection/filters/entries/DateWithoutSeconds.h"

namespace fenlock {

FLOptionsController::FLOptionsController(PaneContext& context)
    : FLTabViewController(context), dateFormat_(dateWithoutSeconds(dateAndTimeFormat(context.defaults)))
{
    // Comes before showCounter() below, which uses the converter to put the kind of the last
    // attack into words.
    converter_.initAll();
    // The tag is an index into both the boxes and detectionSwitches, so the two must keep the same
    // order.
    for (size_t tag = 0; tag < form_.IBmatrix_.size(); ++tag)
        connect(form_.IBmatrix_[tag], &QCheckBox::clicked, this, [this, tag] { switchOptions(int(tag)); });
    connect(form_.IBpingSensitivity_, &FLSensitivityView::clicked, this,
            [this] { setSensitivity(form_.IBpingSensitivity_, &FLSettings::pingSensitivity); });
    connect(form_.IBscanSensitivity_, &FLSensitivityView::clicked, this,
            [this] { setSensitivity(form_.IBscanSensitivity_, &FLSettings::scanSensitivity); });
    connect(form_.IBsynSensitivity_, &FLSensitivityView::clicked, this,
            [this] { setSensitivity(form_.IBsynSensitivity_, &FLSettings::synSensitivity); });
    connect(form_.IBresetCounter_, &QPushButton::clicked, this, &FLOptionsController::resetAttackCounter);

    records().MPGetAttackRecord();
    showCounter(true);
    // An attack does not move the start of the count, hence false. The controls are updated
    // because this fetch may be the first that worked, which makes the reset available.
    context.observeDaemon(frontEnd::attackCountIncreased, this, [this] {
        records().MPGetAttackRecord();
        showCounter(false);
        enableControls();
    });
}

// The sensitivities are redrawn too: after a switch the old levels would stay on show.
void FLOptionsController::initTabViewValues()
{
    // The counter is fetched at the start and on each attack; one that could not be read then is asked for again.
    if (!records().gAttackRecord.isLoaded() && records().MPGetAttackRecord() == PortStatus::Success)
        showCounter(true);
    // Follows the fetch, since the reset button depends on whether the counter could be read.
    enableControls();
    const FLSettings& settings = *records().gSettings;
    for (size_t tag = 0; tag < form_.IBmatrix_.size(); ++tag)
        form_.IBmatrix_[tag]->setChecked(settings.options.has(detectionSwitches[tag]));
    const std::pair<FLSensitivityView*, quint16> levels[]{{form_.IBpingSensitivity_, settings.pingSensitivity},
                                                          {form_.IBscanSensitivity_, settings.scanSensitivity},
                                                          {form_.IBsynSensitivity_, settings.synSensitivity}};
    for (const auto& [view, level] : levels) {
        view->setValue(level);
        view->update();
    }
}

QList<QWidget*> FLOptionsController::settingsControls() const
{
    QList<QWidget*> all(form_.IBmatrix_.begin(), form_.IBmatrix_.end());
    all << form_.IBpingSensitivity_ << form_.IBscanSensitivity_ << form_.IBsynSensitivity_;
    return all;
}

// The switches and sensitivities are settings, which would not be sent until they have been read. The reset is a
// command of its own, offered once there is a count to reset.
void FLOptionsController::enableControls()
{
    const bool read = records().gSettings.isLoaded();
    for (QWidget* control : settingsControls())
        control->setEnabled(!locked() && read);
    form_.IBresetCounter_->setEnabled(!locked() && records().gAttackRecord.isLoaded());
    showReadState(*form_.IBnotRead_, read);
}

void FLOptionsController::lockTabView()
{
    enableControls();
}

void FLOptionsController::unlockTabView()
{
    enableControls();
}

void FLOptionsController::switchOptions(int tag)
{
    if (locked() || !records().gSettings.isLoaded())
        return;
    const bool on = form_.IBmatrix_[size_t(tag)]->isChecked();
    records().gSettings->options.set(detectionSwitches[size_t(tag)], on);
    records().MPSetSettings();
    // Only switching this one on brings the warning. The setting has been sent by then and the
    // sheet has no callback, so it informs without holding the change back.
    if (tag == warnedDetectionSwitch && on)
        showSheet(form_.IBmatrix_[size_t(tag)], {text("Warning Options", "Antivandal")});
}

// Serves all three sensitivities: the caller passes the view together with the settings field it
// belongs to, such as IBscanSensitivity_ with scanSensitivity. A wrong pair would overwrite
// another level.
void FLOptionsController::setSensitivity(FLSensitivityView* view, quint16 FLSettings::*field)
{
    if (locked() || !records().gSettings.isLoaded())
        return;
    (*records().gSettings).*field = quint16(view->value());
    records().MPSetSettings();
}

// `waking` is true when the fields are filled for the first time and false after an attack. Only
// the first case writes the start of the count, and a dash where there has been no attack yet.
void FLOptionsController::showCounter(bool waking)
{
    if (!records().gAttackRecord.isLoaded()) {
        // An unread record is shown as such, so that it cannot be taken for a count of zero.
        form_.IBattackCounter_->clearValue();
        for (QLabel* field : {form_.IBattackCountStart_, form_.IBattackLastType_, form_.IBattackLastDate_})
            field->setText(text("Not read"));
        return;
    }
    const FLAttackRecord& record = *records().gAttackRecord;
    form_.IBattackCounter_->setValue(quint32(record.attackCount()));
    if (record.lastAttack == 0 && waking) {
        form_.IBattackLastType_->setText("-");
        form_.IBattackLastDate_->setText("-");
    } else if (record.lastAttack != 0) {
        // A kind without a wording leaves this field empty, while the date is still shown.
        form_.IBattackLastType_->setText(
            converter_.alertKindToString(record.lastAttackKind, LogWording::Diet).value_or(QString()));
        form_.IBattackLastDate_->setText(formatDate(record.lastAttack, dateFormat_));
    }
    if (waking)
        showCountStart(record.countingSince);
}

void FLOptionsController::showCountStart(quint32 time)
{
    // A time of 0 gets words, because formatted it would come out as a date at the beginning of
    // the clock.
    form_.IBattackCountStart_->setText(time == 0 ? text("First FL launch", "Filters") : formatDate(time, dateFormat_));
}

void FLOptionsController::resetAttackCounter()
{
    if (locked() || !records().gAttackRecord.isLoaded())
        return;
    // The reset itself runs in the callback, once the question has been confirmed. The pane may
    // have been locked in the meantime, so the lock is tested there again.
    confirm(form_.IBattackCounter_,
            irreversible(text("Do you really want to reset the attack counter?", "Antivandal"), text("Reset")), [this] {
                if (locked())
                    return;
                // Read once, so that the cached record and the field on screen show the same
                // start.
                const quint32 now = quint32(currentTime());
                records().gAttackRecord->countingSince = now;
                showCountStart(now);
                records().command(&DaemonClient::FLMPResetAttackRecord);
                form_.IBattackCounter_->setValue(0);
            });
}

} // namespace fenlock
