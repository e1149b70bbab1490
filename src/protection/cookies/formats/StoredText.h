#pragma once

#include "protection/cookies/formats/CookieModel.h"

// How the formats spell texts and numbers. The 8-bit stores are taken as Latin-1, in which all 256 bytes round-trip.

namespace fenlock {

bool isLatin1(const QString& text);

/// Whether XML has a way to write each character.
bool isXmlText(const QString& text);

/// Empty for none.
QByteArray toLatin1(const std::optional<QString>& text);

/// The path for the formats whose lines must have one: "/" when it is absent or empty.
QByteArray pathField(const Cookie& cookie);

/// The nearest time that a store can hold: an expiry before 1970 stays in the past, and one after 2106 in the future.
quint32 clampedExpiry(qint64 time);

/// A number of decimal digits only. Browsers do write dates beyond 32 bits for "never"; these give the largest value.
std::optional<quint32> parseDecimal(QByteArrayView digits);

} // namespace fenlock
