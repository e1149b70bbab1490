#pragma once

#include <QStringList>

// What both the cookies and the cleaning pane say of the selected browsers.

namespace fenlock {

class PictureLabel;

inline constexpr int browserIconSide = 96;

void showBrowserIcons(PictureLabel& label, const QStringList& browsers);

/// The name of one browser, or the number of several.
QString browsersTitle(const QStringList& browsers);

/// "Never" for 0.
QString dateOrNever(qint64 time, const QString& dateFormat);

} // namespace fenlock
