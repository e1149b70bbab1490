#pragma once

#include "kit/forms/ShownWatch.h"
#include "panes/FLTabViewController.h"
#include "platform/PropertyList.h"
#include "protection/cookies/CookieTable.h"
#include "protection/cookies/CookiesForm.h"
#include "protection/cookies/browsers/FLCookieTree.h"
#include "protection/outline/TreeOutline.h"

namespace fenlock {

/// Shows and edits the browsers' cookies. These are the user's own files, so the interface lock does not apply.
/// Every change is written at once; there is no undo.
class FLCookiesFilterController : public FLTabViewController {
    Q_OBJECT

public:
    explicit FLCookiesFilterController(PaneContext& context, QVariant browserList = resourceList("Cookies"));

    QWidget& view() override { return form_; }
    bool validateMenuAction(StandardAction action) const override;

    /// Reads the stores the first time; after that only Refresh does. Showing the pane calls it too, since the pane
    /// that a tab shows first is never selected.
    void showPane();

private:
    using Nodes = FLCookieTree::Nodes;

    void selectAll() override;

    Nodes selectedNodes() const;
    bool onlyBrowsersSelected() const;
    bool tableHasFocus() const;

    void browserRefresh();
    void revealInFinder();
    void outlineViewSelectionDidChange();
    void displayBrowserInformationForItems(const Nodes& browsers);
    void showStoreProblems(const std::vector<StoreProblem>& problems);
    void displayDomainInformationForItems(const Nodes& domains);
    void displayDomain(FLCookieTree& domain);
    void tableViewSelectionDidChange();

    // CookieEditing.cpp
    void connectEditing();
    Cookie* lastSelectedCookie() const;
    bool areApplicationsLaunched();
    void applyModification();
    void changeExpiration(qint64 seconds);
    void confirmDeletion(const ListView& list, const char* titleForOne, const char* titleForSeveral,
                         void (FLCookiesFilterController::*deletion)());
    void browserDelete();
    void domainDelete();
    void cookieDelete();
    void reloadOutline(const Nodes& selectedBrowsers, const std::function<void()>& changeTree);

    /// What the user has chosen, by what it is, so that it can be found again once the tree has been read anew.
    struct Place {
        QList<std::pair<int, std::optional<QString>>> outlineRows; ///< a browser's position, and a domain's name
        QList<int> cookieRows;
    };
    Place currentPlace() const;
    void returnTo(const Place& place);
    /// After a store that could not be written has been read again, the user is back at `place`.
    QStringList writeCookiesOfBrowsers(const Nodes& browsers, const std::optional<Place>& place = {});

    QVariant browserList_;
    QString dateFormat_;
    TreeOutline<FLCookieNode> outline_;
    CookieTable table_;
    CookiesForm form_;
    FLCookieTree* currentDomain_ = nullptr; ///< Set only while exactly one domain is selected.
    ShownWatch shown_{form_, [this] { showPane(); }};
};

} // namespace fenlock
