/*
 * Writes a rectangle as text and reads it back, accepting only text that matches in full.
 */
#include "kit/look/Geometry.h"

#include <QRegularExpression>

namespace fenlock {

QString stringFromRect(const QRect& rect)
{
    return QString("{{%1, %2}, {%3, %4}}").arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height());
}

std::optional<QRect> rectFromString(const QString& string)
{
    // One number pattern serves all four places; its six digits before the point keep the values
    // within int.
    static const QRegularExpression syntax(
        QString(R"(^\{\{%1,%1\},\{%1,%1\}\}$)").arg(R"((-?[0-9]{1,6}(?:\.[0-9]+)?))"));

    // Without a match the captures are empty and read as 0, so the rectangle is empty and the
    // result none.
    const QRegularExpressionMatch match = syntax.match(QString(string).remove(' '));
    const auto number = [&](int index) { return qRound(match.captured(index).toDouble()); };
    const QRect rect(number(1), number(2), number(3), number(4));
    return rect.isEmpty() ? std::nullopt : std::optional(rect);
}

} // namespace fenlock
