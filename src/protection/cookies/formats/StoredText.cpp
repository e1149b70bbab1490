#include "protection/cookies/formats/StoredText.h"

#include <algorithm>
#include <limits>

namespace fenlock {

bool isLatin1(const QString& text)
{
    return std::ranges::all_of(text, [](QChar character) { return character.unicode() <= 0xFF; });
}

bool isXmlText(const QString& text)
{
    return text.isValidUtf16() && std::ranges::all_of(text, [](QChar character) {
               return character < u' ' ? QStringView(u"\t\n\r").contains(character) : character.unicode() < 0xFFFE;
           });
}

QByteArray toLatin1(const std::optional<QString>& text)
{
    return text ? text->toLatin1() : QByteArray();
}

QByteArray pathField(const Cookie& cookie)
{
    const QByteArray path = toLatin1(cookie.path);
    return path.isEmpty() ? "/" : path;
}

quint32 clampedExpiry(qint64 time)
{
    return quint32(std::clamp<qint64>(time, 0, std::numeric_limits<quint32>::max()));
}

std::optional<quint32> parseDecimal(QByteArrayView digits)
{
    if (digits.empty())
        return {};
    quint64 value = 0;
    for (const char digit : digits) {
        if (digit < '0' || digit > '9')
            return {};
        value = std::min<quint64>(value * 10 + quint64(digit - '0'), std::numeric_limits<quint32>::max());
    }
    return quint32(value);
}

} // namespace fenlock
