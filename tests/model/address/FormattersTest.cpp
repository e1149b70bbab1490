/*
 * Checks the formatters that judge a text while it is being typed, where an unfinished entry has
 * to pass but one that can no longer become valid must not. Each returns the text to show,
 * possibly corrected, or nothing to refuse it.
 */
#include "model/address/Formatters.h"

#include "support/Testing.h"

namespace fenlock {
namespace {

// Accepted texts must come back unchanged; corrections such as a comma turned into a point need
// their own expectation.
void expectVerdicts(const Formatter& formatter, const QStringList& accepted, const QStringList& refused)
{
    for (const QString& text : accepted)
        EXPECT_EQ(formatter.isPartialStringValid(text), text);
    for (const QString& text : refused)
        EXPECT_EQ(formatter.isPartialStringValid(text), std::nullopt);
}

TEST(Formatters, AnAddressOrAHostNameIsJudgedAsFarAsItIsTyped)
{
    expectVerdicts(TFIPFormatter(), {"", "1", "10.", "10.1.2.3", "router-2", ".local", QString(256, 'a')},
                   {"10.1.2.3.", "10..1", "256", "10.*", "1a", "a b", "a/b", "a*", "a.,b", "é", QString(257, '0')});
    expectVerdicts(TFIPFormatter(Jokers::Allowed), {"10.*", "10.*.", "10.*.*.*"}, {"*.1", "10.*1", "10.1*", "10.*.1"});
    EXPECT_EQ(TFIPFormatter().isPartialStringValid("10,1,2"), "10.1.2");
    EXPECT_EQ(TFIPFormatter().isPartialStringValid("example,org"), "example.org");
}

TEST(Formatters, ANumberStaysWithinItsBoundsHoweverLongItIs)
{
    // The last two refused numbers are 2^32 + 1 and 2^64 + 1, which would wrap round to 1 in a
    // 32-bit or 64-bit integer.
    expectVerdicts(TFUnsignedShortFormatter(), {"", "0", "65535", "000000000000000000000080"},
                   {"65536", "-1", "1e3", "4294967297", "18446744073709551617"});
    // A lower bound applies while typing too, so 5 is refused although 50 could follow.
    expectVerdicts(TFUnsignedShortFormatter(10, 99), {"10", "99"}, {"", "5", "100"});
    EXPECT_FALSE(TFUnsignedShortFormatter().getObjectValue(""));
    EXPECT_EQ(TFUnsignedShortFormatter().getObjectValue("080"), "080");
}

TEST(Formatters, ALimitedTextIsCountedInCharacters)
{
    // In UTF-8 the accepted text takes 510 bytes, so a limit on bytes would refuse it.
    expectVerdicts(TFLimitedStringFormatter(), {QString(255, u'é')}, {QString(256, 'a')});
}

} // namespace
} // namespace fenlock
