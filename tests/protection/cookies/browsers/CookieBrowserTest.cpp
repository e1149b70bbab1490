/*
 * Checks how browsers and their stores are found from the "Cookies" resource list, and which texts
 * applyFields accepts for a cookie. The browser tests lay out files under the home folder before
 * reading; the edit test needs no files, only a cookie and a format.
 */
#include "protection/cookies/browsers/CookieBrowser.h"
#include "protection/cookies/browsers/CookieEdits.h"

#include "platform/PropertyList.h"
#include "support/Browsers.h"
#include "support/Testing.h"

#include <QDir>

namespace fenlock {
namespace {

using namespace test;

const QByteArray jar = "\nb.test\tTRUE\t/\tFALSE\t1\tn\tv\nA.test\tTRUE\t/\tFALSE\t1\tn\tv\n"
                       "C.test\tTRUE\t/\tFALSE\t1\tn\tv\n";

TEST(CookieBrowser, ThoseWithAStoreOrADesktopEntryAreListed)
{
    putFile(homePath("cookies.txt"), jar);
    putFile(homePath(".opera/cookies4.dat"), "damaged, and not installed");
    installApplication("iCab");
    installApplication("Mozilla"); // It has no profile, and so no path.

    const CookieBrowsers browsers = readBrowsers(resourceList("Cookies").toList());

    // Opera has a store, but a damaged one and no desktop entry, so it is left out.
    ASSERT_EQ(browsers.size(), 2u);
    EXPECT_EQ(browsers[0]->name, "iCab");
    EXPECT_EQ(browsers[1]->name, "curl");
    // The domains are sorted without case: A, b, C. By character code C.test would be second.
    EXPECT_EQ(browsers[1]->array.domains.at(1).domain, "b.test");
}

TEST(CookieBrowser, AProfileIsFoundOnceAndWrittenWhereItWasRead)
{
    const QString directory = QDir::currentPath();
    // An ordinary file beside the profile folder must not be taken for a profile.
    putFile(homePath(".mozilla/default/a file"));
    const QString path = putFile(homePath(".mozilla/default/one/cookies.txt"), jar);
    const auto browser = readBrowser(resourceList("Cookies").toList(), "Mozilla");
    ASSERT_TRUE(browser);
    // The search for the profile must leave the process's working directory alone.
    EXPECT_EQ(QDir::currentPath(), directory);

    // The path was settled when the browser was read. Writing fails once that folder is gone, and
    // does not search again and find "other".
    QDir().rename(homePath(".mozilla/default/one"), homePath(".mozilla/default/other"));
    EXPECT_FALSE(browser->store.write({}));
    EXPECT_EQ(contentOf(homePath(".mozilla/default/other/cookies.txt")), jar);
}

TEST(CookieEdits, TextThatWouldCorruptTheStoreChangesNothing)
{
    // The last value tells whether the text fits. It depends on the format: a tab parts Mozilla's
    // fields but is plain text to Explorer, where a space is the separator.
    const std::tuple<const char*, QString, bool> cases[] = {
        {"Mozilla", "a\tb", false}, {"Mozilla", "a\nb", false},    {"Mozilla", "a é", true},
        {"Explorer", "a b", false}, {"Explorer", "a\r\nb", false}, {"Explorer", "a\tb", true},
        {"ICab", "€", false},       {"ICab", " \t\r\n", true},     {"Opera", "€", false},
        {"Sherlock", "€\t😀", true}, {"OmniWeb", "\x01", false},
    };
    for (const auto& [nickname, text, fits] : cases) {
        for (const CookieFields& fields : {CookieFields{.name = text}, {.value = text}, {.path = text}}) {
            Cookie cookie;
            EXPECT_EQ(applyFields(cookie, fields, *TACookiesFactory::format(nickname)), fits) << nickname;
            // A refused text must leave the cookie equal to a new one, and an accepted one must
            // change it.
            EXPECT_EQ(cookie != Cookie(), fits) << nickname;
        }
    }
}

} // namespace
} // namespace fenlock
