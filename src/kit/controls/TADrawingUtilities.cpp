/*
 * Makes derived pixmaps: faded and darkened copies, one picture picked out of an icon, and several
 * application icons composed into one image. New images start out transparent and carry a device
 * pixel ratio, so painting on them uses logical coordinates. The three functions that pick a
 * picture differ only in the cost they give each size, and the composed image takes the widest
 * picture of each icon before scaling it.
 */
#include "kit/controls/TADrawingUtilities.h"

#include "kit/controls/ApplicationIcon.h"

#include <QGuiApplication>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace fenlock::TADrawingUtilities {
namespace {

// The size is in device pixels: 64 x 64 at a ratio of 2 is painted on as 32 x 32. The fill is
// needed because a new pixmap's content is undefined.
QPixmap transparentImage(QSize pixels, double pixelRatio)
{
    QPixmap image(pixels);
    image.setDevicePixelRatio(pixelRatio);
    image.fill(Qt::transparent);
    return image;
}

/// The icon's first picture with the lowest cost.
QPixmap cheapestPicture(const QIcon& icon, const auto& costOfSize)
{
    QList<QSize> sizes = icon.availableSizes();
    if (sizes.isEmpty())
        sizes = {{16, 16}, {32, 32}, {48, 48}, {64, 64}, {128, 128}};
    return icon.pixmap(std::ranges::min(sizes, {}, costOfSize));
}

double diagonal(QSize size)
{
    return std::hypot(size.width(), size.height());
}

} // namespace

QPixmap copyImage(const QPixmap& image, double alpha)
{
    if (image.isNull())
        return {};
    // With the same size and ratio as the source, drawing at 0, 0 covers the copy exactly.
    QPixmap copy = transparentImage(image.size(), image.devicePixelRatio());
    QPainter painter(&copy);
    painter.setOpacity(std::clamp(alpha, 0.0, 1.0));
    painter.drawPixmap(0, 0, image);
    painter.end();
    return copy;
}

QPixmap darkenImage(const QPixmap& image)
{
    if (image.isNull())
        return {};
    QPixmap copy = copyImage(image, 1);
    QPainter painter(&copy);
    // SourceAtop keeps the alpha of what is already there, so transparent parts stay transparent,
    // and an opaque channel of 200 becomes about 100.
    painter.setCompositionMode(QPainter::CompositionMode_SourceAtop);
    // The rectangle counts device pixels, so at a ratio above 1 it is larger than the painted
    // area; the surplus is clipped.
    painter.fillRect(copy.rect(), QColor::fromRgbF(0, 0, 0, 0.5));
    painter.end();
    return copy;
}

QPixmap betterMatchingResolutionforSize(QSize size, const QIcon& icon)
{
    // In single precision, so that two pictures which are equally far away do tie.
    return cheapestPicture(icon, [&](QSize other) { return float(std::abs(diagonal(other) - diagonal(size))); });
}

QPixmap bestResolutionForIcon(const QIcon& icon)
{
    // The lowest cost wins, so the width is negated: of 16, 32 and 48 the costs are -16, -32 and
    // -48, and 48 is chosen.
    return cheapestPicture(icon, [](QSize size) { return -size.width(); });
}

QPixmap worstResolutionForIcon(const QIcon& icon)
{
    return cheapestPicture(icon, [](QSize size) { return size.width(); });
}

QPixmap imageOfSize(QSize size, const QStringList& applications)
{
    if (size.isEmpty())
        return {};
    const double pixelRatio = qGuiApp->devicePixelRatio();
    QPixmap image = transparentImage(size * pixelRatio, pixelRatio);

    const int count = int(applications.size());
    const double center = size.width() / 2.0;
    // Half an icon's side plus the ring's radius is always half the width, so the icons reach the
    // edge but do not cross it. For a width of 32, one icon gets 16 and radius 0, two get 12 and
    // 4, three get 10 and 6. With no names the loop does not run and the image stays transparent.
    const double halfSide = center * (1 + std::exp2(1 - count)) / 2;
    const double radius = center - halfSide;

    QPainter painter(&image);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    for (int index = 0; index < count; ++index) {
        const double angle = 2 * std::numbers::pi * index / count;
        // The first icon sits at the right and the others follow counterclockwise; the sine is
        // subtracted because y grows downwards. In an image higher than wide, the ring lies at the
        // bottom.
        const QPointF middle(center + radius * std::cos(angle), size.height() - center - radius * std::sin(angle));
        const QRectF square(middle - QPointF(halfSide, halfSide), QSizeF(2 * halfSide, 2 * halfSide));
        const QPixmap icon = bestResolutionForIcon(applicationIcon(applications[index]));
        if (!icon.isNull()) {
            // The painter's own scaling turns coarse when it shrinks by more than half.
            const QPixmap scaled =
                icon.scaled((square.size() * pixelRatio).toSize(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            painter.drawPixmap(square, scaled, scaled.rect());
        }
    }
    painter.end();
    return image;
}

} // namespace fenlock::TADrawingUtilities
