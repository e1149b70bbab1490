/*
 * Exercises CookieStore on real files, mostly on when write has to refuse. A store remembers the
 * state of its file from the last read or write, so the order of these calls decides whether a
 * write goes through.
 */
#include "protection/cookies/formats/CookieStore.h"

#include "platform/InternetConfig.h"
#include "support/Testing.h"

#include <QFile>

namespace fenlock {
namespace {

using namespace test;

const QByteArray jar = "# jar\n\na.test\tTRUE\t/\tFALSE\t1\tn\tv\n";

CookieStore storeOf(const char* nickname, const QByteArray& content)
{
    return {*TACookiesFactory::format(nickname), putFile(homePath("store"), content)};
}

TEST(CookieStore, ADamagedStoreIsNeverOverwritten)
{
    // The last line breaks off in its second field. Since the read failed, even an empty model may
    // not replace the file.
    CookieStore store = storeOf("Mozilla", jar + "b.test\tTR");
    EXPECT_FALSE(store.read());
    EXPECT_FALSE(store.write({}));
    EXPECT_EQ(contentOf(store.path()), jar + "b.test\tTR");
}

TEST(CookieStore, CookiesThatArrivedSinceTheReadAreNotOverwritten)
{
    CookieStore store = storeOf("Mozilla", jar);
    const CookieModel model = store.read().value();
    EXPECT_TRUE(store.write(model));
    EXPECT_TRUE(store.write(model)) << "our own write is no change";

    const QByteArray grown = jar + "b.test\tTRUE\t/\tFALSE\t1\tn\tv\n";
    putFile(store.path(), grown);
    // The model lacks the cookie added since the last write, so writing it would lose that cookie.
    EXPECT_FALSE(store.write(model));
    EXPECT_EQ(contentOf(store.path()), grown);
}

TEST(CookieStore, OnlySomeFormatsExistWhenEmpty)
{
    EXPECT_TRUE(storeOf("Sherlock", "<plist><array/></plist>").read());
    EXPECT_TRUE(storeOf("Opera", hex("00001000 00002000 0001 0002")).read());
    // A Mozilla file without cookies counts as unreadable, while an empty Sherlock list or a bare
    // Opera header is a valid store.
    EXPECT_FALSE(storeOf("Mozilla", "# only a header\n\n").read());
    EXPECT_FALSE(storeOf("OmniWeb", "<OmniWebCookies/>").read());
}

TEST(CookieStore, ExplorerUsesItsPreferenceAndNeverCreatesIt)
{
    const QString preference = internetConfigPath("HTTP Cookies2");
    CookieStore store = storeOf("Explorer", "n v ignored / 0 1 o\r\n");
    // The store's own file holds a cookie, yet reading fails because the preference is absent.
    EXPECT_FALSE(store.read());
    EXPECT_TRUE(store.write({}));
    EXPECT_FALSE(QFile::exists(preference));

    putFile(preference, "n v a.test / 0 1 o\r\n");
    EXPECT_EQ(store.read().value().domains.at(0).domain, "a.test");
    EXPECT_TRUE(store.write({}));
    // Writing no cookies empties an existing preference but does not remove it.
    EXPECT_EQ(contentOf(preference), "");
}

} // namespace
} // namespace fenlock
