/*
 * Sets up the table that the log views share and builds their row of check boxes, where the
 * stretch parts the record classes from the host name and packet detail switches.
 */
#include "firewall/log/LogViewForm.h"

namespace fenlock {

LogViewForm::LogViewForm()
{
    IBarray_->setAccessibleName(text("Firewall log", "Firewall"));
    IBarray_->setDrawingRowsAlternated(true);
    IBarray_->setEmptyHint(text("No records", "Firewall"));
}

LayoutItem LogViewForm::displayRow() const
{
    return Row{text("Show:", "Firewall"), IBdisplayGeneral_, IBdisplayFirewall_,
               IBdisplayNetworking_,      Stretch{},         IBdisplayName_,
               IBdisplayAdvanced_};
}

} // namespace fenlock
