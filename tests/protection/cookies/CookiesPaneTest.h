#pragma once

#include "protection/cookies/FLCookiesFilterController.h"

#include "support/Browsers.h"
#include "support/panes/PaneTest.h"
#include "support/widgets/Lists.h"

#include <QFileInfo>

namespace fenlock::test {

/// The browsers have names of their own, so that no process of this machine counts as one of them.
class CookiesPaneTest : public PaneTest<FLCookiesFilterController> {
protected:
    /// Returns the path of the store, which is `file` in the home folder, by default "<name>/store".
    QString addBrowser(const QString& name, const QString& nickname, const QByteArray& content, QString file = {})
    {
        if (file.isEmpty())
            file = name + "/store";
        browserList_ +=
            QVariantMap{{"BROWSER_NAME", name}, {"BROWSER_NICKNAME", nickname}, {"BROWSER_COOKIE_PATH", "~/" + file}};
        const CookieStore store(*TACookiesFactory::format(nickname), homePath(file));
        return putFile(store.path(), content);
    }

    /// Starts the pane, which reads the stores as it first shows, and expands every browser.
    void start()
    {
        open(browserList_);
        outline().expandAll();
    }

    FLOutlineView& outline() { return find<FLOutlineView>(view(), "IBoutlineView_"); }
    FLTableView& table() { return find<FLTableView>(view(), "IBarray_"); }
    QStringList rows() { return columnTexts(outline(), "Name"); }
    QString shown(const QString& name) { return textOf(view(), name); }

    /// The reasons that the browser page gives, as they read; none while it gives none.
    QString problems()
    {
        if (!find(view(), "IBbrowserProblemBox_").isVisible())
            return {};
        return shown("IBbrowserProblemDetails_").remove(u'\u200b').remove(u'\u2060').replace(u'\u00a0', u' ');
    }

private:
    QVariantList browserList_;
};

} // namespace fenlock::test
