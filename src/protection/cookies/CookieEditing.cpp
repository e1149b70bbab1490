#include "protection/cookies/FLCookiesFilterController.h"

#include "kit/prompts/Alert.h"
#include "platform/DateFormat.h"
#include "protection/cookies/browsers/CookieEdits.h"
#include "protection/cookies/browsers/LastDeletion.h"

#include <chrono>

namespace fenlock {
namespace {

struct ExpirationStep {
    const char* shortenTitle;
    const char* extendTitle;
    std::chrono::seconds length;
};

constexpr ExpirationStep expirationSteps[] = {
    {"Shorten by an Hour", "Extend by an Hour", std::chrono::hours(1)},
    {"Shorten by a Day", "Extend by a Day", std::chrono::days(1)},
    {"Shorten by a Week", "Extend by a Week", std::chrono::days(7)},
    {"Shorten by a Month", "Extend by a Month", std::chrono::days(30)},
    {"Shorten by a Year", "Extend by a Year", std::chrono::days(365)},
};

QString runningBrowsersMessage(const QStringList& names)
{
    if (names.size() == 1)
        return text("Modifications browser", "Filters") + "- " + names.first();
    return text("Modifications browsers", "Filters") + "- " + names.join("\n- ") + '\n';
}

} // namespace

void FLCookiesFilterController::connectEditing()
{
    using Self = FLCookiesFilterController;
    connect(form_.IBcookieApplyButton_, &QPushButton::clicked, this, &Self::applyModification);
    connect(form_.IBbrowserDeleteButton_, &QPushButton::clicked, this, [this] {
        confirmDeletion(*form_.IBoutlineView_, "Do you really want to delete all the cookies of this browser?",
                        "Do you really want to delete all the cookies of these browsers?", &Self::browserDelete);
    });
    for (QPushButton* button : {form_.IBdomainDeleteButton_, form_.IBdomainsDeleteButton_}) {
        connect(button, &QPushButton::clicked, this, [this] {
            confirmDeletion(*form_.IBoutlineView_, "Do you really want to delete all the cookies of this domain?",
                            "Do you really want to delete all the cookies of these domains?", &Self::domainDelete);
        });
    }
    connect(form_.IBcookieDeleteButton_, &QPushButton::clicked, this, [this] {
        confirmDeletion(*form_.IBarray_, "Do you really want to delete this cookie?",
                        "Do you really want to delete these cookies?", &Self::cookieDelete);
    });

    auto* menu = new QMenu(form_.IBexpirationLabel_);
    for (const ExpirationStep& step : expirationSteps) {
        const qint64 seconds = step.length.count();
        const auto shortenExpiration = [this, seconds] { changeExpiration(-seconds); };
        addCommand(menu, text(step.shortenTitle, "Filters"), shortenExpiration, [this, seconds] {
            const Cookie* cookie = lastSelectedCookie();
            return cookie && canShorten(*cookie, seconds);
        });
    }
    menu->addSeparator();
    for (const ExpirationStep& step : expirationSteps) {
        const auto extendExpiration = [this, seconds = step.length.count()] { changeExpiration(seconds); };
        addCommand(menu, text(step.extendTitle, "Filters"), extendExpiration);
    }
    form_.IBexpirationLabel_->setMenu(menu);
}

Cookie* FLCookiesFilterController::lastSelectedCookie() const
{
    const QList<int> rows = form_.IBarray_->selectedRows();
    if (!currentDomain_ || rows.isEmpty())
        return nullptr;
    const int current = form_.IBarray_->currentIndex().row();
    return &currentDomain_->nodeData().domain().cookies.at(size_t(rows.contains(current) ? current : rows.last()));
}

/// A running browser would write its own cookies over ours. True, after telling the user, when one concerned runs.
bool FLCookiesFilterController::areApplicationsLaunched()
{
    Nodes running = browsersOf(selectedNodes());
    std::erase_if(running, [](const FLCookieTree* node) { return !isApplicationRunning(*node->nodeData().browser); });
    if (running.empty())
        return false;
    refuse(&form_, text("The operation can't be performed currently.", "Filters"),
           runningBrowsersMessage(namesOf(running)));
    return true;
}

void FLCookiesFilterController::applyModification()
{
    Cookie* cookie = lastSelectedCookie();
    if (!cookie || areApplicationsLaunched())
        return;
    const Place place = currentPlace();

    // A date format may leave out the seconds or the century, so only a date that was changed is read back.
    const QString date = form_.IBexpiration_->text();
    const CookieFields fields{
        .name = form_.IBname_->text(),
        .value = form_.IBvalue_->text(),
        .path = form_.IBpath_->text(),
        .expires = date == table_.expirationText(*cookie) ? std::nullopt : parseDate(date, dateFormat_),
        .secure = form_.IBsecure_->isChecked(),
    };
    if (!applyFields(*cookie, fields, currentDomain_->nodeData().browser->store.format()))
        return refuse(&form_, text("The cookie was not changed.", "Filters"), text("Unstorable text", "Filters"));
    table_.refresh();
    tableViewSelectionDidChange();
    if (!writeCookiesOfBrowsers({currentDomain_->nodeParent()}, place).isEmpty() || !lastSelectedCookie())
        return;
    // The cookie shows what is stored again, and the fields what the user typed, to be applied once that can be.
    form_.IBname_->setText(fields.name);
    form_.IBvalue_->setText(fields.value);
    form_.IBpath_->setText(fields.path);
    form_.IBexpiration_->setText(date);
    form_.IBsecure_->setChecked(fields.secure);
}

void FLCookiesFilterController::changeExpiration(qint64 seconds)
{
    Cookie* cookie = lastSelectedCookie();
    if (areApplicationsLaunched() || !cookie || !cookie->expires)
        return;
    cookie->expires = clampedExpiry(*cookie->expires + seconds);
    form_.IBexpiration_->setText(table_.expirationText(*cookie));
    table_.refresh();
    writeCookiesOfBrowsers({currentDomain_->nodeParent()});
}

void FLCookiesFilterController::confirmDeletion(const ListView& list, const char* titleForOne,
                                                const char* titleForSeveral,
                                                void (FLCookiesFilterController::*deletion)())
{
    if (areApplicationsLaunched())
        return;
    const QString title = text(list.numberOfSelectedRows() == 1 ? titleForOne : titleForSeveral, "Filters");
    confirm(&form_, irreversible(title, text("Delete")), [this, deletion] {
        if (!areApplicationsLaunched()) // One may have been started while the question stood.
            std::invoke(deletion, this);
    });
}

void FLCookiesFilterController::browserDelete()
{
    const Nodes browsers = selectedNodes();
    reloadOutline(browsers, [&] {
        for (FLCookieTree* browser : browsers)
            removeDomains(*browser, browser->children());
    });
    for (const QString& name : writeCookiesOfBrowsers(browsers))
        recordDeletion(defaults(), name);
    outlineViewSelectionDidChange();
}

void FLCookiesFilterController::domainDelete()
{
    const Place place = currentPlace();
    const Nodes domains = selectedNodes();
    const Nodes browsers = browsersOf(domains);
    reloadOutline({browsers.back()}, [&] {
        for (FLCookieTree* browser : browsers)
            removeDomains(*browser, domains);
    });
    writeCookiesOfBrowsers(browsers, place);
}

void FLCookiesFilterController::cookieDelete()
{
    const QList<int> rows = form_.IBarray_->selectedRows();
    if (rows.size() == table_.numberOfRows())
        return domainDelete();
    const Place place = currentPlace();
    form_.IBarray_->deselectAll();
    removeCookies(currentDomain_->nodeData().domain(), rows);
    table_.reloadData();
    writeCookiesOfBrowsers({currentDomain_->nodeParent()}, place);
}

/// Nothing is selected, and so nothing refers to a node, while the tree changes. Browsers keep their positions.
void FLCookiesFilterController::reloadOutline(const Nodes& selectedBrowsers, const std::function<void()>& changeTree)
{
    QList<ItemPath> selection;
    for (const FLCookieTree* browser : selectedBrowsers)
        selection += ItemPath{outline_.tree()->indexOfChild(browser).value()};
    form_.IBoutlineView_->deselectAll();
    changeTree();
    outline_.reloadData();
    form_.IBoutlineView_->selectPaths(selection);
}

FLCookiesFilterController::Place FLCookiesFilterController::currentPlace() const
{
    Place place;
    for (const FLCookieTree* node : selectedNodes()) {
        const FLCookieTree* browser = node->nodeData().isLeaf() ? node->nodeParent() : node;
        const int position = outline_.tree()->indexOfChild(browser).value();
        place.outlineRows.push_back(
            {position, node->nodeData().isLeaf() ? std::optional(node->nodeData().name()) : std::nullopt});
    }
    if (currentDomain_)
        place.cookieRows = form_.IBarray_->selectedRows();
    return place;
}

/// A domain that is no longer there leaves its browser chosen.
void FLCookiesFilterController::returnTo(const Place& place)
{
    QList<ItemPath> paths;
    for (const auto& [position, domain] : place.outlineRows) {
        if (position >= outline_.tree()->numberOfChildren())
            continue;
        ItemPath path{position};
        if (domain) {
            const Nodes domains = outline_.tree()->childAtIndex(position).children();
            const auto found =
                std::ranges::find(domains, *domain, [](const FLCookieTree* node) { return node->nodeData().name(); });
            if (found != domains.end()) {
                form_.IBoutlineView_->expandItem(path);
                path += int(found - domains.begin());
            }
        }
        if (!paths.contains(path))
            paths += path;
    }
    form_.IBoutlineView_->selectPaths(paths);
    if (currentDomain_ && !place.cookieRows.isEmpty())
        form_.IBarray_->selectRows(place.cookieRows);
}

/// Returns the names of those that were written. The others are read again, which replaces their nodes.
QStringList FLCookiesFilterController::writeCookiesOfBrowsers(const Nodes& browsers, const std::optional<Place>& place)
{
    QStringList written;
    QStringList reasons;
    CookieBrowsers failed;
    for (const FLCookieTree* node : browsers) {
        const auto& browser = node->nodeData().browser;
        if (const Result<> result = browser->store.write(browser->array)) {
            written += browser->name;
        } else {
            reasons += browser->name + ": " + result.error().message;
            failed.push_back(browser);
        }
    }
    if (failed.empty())
        return written;

    const Place shown = place.value_or(currentPlace());
    reloadOutline({}, [&] {
        for (const auto& browser : failed)
            browser->read();
        replaceBrowserNodeWithBrowsers(*outline_.tree(), failed);
    });
    returnTo(shown);
    refuse(&form_, text("The cookies could not be saved.", "Filters"),
           formatText(text("Cookies read again", "Filters"), reasons.join('\n')));
    return written;
}

} // namespace fenlock
