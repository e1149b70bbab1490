/*
 * Lays out the dialog: a note, the list of sets, the choice between allow and deny with its
 * picture, and the buttons.
 */
#include "firewall/rulesets/RuleSetsForm.h"

namespace fenlock {

RuleSetsForm::RuleSetsForm() : EditorDialog(text("Add Rule Sets", "Firewall"))
{
    // Relabels the confirming button inherited from the dialog, as pressing it inserts rules.
    IBok_->setText(text("Add", "Firewall"));
    IBarray_->setMinimumSize(420, 280);
    // The picture and the choice have no visible caption of their own, so each gets a name for
    // assistive tools.
    IBstatus_->setAccessibleName(text("The rules of the sets", "Firewall"));
    IBstatusImage_->setAccessibleName(text("Action", "Firewall"));
    Column{
        Note{text("Choose one or more sets. Their rules are inserted after the selected rules, or at the end of the "
                  "list.",
                  "Firewall")},
        Grow{accessible(IBarray_, text("Rule sets", "Firewall"))},
        Row{text("The rules of the sets:", "Firewall"), IBstatus_, Stretch{}, IBstatusImage_},
        buttonRow(),
    }
        .attachTo(this);
}

} // namespace fenlock
