/*
 * Checks three small helpers without any pane: one makes a banner entry from dropped text, one
 * limits text by characters and bytes, and one strips the seconds from a date format.
 */
#include "protection/filters/entries/BoundedTextFormatter.h"
#include "protection/filters/entries/DateWithoutSeconds.h"
#include "protection/filters/entries/DroppedBanner.h"

#include "support/Testing.h"

namespace fenlock {
namespace {

TEST(DroppedBanner, TakesThePathOfAnHttpAddressThatFitsWithAByteToSpare)
{
    const std::optional<FLForbiddenItem> item = bannerEntryForDroppedText("http://ads.example/top/x.gif?size=2#a");
    ASSERT_TRUE(item);
    EXPECT_EQ(*item, (FLForbiddenItem{.part = FLForbiddenItem::Part::Path,
                                      .flags = FLForbiddenItem::Flag::Enabled,
                                      .value = "/top/x.gif?size=2#a"}));
    EXPECT_EQ(bannerEntryForDroppedText("http://ads.example/")->value.toString(), "/");
    // The slash and 61 letters make a path of 62 bytes, the longest accepted. The refused cases
    // below reach 63, one with 62 letters and one with 31 times "é" at two bytes each.
    EXPECT_EQ(bannerEntryForDroppedText("http://h/" + QString(61, 'p'))->value.view().size(), 62);
    for (const QString& refused :
         {QString("http://ads.example"), QString("https://ads.example/x"), QString("HTTP://ads.example/x"),
          "http://h/" + QString(62, 'p'), "http://h/" + QString(31, u'é')})
        EXPECT_FALSE(bannerEntryForDroppedText(refused)) << refused.toStdString();
}

TEST(BoundedTextFormatter, RefusesWhatPassesEitherLimit)
{
    const BoundedTextFormatter formatter(63, 127);
    // 63 times "é" is 126 bytes and passes both limits, 64 letters break the first, and 32 times
    // "é" is 64 bytes, over a second limit of 63.
    EXPECT_TRUE(formatter.isPartialStringValid(QString(63, u'é')));
    EXPECT_FALSE(formatter.isPartialStringValid(QString(64, 'a')));
    EXPECT_FALSE(BoundedTextFormatter(63, 63).isPartialStringValid(QString(32, u'é')));
}

TEST(DateWithoutSeconds, DropsTheSecondsAndTheirSeparator)
{
    EXPECT_EQ(dateWithoutSeconds("%d/%m/%Y, %I:%M:%S %p"), "%d/%m/%Y, %I:%M %p");
    EXPECT_EQ(dateWithoutSeconds("%H:%M"), "%H:%M");
}

} // namespace
} // namespace fenlock
