/*
 * Provides simple preference panels, and a controller for them, to the preferences tests. The
 * panels write their hook calls into one list that the controller holds, so a test can compare the
 * order of calls across panels.
 */
#pragma once

#include "kit/forms/Layout.h"
#include "kit/preferences/TAPreferencesController.h"

#include <QCheckBox>

namespace fenlock::test {

/// A panel with some check boxes, which notes the hooks that are called.
struct SamplePanel : TAPreferencePanelController {
    SamplePanel(int number, QStringList& calls) : number(number), calls(calls) {}

    QWidget* loadForm() override
    {
        std::vector<LayoutItem> items;
        // Panel 0 gets one box and panel 2 gets three, so later panels are taller, which the tests
        // of the window's height rely on.
        for (int box = 0; box <= number; ++box)
            items.emplace_back(new QCheckBox(QString("Option %1").arg(box + 1)));
        items.push_back(
            Note{"These options take effect at once. There is no need to close the window, or to restart."});
        return Column(items).toWidget(WindowMargins);
    }

    void initPreferencePanel() override { calls << QString("init %1").arg(number); }
    void savePreferencePanel() override { calls << QString("save %1").arg(number); }

    int number;
    // Refers to the controller's list, which the panels share.
    QStringList& calls;
};

struct SamplePreferences : TAPreferencesController {
    explicit SamplePreferences(UserDefaults& defaults, int panels = 3) : TAPreferencesController(defaults, {430, 71})
    {
        for (int number = 0; number < panels; ++number)
            addPanelController(std::make_unique<SamplePanel>(number, calls));
    }

    QStringList panelNames() const override { return names; }

    // A test may shorten this list before it shows a panel.
    QStringList names{"First", "Second", "Third"};
    QStringList calls;
};

} // namespace fenlock::test
