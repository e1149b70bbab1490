#include "app/preferences/FLPreferencesController.h"

#include "support/panes/DaemonTest.h"
#include "support/panes/RecordingNavigator.h"
#include "support/widgets/Screenshot.h"

namespace fenlock {
namespace {

using namespace test;

class Screenshots : public DaemonTest {
protected:
    Screenshots() : DaemonTest(Standin::Content::Demo) {}

    RecordingNavigator navigator;
    PaneContext context{navigator};
};

TEST_F(Screenshots, Preferences)
{
    context.load();
    const QStringList names{"interface", "modem", "log", "traffic", "whois"};
    for (int panel = 0; panel < names.size(); ++panel) {
        context.defaults.setValue("Last Preference Panel Index", panel);
        FLPreferencesController preferences(context);
        preferences.showPanel();
        screenshot(*preferences.window(), "preferences-" + names[panel]);
    }
}

TEST_F(Screenshots, PreferencesNeverRead)
{
    standin.kill();
    context.load();
    const QStringList names{"log", "traffic"};
    for (int panel = 0; panel < names.size(); ++panel) {
        // The names start at the third panel of the full list above, so log is 0 + 2 and traffic
        // is 1 + 2.
        context.defaults.setValue("Last Preference Panel Index", panel + 2);
        FLPreferencesController preferences(context);
        preferences.showPanel();
        screenshot(*preferences.window(), "preferences-" + names[panel] + "-never-read");
    }
}

} // namespace
} // namespace fenlock
