/*
 * Opens the sample preferences and passes their window to the screenshot helper under the name
 * "kit-preferences".
 */
#include "Samples.h"
#include "platform/UserDefaults.h"
#include "support/widgets/Screenshot.h"

#include <gtest/gtest.h>

namespace fenlock::test {

TEST(Screenshots, Preferences)
{
    UserDefaults defaults;
    SamplePreferences preferences(defaults);
    preferences.showPanel();
    screenshot(*preferences.window(), "kit-preferences");
}

} // namespace fenlock::test
