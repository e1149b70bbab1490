#pragma once

#include <QIcon>
#include <QPixmap>
#include <QStringList>

// A scalable icon counts as having the usual sizes from 16 to 128 pixels. An icon without pictures gives a null
// image.
namespace fenlock::TADrawingUtilities {

/// A copy at an opacity of 0 to 1.
QPixmap copyImage(const QPixmap& image, double alpha);

/// A copy whose opaque parts are half black.
QPixmap darkenImage(const QPixmap& image);

/// The first of the icon's pictures whose diagonal is closest to that of `size`.
QPixmap betterMatchingResolutionforSize(QSize size, const QIcon& icon);
QPixmap bestResolutionForIcon(const QIcon& icon);
QPixmap worstResolutionForIcon(const QIcon& icon);

/// The icons of the named applications on a ring; a single one fills the image.
QPixmap imageOfSize(QSize size, const QStringList& applications);

} // namespace fenlock::TADrawingUtilities
