/*
 * Scales byte counts and rates with TAByteWeightHarmonize and joins the whole part, a separator,
 * two digits of hundredths and a unit. Callers pass the separator in, so one decimalSeparator
 * lookup can serve many texts.
 */
#include "model/system/ByteWeightText.h"

#include "platform/Text.h"
#include "platform/UserDefaults.h"

#include <QLocale>

namespace fenlock {

QString sharedTotalUnit(ByteWeight::Unit unit)
{
    constexpr const char* names[] = {"KB", "MB", "GB", "TB", "PB"};
    return text(names[unit]);
}

QString decimalSeparator(const UserDefaults& defaults)
{
    return defaults.value("NSDecimalSeparator", QLocale().decimalPoint()).toString();
}

QString byteWeightText(quint64 bytes, const QString& separator)
{
    const ByteWeight weight = TAByteWeightHarmonize(bytes);
    return formatText("%d%@%02d %@", weight.whole, separator, weight.hundredths, sharedTotalUnit(weight.unit));
}

QString byteRateText(quint64 rate, const QString& separator)
{
    constexpr const char* names[] = {"K/s", "M/s", "G/s", "T/s"};
    // The cap at terabytes keeps the unit inside the table above, which has no entry for
    // petabytes.
    const ByteWeight weight = TAByteWeightHarmonize(rate, ByteWeight::Terabytes);
    return formatText("%d%@%02d %@", weight.whole, separator, weight.hundredths, text(names[weight.unit]));
}

} // namespace fenlock
