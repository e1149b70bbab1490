#include "protection/cookies/browsers/CookieBrowser.h"

#include "platform/Desktop.h"
#include "platform/Folders.h"
#include "platform/Paths.h"
#include "platform/Processes.h"

#include <QFileInfo>

#include <algorithm>

namespace fenlock {
namespace {

const QString nameKey = "BROWSER_NAME";
const QString findPrefix = "$FIND ";

QString absolutePath(const QString& path)
{
    return QFileInfo(withHomeFolder(path)).absoluteFilePath();
}

std::shared_ptr<CookieBrowser> readEntry(const QVariantMap& entry)
{
    const CookieFormat* format = TACookiesFactory::format(entry["BROWSER_NICKNAME"].toString());
    const std::optional<QString> path = interpretCookiesPath(entry["BROWSER_COOKIE_PATH"].toString());
    if (!format || !path)
        return {};
    auto browser = std::make_shared<CookieBrowser>(CookieBrowser{.name = entry[nameKey].toString(),
                                                                 .programs = entry["BROWSER_PROGRAMS"].toStringList(),
                                                                 .store{*format, *path}});
    return browser->read() || findApplication(browser->name) ? browser : nullptr;
}

} // namespace

bool CookieBrowser::read()
{
    std::optional<CookieModel> model = store.read();
    const bool found = model.has_value();
    array = std::move(model).value_or(CookieModel());
    sortDomains(array);
    return found;
}

std::optional<QString> interpretCookiesPath(const QString& path)
{
    if (path.isEmpty() || path == findPrefix)
        return {};
    if (!path.startsWith(findPrefix))
        return absolutePath(path);
    const std::optional<QString> profile = firstSubfolder(absolutePath(path.mid(findPrefix.size())));
    return profile ? std::optional(*profile + "/cookies.txt") : std::nullopt;
}

CookieBrowsers readBrowsers(const QVariantList& browserList)
{
    CookieBrowsers browsers;
    for (const QVariant& entry : browserList) {
        if (auto browser = readEntry(entry.toMap()))
            browsers.push_back(std::move(browser));
    }
    return browsers;
}

std::shared_ptr<CookieBrowser> readBrowser(const QVariantList& browserList, const QString& name)
{
    for (const QVariant& entry : browserList) {
        if (entry.toMap().value(nameKey) == name)
            return readEntry(entry.toMap());
    }
    return {};
}

bool isApplicationRunning(const CookieBrowser& browser)
{
    QStringList names = browser.programs + QStringList{browser.name};
    if (const auto application = findApplication(browser.name))
        names += QFileInfo(application->executablePath()).fileName();
    return std::ranges::any_of(runningProcesses(), [&](const ProcessInfo& process) {
        return !process.name.isEmpty() && names.contains(process.name, Qt::CaseInsensitive);
    });
}

} // namespace fenlock
