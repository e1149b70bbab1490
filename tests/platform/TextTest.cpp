/*
 * Tests wording lookup, printf-like formatting and cutting of UTF-8 text.
 */
#include "platform/Text.h"

#include "support/Testing.h"

namespace fenlock {
namespace {

TEST(Text, SymbolicKeysGetTheirWordingFromTheirOwnTable)
{
    EXPECT_EQ(text("whois alert", "Monitoring"), "The whois tool is not installed.");
    EXPECT_EQ(text("whois alert"), "whois alert");
}

TEST(Text, FormatsFillEachConversionOnce)
{
    EXPECT_EQ(formatText("%d:%.2d:%02d %5.1f%%", 3, -4, 5u, 2.25001), "3:-04:05   2.3%");
    // An inserted "%@" or "%d" is not expanded again.
    EXPECT_EQ(formatText("%2$@ %1$@", "%@", QString("%d")), "%d %@");
    EXPECT_EQ(formatText("%llu %.4X", ~0ull, 0xBFF), "18446744073709551615 0BFF");
    // Conversions that are unknown or lack an argument stay as written.
    EXPECT_EQ(formatText("%s %n %d", 7), "7 %n %d");
}

TEST(Text, CutsAtACharacterBoundary)
{
    // The euro sign takes three bytes, so it fits only from 1 + 3 = 4.
    EXPECT_EQ(utf8Prefix("a€b", 3), "a");
    EXPECT_EQ(utf8Prefix("a€b", 4), "a€");
    EXPECT_EQ(utf8Prefix("😀", 3), "");
}

} // namespace
} // namespace fenlock
