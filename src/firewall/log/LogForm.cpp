/*
 * Stacks the display check boxes, the table, which takes the spare height, and the buttons.
 */
#include "firewall/log/LogForm.h"

namespace fenlock {

LogForm::LogForm()
{
    Column{
        Panel{IBdisplayBox_, displayRow()},
        Grow{IBarray_},
        Panel{IBbuttonBox_, Row{IBplayPauseButton_, Stretch{}, IBexportButton_, IBclearButton_}},
    }
        .attachTo(this);
}

} // namespace fenlock
