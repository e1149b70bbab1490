#include "backup-reminder/scripts/StoredValues.h"

#include "model/system/Conversions.h"

#include <algorithm>
#include <cstdint>

namespace fenlock {
namespace {

qint64 numberIn(const QVariant& value)
{
    if (value.typeId() == QMetaType::Bool)
        return value.toBool();
    if (value.typeId() == QMetaType::Double)
        return leadingInteger(QString::number(value.toDouble(), 'f'));
    return leadingInteger(value.toString());
}

} // namespace

StoredText textValue(const QVariant& value)
{
    return value.isValid() ? StoredText(value.toString()) : std::nullopt;
}

qint32 integerValue(const QVariant& value)
{
    return qint32(std::clamp<qint64>(numberIn(value), INT32_MIN, INT32_MAX));
}

qint64 timeValue(const QVariant& value)
{
    return std::clamp<qint64>(numberIn(value), INT32_MIN, UINT32_MAX);
}

QVariantMap with(const QVariant& dictionary, const QString& key, const QVariant& value)
{
    QVariantMap changed = dictionary.toMap();
    changed.insert(key, value);
    return changed;
}

QString describe(const QVariant& value)
{
    QStringList parts;
    switch (value.typeId()) {
    case QMetaType::UnknownType:
        return "(null)";
    case QMetaType::QByteArray:
        return '<' + value.toByteArray().toHex() + '>';
    case QMetaType::QVariantList:
        for (const QVariant& element : value.toList())
            parts << describe(element);
        return '(' + parts.join(", ") + ')';
    case QMetaType::QVariantMap:
        for (const auto& [key, entry] : value.toMap().toStdMap())
            parts << key + " = " + describe(entry) + ';';
        return '{' + parts.join(' ') + '}';
    default:
        return '"' + value.toString() + '"';
    }
}

} // namespace fenlock
