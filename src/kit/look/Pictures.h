#pragma once

#include <QIcon>
#include <QPalette>

// Pictures are the SVG files of resources/pictures. These colours in them stand for those of the palette:
//
//   #222222 text    #888888 secondary text    #cccccc border    #ffffff field (the "paper")
//   #2b6be0 accent  #1f9254 good              #d18400 warning   #d63c35 bad
//
// Any other colour is drawn as it is.

namespace fenlock {

/// The picture of that name, sharp at any size and in the colours of the application's palette; null when missing.
QIcon picture(const QString& name);

/// The size at which a picture was designed; empty when it is missing.
QSize pictureSize(const QString& name);

/// Draws a picture centred in `rect`, as large as fits. A missing one draws nothing.
void drawPicture(QPainter& painter, const QString& name, const QRectF& rect, QIcon::Mode mode = QIcon::Normal);

/// The same for a surface with a palette of its own, such as paper. Stays vector art in a PDF.
void drawPicture(QPainter& painter, const QString& name, const QRectF& rect, const QPalette& palette);

/// The same in a single colour, for a glyph on a coloured surface.
void drawTintedPicture(QPainter& painter, const QString& name, const QRectF& rect, const QColor& color);

} // namespace fenlock
