#pragma once

#include <QByteArray>
#include <QString>

#include <concepts>
#include <initializer_list>
#include <variant>

namespace fenlock {

/// The wording of `key` in a text table. A key that the catalogue (resources/texts) lacks is its own wording.
QString text(const char* key, const char* table = "Localizable");
QString text(const QString& key, const char* table = "Localizable");

namespace detail {
struct FormatArgument {
    FormatArgument(QString string) : value(std::move(string)) {}
    FormatArgument(const char* string) : value(QString::fromUtf8(string)) {}
    FormatArgument(std::signed_integral auto number) : value(qint64(number)) {}
    FormatArgument(std::unsigned_integral auto number) : value(quint64(number)) {}
    FormatArgument(double number) : value(number) {}

    std::variant<QString, qint64, quint64, double> value;
};
QString formatText(const QString& pattern, std::initializer_list<FormatArgument> arguments);
} // namespace detail

/// Fills the printf-style conversions of `pattern` ("%@", "%s", "%d", "%.2d", "%llu", "%x", "%.1f", "%2$@", "%%").
/// The arguments' own types decide how they are read, so no pattern can misread one, and inserted text is never
/// scanned again. A conversion without an argument stays as it is.
QString formatText(const QString& pattern, const auto&... arguments)
{
    return detail::formatText(pattern, {detail::FormatArgument(arguments)...});
}

/// Seconds since 1970 as local time, in a strftime pattern.
QString formatDate(qint64 time, const QString& pattern);

/// The UTF-8 form of `string`, cut at a character boundary to at most `maxBytes`.
QByteArray utf8Prefix(const QString& string, qsizetype maxBytes);

} // namespace fenlock
