/*
 * Reads stores assembled from one hand-made cookie record and date records, compares the resulting
 * model, and writes it back to bytes. A store that breaks off inside a record or holds an unknown
 * tag must give no result, not the cookies read up to that point.
 */
#include "protection/cookies/formats/ICabCookies.h"

#include "support/Testing.h"

namespace fenlock {
namespace {

using namespace test;

// Name "n", path "/", domain "d", value "é"; expires at Unix time 256, arrived at 1.
const QByteArray record =
    "Cook" + hex("00000001 6E  00000001 2F  00000001 64  00000001 E9  7C25BF90  0100FF  7C25BE91");

TEST(ICabCookies, TheLastDateRecordAppliesAndEveryCookieGetsItsOwn)
{
    const QByteArray later = "Date" + hex("7C25BE92");
    const CookieModel model = *readICabCookies(record + "Date" + hex("00000009") + later + record + record);

    const std::vector<Cookie>& cookies = model.domains.at(0).cookies;
    // No date record precedes the first cookie, so its raw date is 0. Unix time 0 is stored as
    // 2082848400, and 0 - 2082848400 wraps in 32 bits to 2212118896.
    EXPECT_EQ(cookies.at(0).updated, 2212118896u);
    EXPECT_EQ(cookies.at(2), (Cookie{.name = "n",
                                     .value = "é",
                                     .path = "/",
                                     .expires = 256,
                                     .browserOptions = hex("0100FF"),
                                     .updated = 2,
                                     .arrived = 1}));
    // The writer puts a date before every cookie, even where two neighbours share one.
    EXPECT_EQ(*writeICabCookies(model), "Date" + hex("00000000") + record + later + record + later + record);
}

TEST(ICabCookies, ADamagedStoreIsNotReadInPart)
{
    for (qsizetype size = 1; size < record.size(); ++size)
        EXPECT_FALSE(readICabCookies(record + record.first(size))) << size;
    EXPECT_FALSE(readICabCookies(record + "What"));
    EXPECT_FALSE(readICabCookies("Cook" + hex("FFFFFFFF")));
}

} // namespace
} // namespace fenlock
