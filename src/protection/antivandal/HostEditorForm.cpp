/*
 * Builds the window in which a host is typed, for either list. The kind of list changes just the
 * title and the label of the period; fields and layout are the same. Filling the fields, reacting
 * to them and checking them is left to HostEditorController.
 */
#include "protection/antivandal/HostEditorForm.h"

#include "model/records/Settings.h"

namespace fenlock {

HostEditorForm::HostEditorForm(HostListKind kind)
    : EditorDialog(kind == HostListKind::StopList ? text("Blocked Host", "Antivandal")
                                                  : text("Trusted Host", "Antivandal"))
{
    // Each tag is the number of a PeriodUnit. The controller selects items by these tags and casts
    // the chosen one back, so they must stay equal to the enum's values.
    IBperiodMenu_->setItems({
        {text("Seconds", "Antivandal"), int(PeriodUnit::Seconds)},
        {text("Minutes", "Antivandal"), int(PeriodUnit::Minutes)},
        {text("Hours", "Antivandal"), int(PeriodUnit::Hours)},
        {text("Days", "Antivandal"), int(PeriodUnit::Days)},
        {text("Infinite"), int(PeriodUnit::Infinite)},
    });
    IBaddress_->setPlaceholderText(text("An address such as 10.0.0.* or a host name", "Antivandal"));
    IBdnrButton_->setToolTip(text("Shows the host's name in place of its address, or its address again", "Antivandal"));
    IBperiodMenu_->setAccessibleName(text("Unit", "Antivandal"));
    IBcomment_->setAccessibleName(text("Comment", "Antivandal"));
    IBcomment_->setMinimumHeight(96);

    Column{
        Form{
            Field{text("Host:", "Antivandal"), Row{Grow{IBaddress_}, IBdnrButton_}},
            Field{kind == HostListKind::StopList ? text("Blocked for:", "Antivandal")
                                                 : text("Trusted for:", "Antivandal"),
                  Row{Width(64, IBperiodField_), IBperiodMenu_, Stretch{}}},
            Field{text("Comment:", "Antivandal"), IBcomment_},
        },
        buttonRow(),
    }
        .attachTo(this);
    setMinimumWidth(440);
}

} // namespace fenlock
