/*
 * Keeps the wording of one notice in a single function, shown as a sheet on the window passed in.
 */
#include "protection/filters/shared/ConfigurationSwitched.h"

#include "kit/prompts/Alert.h"
#include "platform/Text.h"

namespace fenlock {

void informConfigurationSwitched(QWidget* window)
{
    showSheet(window, {text("The active configuration was switched during the edition."),
                       text("Your modifications have not been taken into account.")});
}

} // namespace fenlock
