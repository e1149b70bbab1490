/*
 * Looks up wording, fills printf-style patterns, and formats dates and length-limited UTF-8. A
 * lookup asks a translator that is loaded once and falls back to the key itself. For a pattern,
 * one regular expression finds the conversions, the type held by each argument picks a convert
 * overload that makes the digits or the text, and formatText then pads that to the width.
 */
#include "platform/Text.h"

#include <QRegularExpression>
#include <QTranslator>

#include <array>
#include <ctime>

namespace fenlock {
namespace {

struct Catalogue : QTranslator {
    // A failed load is ignored: translate() then finds nothing, and text() returns its key.
    Catalogue() { (void)load(":/texts/en.qm"); }
};

struct Conversion {
    QString flags;
    int width;
    int precision; ///< Negative when none is given.
    char type;
};

QString convert(const QString& string, const Conversion&)
{
    return string;
}

QString convert(double number, const Conversion& conversion)
{
    // A double under another letter, such as %d, is printed in the 'g' form.
    const bool floating = QByteArray("efg").contains(conversion.type);
    return QString::number(number, floating ? conversion.type : 'g',
                           conversion.precision < 0 ? 6 : conversion.precision);
}

QString convert(std::integral auto number, const Conversion& conversion)
{
    // An integer under %f becomes a double, so 3 with %.1f gives 3.0.
    if (conversion.type == 'f')
        return convert(double(number), conversion);
    QString digits = QString::number(number, conversion.type == 'x' || conversion.type == 'X' ? 16 : 10);
    if (conversion.type == 'X')
        digits = digits.toUpper();
    // Zeros go in behind the minus sign. For -42 with %05d the length is 5 and the digits take 3,
    // so two zeros give -0042. For 7 with %.2d the length is 2, which gives 07. With neither a 0
    // flag nor a precision, the length is at most 0 and nothing is added.
    const int sign = digits.startsWith('-') ? 1 : 0;
    const qsizetype length = conversion.flags.contains('0') ? conversion.width : conversion.precision + sign;
    return digits.insert(sign, QString(qMax(0, length - digits.size()), '0'));
}

} // namespace

QString text(const char* key, const char* table)
{
    static const Catalogue catalogue;
    const QString wording = catalogue.translate(table, key);
    return wording.isEmpty() ? QString::fromUtf8(key) : wording;
}

QString text(const QString& key, const char* table)
{
    return text(key.toUtf8().constData(), table);
}

QString detail::formatText(const QString& pattern, std::initializer_list<FormatArgument> arguments)
{
    // The groups are position, flags, width, precision and letter. Length modifiers such as ll are
    // matched but not captured, as the argument knows its own type.
    static const QRegularExpression syntax(
        R"(%%|%(?:([1-9])\$)?([-0]*)(\d{0,3})(?:\.(\d{1,2}))?(?:hh?|ll?|q|z)?([@sdiuxXefg]))");

    QString result;
    qsizetype copied = 0;
    size_t next = 0;
    for (const QRegularExpressionMatch& match : syntax.globalMatch(pattern)) {
        result += QStringView(pattern).sliced(copied, match.capturedStart() - copied);
        copied = match.capturedEnd();
        if (match.captured() == "%%") {
            result += '%';
            continue;
        }
        // Positions count from 1, so %2$@ takes index 1. It leaves next alone, which counts only
        // the conversions without a position.
        const size_t index = match.hasCaptured(1) ? match.captured(1).toUInt() - 1 : next++;
        if (index >= arguments.size()) {
            result += match.captured();
            continue;
        }
        const Conversion conversion{match.captured(2), match.captured(3).toInt(),
                                    match.hasCaptured(4) ? match.captured(4).toInt() : -1,
                                    match.captured(5).front().toLatin1()};
        const QString value = std::visit([&](const auto& argument) { return convert(argument, conversion); },
                                         arguments.begin()[index].value);
        // A value longer than the width is not cut.
        result += conversion.flags.contains('-') ? value.leftJustified(conversion.width)
                                                 : value.rightJustified(conversion.width);
    }
    return result + pattern.sliced(copied);
}

QString formatDate(qint64 time, const QString& pattern)
{
    const std::time_t seconds = time;
    std::tm local{};
    if (!localtime_r(&seconds, &local))
        return {};
    std::array<char, 256> buffer;
    // A result that does not fit the buffer gives length 0, and so an empty string.
    const size_t length = std::strftime(buffer.data(), buffer.size(), pattern.toUtf8().constData(), &local);
    return QString::fromUtf8(buffer.data(), qsizetype(length));
}

QByteArray utf8Prefix(const QString& string, qsizetype maxBytes)
{
    const QByteArray bytes = string.toUtf8();
    if (bytes.size() <= maxBytes)
        return bytes;
    qsizetype end = maxBytes;
    // Bytes of the form 10xxxxxx continue a character. Cutting "aé" (61 C3 A9) to 2 bytes would
    // split the é: the byte at 2 is a continuation, so end moves back to 1 and "a" remains.
    while (end > 0 && (bytes[end] & 0xC0) == 0x80)
        --end;
    return bytes.first(end);
}

} // namespace fenlock
