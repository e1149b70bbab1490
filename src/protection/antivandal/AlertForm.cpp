/*
 * Prepares the widgets of the alert pane and arranges them; it neither reads the settings nor
 * reacts to clicks. The constructor fills the period menu, sets accessible names and placeholders,
 * then takes the two radio buttons out of their group to build them into a nested layout.
 */
#include "protection/antivandal/AlertForm.h"

#include "model/records/Settings.h"

namespace fenlock {
namespace {

QString antivandal(const char* key)
{
    return text(key, "Antivandal");
}

} // namespace

AlertForm::AlertForm()
{
    // Each entry carries its PeriodUnit as a tag, by which the controller selects it, so the order
    // here is free. "Infinite" comes from the default table, as does the word that the controller
    // puts in the period field.
    IBstopPeriodMenu_->setItems({
        {antivandal("Seconds"), int(PeriodUnit::Seconds)},
        {antivandal("Minutes"), int(PeriodUnit::Minutes)},
        {antivandal("Hours"), int(PeriodUnit::Hours)},
        {antivandal("Days"), int(PeriodUnit::Days)},
        {text("Infinite"), int(PeriodUnit::Infinite)},
    });
    IBstopPeriodField_->setAccessibleName(antivandal("Stop period"));
    IBstopPeriodMenu_->setAccessibleName(antivandal("Unit"));
    IBsoundMenu_->setAccessibleName(antivandal("Sound"));
    IBsenderField_->setPlaceholderText(antivandal("firewall@example.com"));
    IBrecipientsField_->setPlaceholderText(antivandal("Addresses separated by commas"));
    IBsmtpField_->setPlaceholderText(antivandal("smtp.example.com"));

    // Fetched by tag so that each button can be laid out alone. The hidden group still keeps the
    // choice, which the controller reads with selectedTag().
    QAbstractButton* stop = IBmatrix_->cellWithTag(StopAttacker);
    QAbstractButton* show = IBmatrix_->cellWithTag(ShowAlert);
    // Its buttons stand beside what they choose.
    IBmatrix_->hide();
    // The indented widgets are those that the controller enables only together with the choice
    // above them: three boxes with the alert, three fields with the mail.
    Column{
        IBnotRead_,
        Group{antivandal("When an attack is detected"),
              Column{
                  Row{stop, Width(56, IBstopPeriodField_), IBstopPeriodMenu_, Stretch{}},
                  show,
                  Indent{Column{IBdialogFrontCheck_, IBadminCheck_, IBspeakCheck_}},
              }},
        Group{antivandal("Also"),
              Column{
                  Row{IBsoundCheck_, IBsoundMenu_, Stretch{}},
                  IBemailCheck_,
                  Indent{Form{
                      Field{antivandal("From:"), IBsenderField_},
                      Field{antivandal("To:"), IBrecipientsField_},
                      Field{antivandal("Mail server:"), IBsmtpField_},
                  }},
              }},
        Stretch{},
    }
        .attachTo(this);
}

} // namespace fenlock
