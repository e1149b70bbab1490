/*
 * Feeds hand-built binary stores to the reader and checks both the flat list of domains and the
 * bytes that the writer rebuilds from it. The file nests domains from the last label outwards and
 * paths from the first part inwards, while the model holds full names such as "x.y.z" and "/p/q".
 * The shared header and body serve the round trip as well as the damaged stores, which are cut or
 * extended from them.
 */
#include "protection/cookies/formats/OperaCookies.h"

#include "support/Testing.h"

namespace fenlock {
namespace {

using namespace test;

// The last two numbers are the widths in bytes of a tag and of a length: 1 and 2 here.
const QByteArray header = hex("00001000 00002000 0001 0002");

/// A record of 25 bytes, with the value "v", expiry 256 and last use 2.
QByteArray plainCookie(char name)
{
    // The length 0016 counts the payload alone: 4 + 4 + 7 + 7 = 22 bytes, and 3 more for tag and
    // length make 25.
    return hex("03 0016  10 0001") + name + hex("11 0001 76  12 0004 00000100  13 0004 00000002");
}

// y.z has the cookies a and b, and c on the path /p/q; x.y.z has d.
const QByteArray body = hex("01 0004  1E 0001 7A  85") +                     //
                        hex("01 000C  1E 0001 79  1F 0001 02  21 0001 03") + //
                        plainCookie('b') + plainCookie('a') +                //
                        hex("02 0004 1D 0001 70  02 0004 1D 0001 71") +      //
                        hex("03 0021  10 0001 63  11 0001 E9  12 0004 FFFFFFFF  13 0004 00000000"
                            "14 0001 6B  15 0001 75  9B 00 89") +
                        hex("85 85 85") +                                                       //
                        hex("01 000C  1E 0001 78  1F 0001 02  25 0001 04") + plainCookie('d') + //
                        hex("85 84 84 84");

TEST(OperaCookies, TheTreeIsFlattenedAndRebuiltByteForByte)
{
    CookieModel model = *readOperaCookies(header + body);

    // The domain z holds no cookie of its own and so gives no entry, yet the writer has to bring
    // it back as the parent of y.
    ASSERT_EQ(model.domains.size(), 2u);
    EXPECT_EQ(model.domains[0].domain, "y.z");
    // The file has b before a, the model a before b; writing turns them round again.
    EXPECT_EQ(model.domains[0].cookies.at(0), (Cookie{.name = "a", .value = "v", .expires = 256, .lastUsed = 2}));
    EXPECT_EQ(model.domains[0].cookies.at(2), (Cookie{.name = "c",
                                                      .value = "é",
                                                      .path = "/p/q",
                                                      .expires = 4294967295,
                                                      .secure = true,
                                                      .browserOptions = hex("9B 00 89"),
                                                      .comment = "k",
                                                      .urlComment = "u"}));
    EXPECT_EQ(model.domains[1].domain, "x.y.z");

    sortDomains(model);
    EXPECT_EQ(*writeOperaCookies(model), header + body);
}

TEST(OperaCookies, TheSecondFilterIsNotInherited)
{
    const CookieModel model =
        *readOperaCookies(header + hex("01 0010  1E 0001 7A  1F 0001 01  21 0001 02  25 0001 03  85") + //
                          hex("01 0008  1E 0001 79  25 0001 09") + plainCookie('a') + hex("85 84 84"));

    // The domain y states only its third filter, 9, which replaces the 3 of z. The first filter,
    // 1, comes down from z, but the second stays 0 although z has 2.
    EXPECT_EQ(model.domains.at(0).filters, (OperaFilters{1, 0, 9}));
}

TEST(OperaCookies, ALabelWithDotsStaysOneLabel)
{
    // Split at its dots, the address would come back as four nested domains instead of one record.
    const QByteArray file = header + hex("01 000C  1E 0009") + "127.0.0.1" + plainCookie('a') + hex("85 84");
    EXPECT_EQ(*writeOperaCookies(*readOperaCookies(file)), file);
}

TEST(OperaCookies, AFileKeepsItsWidthsAndRefusesWhatTheyCannotHold)
{
    // Tags take two bytes and lengths one, the reverse of the usual header, so the model must
    // remember the widths for writing.
    const QByteArray file = hex("00001000 00002000 0002 0001  0001 04  001E 01 7A"
                                "0003 16  0010 01 61  0011 01 76  0012 04 00000100  0013 04 00000002  0085 0084");
    CookieModel model = *readOperaCookies(file);
    EXPECT_EQ(*writeOperaCookies(model), file);

    Cookie& cookie = model.domains.at(0).cookies.at(0);
    cookie.value = QString(234, 'v'); // The record is then 255 bytes long.
    EXPECT_TRUE(writeOperaCookies(model));
    // The record grows to 256 bytes, one more than a length of one byte can state.
    cookie.value->append('v');
    EXPECT_FALSE(writeOperaCookies(model));

    // The new cookie no longer has the overlong value, so this refusal is due to its 10,000 nested
    // path parts.
    cookie = {.path = QString("/p").repeated(10'000)};
    EXPECT_FALSE(writeOperaCookies(model));
}

TEST(OperaCookies, NoCookiesAreTheHeaderAlone)
{
    EXPECT_EQ(*writeOperaCookies({}), header);
    EXPECT_EQ(*readOperaCookies(header), CookieModel());
}

TEST(OperaCookies, ADamagedStoreIsNotReadInPart)
{
    // Size 0 is left out because a header without a body is a valid, empty store.
    for (qsizetype size = 1; size < body.size(); ++size)
        EXPECT_FALSE(readOperaCookies(header + body.first(size))) << size;

    // Each level opened in the two deep cases is also closed, so they are not merely cut short. A
    // reader that called itself once per level could run out of stack here.
    const int deep = 100'000;
    const QByteArray cases[] = {
        header.chopped(1),
        hex("00001000 00002000 0000 0002"),
        hex("00001000 00002000 0001 0005"),
        header + body + plainCookie('a'),
        header + hex("01 0004  77 0001 00  85 84"),
        header + hex("01 0000  03 0005 12 0002 0100  85 84"),
        header + hex("01 0000 85").repeated(deep) + hex("84").repeated(deep),
        header + hex("01 0000") + hex("02 0000").repeated(deep) + hex("85").repeated(deep) + hex("85 84"),
    };
    // Only the first 40 bytes are shown, since a deep case runs to hundreds of thousands.
    for (const QByteArray& bytes : cases)
        EXPECT_FALSE(readOperaCookies(bytes)) << bytes.left(40).toHex().data();
}

} // namespace
} // namespace fenlock
