#pragma once

#include "protection/cookies/formats/CookieStore.h"

#include <QVariant>

#include <memory>

// The browser list (resources/lists/Cookies.plist) is an array of dictionaries:
//
//     BROWSER_NAME         as shown, and as its desktop entry has it
//     BROWSER_NICKNAME     the format of its store
//     BROWSER_COOKIE_PATH  see interpretCookiesPath
//     BROWSER_PROGRAMS     optional: further command names under which it runs

namespace fenlock {

/// A browser with its cookies. Everything that shows or edits them shares the one object.
struct CookieBrowser {
    QString name;
    QStringList programs;
    CookieStore store;
    CookieModel array;

    /// Reads the store anew, with the domains sorted. False, leaving no cookies, when it gives none.
    bool read();
};

using CookieBrowsers = std::vector<std::shared_ptr<CookieBrowser>>;

/// An absolute path: "~" is the home folder, and "$FIND <folder>" is "cookies.txt" in the folder's first subfolder.
std::optional<QString> interpretCookiesPath(const QString& path);

/// The browsers of the list that have a store or are installed.
CookieBrowsers readBrowsers(const QVariantList& browserList);

/// The first entry of that name; null when `readBrowsers` would leave it out.
std::shared_ptr<CookieBrowser> readBrowser(const QVariantList& browserList, const QString& name);

/// Whether a process bears the browser's name, or that of a program which starts it.
bool isApplicationRunning(const CookieBrowser& browser);

} // namespace fenlock
