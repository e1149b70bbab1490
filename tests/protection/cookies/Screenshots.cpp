/*
 * Takes pictures of the cookies pane through the same fixture as its tests, one for each kind of
 * page. The first test goes from no selection through browsers, domains and a mix of both; the
 * others show stores that cannot be read. Nothing is compared here, so a picture shows whatever
 * the selection made just before it brought up.
 */
#include "protection/cookies/CookiesPaneTest.h"

#include "support/widgets/Screenshot.h"

namespace fenlock {
namespace {

using namespace test;

using Screenshots = CookiesPaneTest;

TEST_F(Screenshots, Cookies)
{
    const QByteArray jar = "\n.example.com\tTRUE\t/\tTRUE\t1893456000\tsession\t8f14e45fceea167a5a36dedd4bea2543\n"
                           ".example.com\tTRUE\t/shop\tFALSE\t1861920000\tbasket\t3 items\n"
                           ".example.com\tTRUE\t/\tFALSE\t1924992000\tlanguage\ten-GB\n"
                           ".example.com\tTRUE\t/\tFALSE\t1924992000\tsize\tvsa0x0\n"
                           "news.example.org\tFALSE\t/\tFALSE\t1893456000\tconsent\tnecessary\n";
    addBrowser("Mozilla", "Mozilla", jar);
    addBrowser("curl", "Mozilla", jar);
    start();

    // Each browser has two domains, so row 0 is Mozilla, 1 and 2 are its domains, and 3 is curl.
    const std::pair<const char*, QList<int>> pages[] = {
        {"browser", {0}}, {"browsers", {0, 3}}, {"domain", {1}}, {"domains", {1, 2}}, {"mixed", {0, 1}}};
    screenshot(view(), "cookies-none");
    for (const auto& [name, selection] : pages) {
        selectRows(outline(), selection);
        // The domain page also shows a cookie, here the fourth in the table.
        if (QString(name) == "domain")
            clickCell(table(), 3);
        screenshot(view(), QString("cookies-") + name);
    }
}

TEST_F(Screenshots, CookiesUnreadable)
{
    // The line ends after the name, so it has six fields instead of seven and the store counts as
    // damaged.
    addBrowser("Mozilla", "Mozilla", "\n.example.com\tTRUE\t/\tFALSE\t1893456000\tsession\n");
    addBrowser("curl", "Mozilla", "\n.example.com\tTRUE\t/\tFALSE\t1893456000\tsession\n");
    // Without a desktop entry a browser with a damaged store would not be listed.
    installApplication("Mozilla");
    installApplication("curl");
    start();

    selectRows(outline(), {0});
    screenshot(view(), "cookies-unreadable");
    selectRows(outline(), {0, 1});
    screenshot(view(), "cookies-unreadables");
}

TEST_F(Screenshots, CookiesUnreadableSeven)
{
    const std::pair<const char*, const char*> browsers[] = {
        {"Mozilla", ".mozilla/firefox/x8f2k1ab.default-release/cookies.txt"},
        {"curl", ".local/share/curl/cookie-jar.txt"},
        {"Falkon", ".config/falkon/profiles/default/cookies.txt"},
        {"Konqueror", ".local/share/konqueror/cookies/cookies.txt"},
        {"Midori", ".config/midori/profiles/work-and-home/cookies.txt"},
        {"Epiphany", ".local/share/epiphany/cookies.txt"},
        {"Otter Browser", ".config/otter/My Profile/cookies.txt"},
    };
    // No store can be read, so there are no domain rows and the browsers fill rows 0 to 6.
    for (const auto& [name, file] : browsers) {
        addBrowser(name, "Mozilla", "\n.example.com\tTRUE\t/\tFALSE\t1893456000\tsession\n", file);
        installApplication(name);
    }
    start();
    selectRows(outline(), {0, 1, 2, 3, 4, 5, 6});
    screenshot(view(), "cookies-unreadable-seven");
}

} // namespace
} // namespace fenlock
