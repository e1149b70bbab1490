#pragma once

#include "model/system/ByteWeight.h"

#include <QString>

namespace fenlock {

class UserDefaults;

/// "KB" to "PB".
QString sharedTotalUnit(ByteWeight::Unit unit);

/// The default "NSDecimalSeparator", or else the locale's.
QString decimalSeparator(const UserDefaults& defaults);

/// Such as "1.50 KB".
QString byteWeightText(quint64 bytes, const QString& separator);

/// Bytes per second, such as "1.50 K/s". The largest unit is "T/s".
QString byteRateText(quint64 rate, const QString& separator);

} // namespace fenlock
