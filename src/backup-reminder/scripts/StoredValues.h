#pragma once

// The backup product stores numbers and flags as decimal text. An absent value is an invalid variant.

#include <QVariant>

#include <optional>

namespace fenlock {

/// A text that may be absent, which is not the same as empty.
using StoredText = std::optional<QString>;

StoredText textValue(const QVariant& value);

/// The number that a text begins with, or a stored number; 0 for anything else. It stops at the limits of 32 bits.
qint32 integerValue(const QVariant& value);

/// Seconds since 1970, which may need more than 31 bits.
qint64 timeValue(const QVariant& value);

inline bool flagValue(const QVariant& value)
{
    return integerValue(value) == 1;
}

/// The stored form of a number or a flag.
inline QString decimal(qint64 number)
{
    return QString::number(number);
}

/// `dictionary`, empty when it is absent, with one value replaced.
QVariantMap with(const QVariant& dictionary, const QString& key, const QVariant& value);

/// A value on one line, in the manner of a text property list.
QString describe(const QVariant& value);

} // namespace fenlock
