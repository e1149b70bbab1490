/*
 * Checks the picture helpers on small plain squares, where one pixel is enough to judge the
 * result. Fading, darkening and the choice among an icon's sizes need no files. The ring of
 * applications does, so that test first writes its own icons and desktop entries.
 */
#include "kit/controls/TADrawingUtilities.h"

#include "support/Testing.h"

#include <QStandardPaths>

namespace fenlock::test {
namespace {

using namespace TADrawingUtilities;

QPixmap square(int side, const QColor& color = Qt::white)
{
    QPixmap image(side, side);
    image.fill(color);
    return image;
}

QIcon iconWithSides(std::initializer_list<int> sides)
{
    QIcon icon;
    for (const int side : sides)
        icon.addPixmap(square(side));
    return icon;
}

QColor colorAt(const QPixmap& image, int x = 0, int y = 0)
{
    return image.toImage().pixelColor(x, y);
}

// Opacity is limited to the range from 0 to 1: −1 gives alpha 0, and 2 gives 255. The tolerance of
// 1 allows for rounding of 127.5.
TEST(TADrawingUtilities, FadesAndDarkens)
{
    EXPECT_EQ(colorAt(copyImage(square(4), -1)).alpha(), 0);
    EXPECT_NEAR(colorAt(copyImage(square(4), 0.5)).alpha(), 128, 1);
    EXPECT_EQ(colorAt(copyImage(square(4), 2)).alpha(), 255);
    EXPECT_TRUE(copyImage({}, 1).isNull());

    EXPECT_NEAR(colorAt(darkenImage(square(4))).red(), 128, 1);
    // Darkening must leave transparent pixels transparent and not lay a grey square over them.
    EXPECT_EQ(colorAt(darkenImage(square(4, Qt::transparent))).alpha(), 0);
}

TEST(TADrawingUtilities, PicksOnePictureOfAnIcon)
{
    EXPECT_EQ(bestResolutionForIcon(iconWithSides({32, 128, 16})).width(), 128);
    EXPECT_EQ(worstResolutionForIcon(iconWithSides({32, 128, 16})).width(), 16);
    EXPECT_EQ(betterMatchingResolutionforSize({48, 48}, iconWithSides({128, 32})).width(), 32);
    EXPECT_EQ(betterMatchingResolutionforSize({48, 48}, iconWithSides({32, 64})).width(), 32);
    EXPECT_EQ(betterMatchingResolutionforSize({48, 48}, iconWithSides({64, 32})).width(), 64);
    EXPECT_TRUE(bestResolutionForIcon({}).isNull());
    EXPECT_TRUE(worstResolutionForIcon({}).isNull());
}

TEST(TADrawingUtilities, PutsApplicationsOnARing)
{
    for (const QByteArray name : {"Red", "Blue"}) {
        const QString icon = putFile(homePath(name + ".png"));
        square(16, QColor(name.constData())).save(icon);
        // The entry names its icon by full path, so no icon theme has a say in the colours.
        putFile(QStandardPaths::writableLocation(QStandardPaths::ApplicationsLocation) + '/' + name + ".desktop",
                "[Desktop Entry]\nType=Application\nExec=true\nName=" + name + "\nIcon=" + icon.toUtf8() + '\n');
    }
    EXPECT_EQ(colorAt(imageOfSize({32, 32}, {}), 16, 16).alpha(), 0);
    // A single application fills the whole picture: the 16 wide icon is enlarged and reaches the
    // corner.
    EXPECT_EQ(colorAt(imageOfSize({32, 32}, {"Red"}), 0, 31), Qt::red);
    EXPECT_GT(colorAt(imageOfSize({32, 32}, {"Not installed"}), 16, 16).alpha(), 0);

    const QPixmap both = imageOfSize({32, 32}, {"Red", "Blue"});
    EXPECT_EQ(colorAt(both, 31, 16), Qt::red);
    // The second picture reaches past the middle at 16 as far as 23, while the first still shows
    // at the right edge. The top centre stays clear.
    EXPECT_EQ(colorAt(both, 23, 16), Qt::blue);
    EXPECT_EQ(colorAt(both, 16, 3).alpha(), 0);
}

} // namespace
} // namespace fenlock::test
