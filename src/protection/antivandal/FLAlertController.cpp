/*
 * Binds the alert form to the shared settings record. initTabViewValues copies the record into the
 * widgets; endEditing copies the widgets back and sends the record with MPSetSettings, while the
 * period and sound menus have handlers of their own. Each of these paths back first checks that
 * the pane is unlocked and the settings were read. The enabled state is derived from the record,
 * not from the widgets, so a handler must change the record before it calls applyEnablingRules.
 */
#include "protection/antivandal/FLAlertController.h"

#include "kit/forms/Beep.h"
#include "kit/forms/FormattedField.h"
#include "kit/prompts/Sounds.h"
#include "protection/filters/entries/BoundedTextFormatter.h"

#include <QStandardItemModel>

namespace fenlock {
namespace {

using Option = SettingsOption;

/// The check boxes and the bits that they hold.
std::array<std::pair<QCheckBox*, Option>, 5> checkBoxes(const AlertForm& form)
{
    // Loading, saving and connecting all go through this list. A new box also needs a place in
    // controls(), to be disabled, and in applyEnablingRules, to be enabled again.
    return {{{form.IBsoundCheck_, Option::AlertSound},
             {form.IBemailCheck_, Option::AlertMail},
             {form.IBdialogFrontCheck_, Option::AlertInFront},
             {form.IBspeakCheck_, Option::AlertSpeech},
             {form.IBadminCheck_, Option::AlertAdministrator}}};
}

} // namespace

FLAlertController::FLAlertController(PaneContext& context) : FLTabViewController(context)
{
    setFormatter(form_.IBstopPeriodField_, TFUnsignedShortFormatter(1, 99));
    // The characters that a user may type, and never more than the record's field holds.
    setFormatter(form_.IBsenderField_, BoundedTextFormatter(127, FixedText<256>::maxBytes));
    setFormatter(form_.IBrecipientsField_, BoundedTextFormatter(1023, FixedText<2048>::maxBytes));
    setFormatter(form_.IBsmtpField_, BoundedTextFormatter(127, FixedText<256>::maxBytes));
    form_.IBsoundMenu_->setModel(context.menus.sharedSoundMenu());

    // The clicked signal of a check box does not come from setChecked, so filling the form sends
    // nothing back.
    for (const auto& [box, option] : checkBoxes(form_))
        connect(box, &QCheckBox::clicked, this, &FLAlertController::endEditing);
    connect(form_.IBmatrix_, &RadioGroup::clicked, this, &FLAlertController::endEditing);
    for (QLineEdit* field :
         {form_.IBsenderField_, form_.IBrecipientsField_, form_.IBsmtpField_, form_.IBstopPeriodField_}) {
        // Typing emits textEdited but setText does not, so the flag marks only what the user
        // changed.
        connect(field, &QLineEdit::textEdited, this, [this] { fieldEdited_ = true; });
        // Return emits this even when nothing was typed, which is why endFieldEditing looks at the
        // flag.
        connect(field, &QLineEdit::editingFinished, this, &FLAlertController::endFieldEditing);
    }
    connect(form_.IBstopPeriodMenu_, &PopUpButton::chosen, this, &FLAlertController::selectPeriod);
    // Comes for a user's choice and not for setCurrentIndex, but also when the current entry is
    // chosen again.
    connect(form_.IBsoundMenu_, qOverload<int>(&QComboBox::activated), this, &FLAlertController::selectSound);
}

// The widgets that go off while the pane is locked or the settings are not read. One that is left
// out would stay usable then.
QList<QWidget*> FLAlertController::controls() const
{
    return {form_.IBadminCheck_, form_.IBdialogFrontCheck_, form_.IBspeakCheck_,      form_.IBemailCheck_,
            form_.IBmatrix_,     form_.IBsenderField_,      form_.IBrecipientsField_, form_.IBsmtpField_,
            form_.IBsoundCheck_, form_.IBsoundMenu_,        form_.IBstopPeriodField_, form_.IBstopPeriodMenu_};
}

void FLAlertController::initTabViewValues()
{
    const FLSettings& settings = *records().gSettings;
    for (const auto& [box, option] : checkBoxes(form_))
        box->setChecked(settings.options.has(option));
    // A clear AlertDialog bit means StopAttacker, so a record of zeros would look like that
    // choice. The tag -1 belongs to neither button.
    form_.IBmatrix_->selectCellWithTag(!isRead()                                   ? -1
                                       : settings.options.has(Option::AlertDialog) ? AlertForm::ShowAlert
                                                                                   : AlertForm::StopAttacker);
    form_.IBsenderField_->setText(settings.mailSender.toString());
    form_.IBrecipientsField_->setText(settings.mailRecipients.toString());
    form_.IBsmtpField_->setText(settings.smtpServer.toString());
    // A sound that the menu lacks gives index -1 and shows as no selection. Its name stays in the
    // record, because endEditing does not touch alertSound.
    form_.IBsoundMenu_->setCurrentIndex(form_.IBsoundMenu_->findText(settings.alertSound.toString()));
    // Settings that were never read are zeros, which are nobody's choice.
    if (!isRead())
        form_.IBstopPeriodMenu_->setCurrentIndex(-1);
    else
        form_.IBstopPeriodMenu_->selectItemWithTag(int(settings.stopPeriodUnit));
    // Under Infinite the field holds a word, so code that parses it must check the unit first.
    form_.IBstopPeriodField_->setText(!isRead() ? QString()
                                      : settings.stopPeriodUnit == PeriodUnit::Infinite
                                          ? text("Infinite")
                                          : QString::number(settings.stopPeriodValue));
    // The fields show the record again, so an edit that was under way is gone and must not count
    // as one.
    fieldEdited_ = false;
    applyEnablingRules();
}

// All of the pane is settings, which would not be sent until they have been read.
void FLAlertController::applyEnablingRules()
{
    showReadState(*form_.IBnotRead_, isRead());
    if (locked() || !isRead()) {
        for (QWidget* control : controls())
            control->setEnabled(false);
        return;
    }
    const FLSettings& settings = *records().gSettings;
    const bool dialog = settings.options.has(Option::AlertDialog);
    for (QWidget* control : {form_.IBsoundCheck_, form_.IBemailCheck_})
        control->setEnabled(true);
    form_.IBmatrix_->setEnabled(true);
    for (QWidget* field : {form_.IBsenderField_, form_.IBrecipientsField_, form_.IBsmtpField_})
        field->setEnabled(settings.options.has(Option::AlertMail));
    form_.IBsoundMenu_->setEnabled(settings.options.has(Option::AlertSound));
    for (QWidget* box : {form_.IBdialogFrontCheck_, form_.IBadminCheck_, form_.IBspeakCheck_})
        box->setEnabled(dialog);
    // With the alert chosen, both period widgets are off. With blocking chosen and the unit
    // Infinite, the menu stays on and only the number is off.
    form_.IBstopPeriodMenu_->setEnabled(!dialog);
    form_.IBstopPeriodField_->setEnabled(!dialog && settings.stopPeriodUnit != PeriodUnit::Infinite);
}

void FLAlertController::lockTabView()
{
    // Losing the focus makes a line edit finish through endFieldEditing before the controls are
    // disabled. Its text is stored only if locked() does not hold yet.
    if (QWidget* focused = form_.focusWidget())
        focused->clearFocus();
    applyEnablingRules();
}

void FLAlertController::unlockTabView()
{
    applyEnablingRules();
}

// Copies the boxes, the radio choice and the text fields together, so a click on a box also stores
// text that was typed but not finished. The two menus are left to selectPeriod and selectSound.
void FLAlertController::endEditing()
{
    if (locked() || !isRead())
        return;
    FLSettings& settings = *records().gSettings;
    for (const auto& [box, option] : checkBoxes(form_))
        settings.options.set(option, box->isChecked());
    settings.options.set(Option::AlertDialog, form_.IBmatrix_->selectedTag() == AlertForm::ShowAlert);
    settings.mailSender = form_.IBsenderField_->text();
    settings.mailRecipients = form_.IBrecipientsField_->text();
    settings.smtpServer = form_.IBsmtpField_->text();
    // An empty field keeps the old number. The word shown for Infinite would be read as 0, so it
    // is skipped.
    if (settings.stopPeriodUnit != PeriodUnit::Infinite && !form_.IBstopPeriodField_->text().isEmpty())
        settings.stopPeriodValue = quint16(form_.IBstopPeriodField_->text().toUInt());
    // Cleared before the enabling rules run: disabling a field that has the focus takes the focus
    // away, which could end the same edit a second time.
    fieldEdited_ = false;
    applyEnablingRules();
    records().MPSetSettings();
}

void FLAlertController::endFieldEditing()
{
    if (fieldEdited_)
        endEditing();
}

void FLAlertController::selectPeriod(int unit)
{
    if (locked() || !isRead())
        return;
    FLSettings& settings = *records().gSettings;
    // Stores the number while the old unit still tells whether the field holds one. Going from 30
    // minutes to Infinite keeps 30 in the record, so choosing Hours later skips the word and shows
    // 30 again.
    if (settings.stopPeriodUnit != PeriodUnit::Infinite && !form_.IBstopPeriodField_->text().isEmpty())
        settings.stopPeriodValue = quint16(form_.IBstopPeriodField_->text().toUInt());
    settings.stopPeriodUnit = PeriodUnit(unit);
    form_.IBstopPeriodField_->setText(
        settings.stopPeriodUnit == PeriodUnit::Infinite ? text("Infinite") : QString::number(settings.stopPeriodValue));
    fieldEdited_ = false;
    applyEnablingRules();
    records().MPSetSettings();
}

void FLAlertController::selectSound(int index)
{
    if (locked() || !isRead())
        return;
    const QString name = form_.IBsoundMenu_->itemText(index);
    FLSettings& settings = *records().gSettings;
    // Choosing the current sound again neither plays it nor sends the settings.
    if (name == settings.alertSound.toString())
        return;
    // A name that the record cannot hold is refused whole, and the menu goes back to the stored
    // sound. Setting the index does not emit activated, so this does not call itself.
    if (!FixedText<512>::fits(name)) {
        beep();
        form_.IBsoundMenu_->setCurrentIndex(form_.IBsoundMenu_->findText(settings.alertSound.toString()));
        return;
    }
    settings.alertSound = name;
    playSound(name);
    records().MPSetSettings();
}

} // namespace fenlock
