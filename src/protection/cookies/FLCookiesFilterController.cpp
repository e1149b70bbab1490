#include "protection/cookies/FLCookiesFilterController.h"

#include "kit/forms/Beep.h"
#include "kit/forms/BreakableText.h"
#include "platform/DateFormat.h"
#include "platform/Desktop.h"
#include "protection/cookies/browsers/LastDeletion.h"

#include <algorithm>

namespace fenlock {
namespace {

bool isDomain(const FLCookieTree* node)
{
    return node->nodeData().isLeaf();
}

void showText(QLineEdit* field, const QString& content)
{
    field->setText(content);
    field->setCursorPosition(0);
}

} // namespace

FLCookiesFilterController::FLCookiesFilterController(PaneContext& context, QVariant browserList)
    : FLTabViewController(context),
      browserList_(std::move(browserList)),
      dateFormat_(dateAndTimeFormat(defaults(), "Cookies Date Format")),
      outline_({.identifier = "Name", .title = text("Browsers", "Filters")}),
      table_(dateFormat_)
{
    using Self = FLCookiesFilterController;
    form_.IBoutlineView_->setOutlineModel(&outline_);
    form_.IBarray_->setTableModel(&table_);
    connect(form_.IBoutlineView_, &ListView::selectionDidChange, this, &Self::outlineViewSelectionDidChange);
    connect(form_.IBarray_, &ListView::selectionDidChange, this, &Self::tableViewSelectionDidChange);
    connect(form_.IBbrowserRefreshButton_, &QPushButton::clicked, this, &Self::browserRefresh);

    QMenu* menu = form_.IBoutlineView_->newMenu();
    const auto applies = std::bind_front(&Self::onlyBrowsersSelected, this);
    addCommand(menu, text("Refresh", "Filters"), std::bind_front(&Self::browserRefresh, this), applies);
    addCommand(menu, text("Show in File Manager", "Filters"), std::bind_front(&Self::revealInFinder, this), applies);
    connectEditing();
}

void FLCookiesFilterController::showPane()
{
    if (!outline_.tree() && browserList_.typeId() == QMetaType::QVariantList)
        outline_.setTree(buildTreeWithBrowsers(readBrowsers(browserList_.toList())));
}

bool FLCookiesFilterController::validateMenuAction(StandardAction action) const
{
    return action == StandardAction::SelectAll && (tableHasFocus() || outline_.numberOfChildren({}) > 0);
}

void FLCookiesFilterController::selectAll()
{
    if (tableHasFocus())
        form_.IBarray_->selectAll();
    else
        form_.IBoutlineView_->selectAll();
}

bool FLCookiesFilterController::tableHasFocus() const
{
    return currentDomain_ && form_.focusWidget() == form_.IBarray_;
}

FLCookieTree::Nodes FLCookiesFilterController::selectedNodes() const
{
    return outline_.nodesAt(form_.IBoutlineView_->selectedPaths());
}

bool FLCookiesFilterController::onlyBrowsersSelected() const
{
    const Nodes nodes = selectedNodes();
    return !nodes.empty() && std::ranges::none_of(nodes, isDomain);
}

void FLCookiesFilterController::browserRefresh()
{
    CookieBrowsers browsers;
    for (const QString& name : namesOf(selectedNodes())) {
        if (auto browser = readBrowser(browserList_.toList(), name))
            browsers.push_back(std::move(browser));
    }
    reloadOutline(selectedNodes(), [&] { replaceBrowserNodeWithBrowsers(*outline_.tree(), browsers); });
}

void FLCookiesFilterController::revealInFinder()
{
    for (const QString& name : namesOf(selectedNodes())) {
        const auto application = findApplication(name);
        const QString program = application ? application->executablePath() : QString();
        if (program.isEmpty() || !revealFile(program))
            beep();
    }
}

void FLCookiesFilterController::outlineViewSelectionDidChange()
{
    currentDomain_ = nullptr;
    table_.setDomain(nullptr);

    const Nodes nodes = selectedNodes();
    const qsizetype domains = std::ranges::count_if(nodes, isDomain);
    if (nodes.empty())
        form_.IBrightView_->setCurrentWidget(form_.IBnoSelectionView_);
    else if (domains == 0)
        displayBrowserInformationForItems(nodes);
    else if (domains != std::ssize(nodes))
        form_.IBrightView_->setCurrentWidget(form_.IBmultipleTypeView_);
    else if (domains > 1)
        displayDomainInformationForItems(nodes);
    else
        displayDomain(*nodes.front());
}

void FLCookiesFilterController::displayBrowserInformationForItems(const Nodes& browsers)
{
    const QStringList names = namesOf(browsers);
    const CookieCounts counts = countCookies(browsers);
    showBrowserIcons(*form_.IBbrowserIcon_, names);
    form_.IBbrowserName_->setText(browsersTitle(names));
    form_.IBdomainCount_->setText(QString::number(counts.domains));
    form_.IBcookieCount_->setText(QString::number(counts.cookies));
    form_.IBbrowserLastDeleteLabel_->setText(
        text(names.size() == 1 ? "Last delete" : "Last delete for all", "Filters"));
    form_.IBbrowserLastDelete_->setText(dateOrNever(lastDeletion(defaults(), names), dateFormat_));
    form_.IBbrowserDeleteButton_->setEnabled(counts.domains != 0);
    showStoreProblems(storeProblems(browsers));
    form_.IBrightView_->setCurrentWidget(form_.IBbrowserView_);
}

/// A store that cannot be read shows as a browser without cookies, and one that cannot be written as one whose cookies
/// can be changed, so the pane says why.
void FLCookiesFilterController::showStoreProblems(const std::vector<StoreProblem>& problems)
{
    const auto unreadable = std::ranges::count_if(problems, &StoreProblem::unreadable);
    const bool one = problems.size() == 1;
    const char* headline =
        unreadable == 0
            ? (one ? "A cookie file cannot be written. Its cookies are shown, but a change to them cannot be saved."
                   : "Cookie files cannot be written. Their cookies are shown, but changes to them cannot be saved.")
        : unreadable == std::ssize(problems)
            ? (one ? "A cookie file cannot be read. Its cookies are not shown, and the file is left as it is."
                   : "Cookie files cannot be read. Their cookies are not shown, and the files are left as they are.")
            : "Cookie files cannot be read or written. The cookies of a file that cannot be read are not shown, a "
              "change to those of a file that cannot be written cannot be saved, and the files are left as they are.";
    QStringList lines;
    for (const StoreProblem& problem : problems) {
        const QString message = QString(problem.message).replace(problem.path, breakablePath(problem.path));
        lines += one ? message : problem.browser + ": " + message;
    }
    form_.IBbrowserProblemBox_->setVisible(!problems.empty());
    form_.IBbrowserProblem_->setText(text(headline, "Filters"));
    form_.IBbrowserProblemDetails_->setText(lines.join('\n'));
}

void FLCookiesFilterController::displayDomainInformationForItems(const Nodes& domains)
{
    const CookieCounts counts = countCookies(domains);
    form_.IBdomainDomainCount_->setText(formatText(text("%d Domains", "Filters"), counts.domains));
    form_.IBdomainCookieCount_->setText(QString::number(counts.cookies));
    form_.IBrightView_->setCurrentWidget(form_.IBmultipleDomainView_);
}

void FLCookiesFilterController::displayDomain(FLCookieTree& domain)
{
    if (form_.IBrightView_->currentWidget() != form_.IBdomainView_)
        form_.measureBox();
    form_.IBrightView_->setCurrentWidget(form_.IBdomainView_);
    currentDomain_ = &domain;
    table_.setDomain(&domain.nodeData().domain());
    form_.IBarray_->selectRows({0});
    tableViewSelectionDidChange(); // A domain may have no cookie to select.
}

void FLCookiesFilterController::tableViewSelectionDidChange()
{
    const int selected = form_.IBarray_->numberOfSelectedRows();
    const Cookie* cookie = selected == 1 ? lastSelectedCookie() : nullptr;
    form_.IBcookieDeleteButton_->setEnabled(selected > 0);
    form_.IBexpirationLabel_->setEnabled(selected > 0);
    for (QWidget* control :
         QWidgetList{form_.IBname_, form_.IBvalue_, form_.IBpath_, form_.IBexpiration_, form_.IBcookieApplyButton_})
        control->setEnabled(cookie);

    const QString none = text("N/A", "Filters");
    showText(form_.IBname_, cookie ? cookie->name.value_or(QString()) : none);
    showText(form_.IBvalue_, cookie ? cookie->value.value_or(QString()) : none);
    showText(form_.IBpath_, cookie ? cookie->effectivePath() : none);
    showText(form_.IBexpiration_, cookie ? table_.expirationText(*cookie) : none);
    form_.IBsecure_->setChecked(cookie && cookie->secure);
    // An edit that the store would not keep is not offered.
    form_.IBsecure_->setEnabled(cookie && currentDomain_->nodeData().browser->store.format().storesSecure);
}

} // namespace fenlock
