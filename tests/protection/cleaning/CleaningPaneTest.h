/*
 * Gives the cleaning tests an opened pane's outline and texts, with three browsers installed
 * before each test.
 */
#pragma once

#include "protection/cleaning/FLCleaningFilterController.h"

#include "support/Browsers.h"
#include "support/panes/PaneTest.h"
#include "support/widgets/Lists.h"

namespace fenlock::test {

/// The plug-ins are those that the stand-in puts into the daemon bundle.
class CleaningPaneTest : public PaneTest<FLCleaningFilterController> {
protected:
    // Row numbers of the fully expanded outline, in display order; they shift if a browser or a
    // kind is added.
    enum Row { Cache, ICabCache, OperaCache, SafariCache, History, ICabHistory, OperaHistory, SafariHistory };

    CleaningPaneTest()
    {
        for (const char* browser : {"iCab", "Opera", "Safari"})
            installApplication(browser);
    }

    FLOutlineView& outline() { return find<FLOutlineView>(view(), "IBoutlineView_"); }
    QString shown(const QString& name) { return textOf(view(), name); }
};

} // namespace fenlock::test
