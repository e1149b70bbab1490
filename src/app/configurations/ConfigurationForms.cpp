/*
 * Lays out the dialog that lists the configurations and the sheet that asks for a name.
 * FLConfigurationController fills in the texts and connects the buttons.
 */
#include "app/configurations/ConfigurationForms.h"

#include "app/configurations/ConfigurationNames.h"
#include "kit/forms/FormattedField.h"

namespace fenlock {

ConfigurationForm::ConfigurationForm() : Dialog(text("Configurations", "Configuration"))
{
    // A name is free text. With automatic format detection, a name such as "<b>Home</b>" would be
    // drawn as markup instead of as typed.
    IBname_->setTextFormat(Qt::PlainText);
    accessible(IBarray_, text("Configurations", "Configuration"));
    IBarray_->setMinimumSize(360, 200);
    // Done must not become the default button by taking the focus, so that Return keeps meaning
    // Make Active.
    IBdone_->setAutoDefault(false);
    IBselect_->setDefault(true);
    Column{
        Form{Field{text("Active configuration:", "Configuration"), IBname_}},
        Note{text("The active configuration holds the firewall's rules and the settings of the protection in force. "
                  "Make another one active to switch all of them at once.",
                  "Configuration")},
        Grow{Row{Grow{IBarray_}, Column{IBduplicate_, IBrename_, IBremove_, Stretch{}}}},
        Row{Stretch{}, IBdone_, IBselect_},
    }
        .attachTo(this);
}

ConfigurationNameForm::ConfigurationNameForm(const QString& title) : EditorDialog(title)
{
    IBlabel_->setTextFormat(Qt::PlainText);
    IBlabel_->setWordWrap(true);
    IBname_->setMinimumWidth(320);
    accessible(IBname_, text("Name", "Configuration"));
    // The same limit to which duplicateProposal cuts its proposal.
    setFormatter(IBname_, TFLimitedStringFormatter(longestTypedName));
    Column{IBlabel_, IBname_, buttonRow()}.attachTo(this);
}

} // namespace fenlock
