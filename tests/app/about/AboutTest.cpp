/*
 * Checks that a click on the version in the About box switches it to the build number and back,
 * that Ctrl+W closes the box, and takes a picture of it.
 */
#include "app/about/FLAboutController.h"

#include "support/widgets/Driving.h"
#include "support/widgets/Prompts.h"
#include "support/widgets/Screenshot.h"

namespace fenlock {
namespace {

using namespace test;

TEST(AboutBox, AClickOnTheVersionShowsTheBuild)
{
    FLAboutController about("3.0.1", "412");
    Prompts prompts;
    prompts.handle("About Fenlock Q3", [](QDialog& window) {
        EXPECT_EQ(textOf(window, "IBversion_"), "Version 3.0.1");
        click(window, "IBversion_");
        EXPECT_EQ(textOf(window, "IBversion_"), "Build 412");
        click(window, "IBversion_");
        EXPECT_EQ(textOf(window, "IBversion_"), "Version 3.0.1");
        clickButton(window, "Close");
    });
    about.showWindow(nullptr);
    prompts.wait();
    // The second showing is closed by the key instead of the button.
    prompts.handle("About Fenlock Q3", [](QDialog& window) { press(window, "Ctrl+W"); });
    about.showWindow(nullptr);
    prompts.wait();

    // With no build to show, the alternate title repeats the version, so a click changes nothing.
    EXPECT_EQ(versionTitles("3.0.1", "").alternateTitle, "Version 3.0.1") << "without a build";
}

TEST(Screenshots, AboutBox)
{
    FLAboutController about("3.0.0", "412");
    screenshot(about.window(), "about");
}

} // namespace
} // namespace fenlock
