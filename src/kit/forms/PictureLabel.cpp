/*
 * Paints an icon centered in a widget whose size is fixed on construction.
 */
#include "kit/forms/PictureLabel.h"

#include "kit/look/Pictures.h"

#include <QPainter>

namespace fenlock {

PictureLabel::PictureLabel(const QString& name) : icon_(picture(name))
{
    setFixedSize(pictureSize(name));
}

PictureLabel::PictureLabel(const QString& name, int side) : icon_(picture(name))
{
    setFixedSize(side, side);
}

void PictureLabel::setPicture(const QString& name)
{
    // The size stays that of the first picture; a new one is drawn into the same room.
    setIcon(picture(name));
}

void PictureLabel::setIcon(const QIcon& icon)
{
    // Equal keys mean the same icon, so setting it again costs no repaint.
    if (icon.cacheKey() == icon_.cacheKey())
        return;
    icon_ = icon;
    update();
}

void PictureLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    icon_.paint(&painter, rect(), Qt::AlignCenter, isEnabled() ? QIcon::Normal : QIcon::Disabled);
}

} // namespace fenlock
