#include "kit/look/Colors.h"
#include "kit/look/Geometry.h"
#include "kit/look/Pictures.h"
#include "kit/look/Theme.h"
#include "platform/PropertyList.h"
#include "support/Testing.h"

#include <QApplication>

namespace fenlock::test {

TEST(Pictures, FollowThePaletteAndTheMode)
{
    const QIcon icon = picture("Alert Informational");
    const auto dot = [&](QIcon::Mode mode) { return icon.pixmap(80, mode).toImage().pixelColor(40, 25).name(); };

    EXPECT_EQ(dot(QIcon::Normal), Colors(lightPalette()).accent.name());
    EXPECT_EQ(dot(QIcon::Disabled), Colors(lightPalette()).disabledText.name());
    QApplication::setPalette(darkPalette());
    EXPECT_EQ(dot(QIcon::Normal), Colors(darkPalette()).accent.name());
    QApplication::setPalette(lightPalette());

    EXPECT_EQ(icon.pixmap({40, 40}, 2.0).size(), QSize(80, 80));
    EXPECT_TRUE(picture("No such picture").isNull());
}

TEST(Pictures, EveryFirewallIconExists)
{
    const QStringList names = resourceList("Firewall Icons").toStringList();
    EXPECT_GE(names.size(), 10);
    for (const QString& name : names)
        EXPECT_FALSE(picture(name).isNull()) << name.toStdString();
}

TEST(Geometry, FramesAreSavedAsText)
{
    EXPECT_EQ(stringFromRect({-5, 20, 300, 200}), "{{-5, 20}, {300, 200}}");
    EXPECT_EQ(rectFromString("{{-5, 20.4}, {300,200}}"), QRect(-5, 20, 300, 200));
    for (const char* bad : {"", "{{1, 2}, {3}}", "{{1, 2}, {0, 4}}", "{{1, 2}, {99999999999, 4}}"})
        EXPECT_FALSE(rectFromString(bad)) << bad;
    EXPECT_EQ(fromBottomUp(QRect(1, 10, 5, 20), 100), QRect(1, 70, 5, 20));
}

} // namespace fenlock::test
