/*
 * Reads the XML form with a stream reader. `value` expects the reader to stand on a start tag and,
 * on success, leaves it on the matching end tag, which lets `array` and `dictionary` step to the
 * next child. Errors are raised in the stream reader itself, so faulty markup and faulty content
 * end the loops in the same way and `read` reports both with a line number.
 */
#include "platform/PropertyListForms.h"

#include <QDateTime>
#include <QXmlStreamReader>

namespace fenlock::detail {
namespace {

// Each of these gives an invalid variant for a text that is not of its type.

QVariant integerFrom(const QString& digits)
{
    // "0x1F" is read in base 16 and gives 31.
    const int base = digits.contains("0x", Qt::CaseInsensitive) ? 16 : 10;
    bool valid = false;
    if (const qlonglong number = digits.toLongLong(&valid, base); valid)
        return number;
    // Tried second, so qulonglong appears only for numbers too large for qlonglong, such as
    // 18446744073709551615.
    const qulonglong large = digits.toULongLong(&valid, base);
    return valid ? QVariant(large) : QVariant();
}

QVariant realFrom(QString digits)
{
    bool valid = false;
    const double number = digits.replace("infinity", "inf", Qt::CaseInsensitive).toDouble(&valid);
    return valid ? QVariant(number) : QVariant();
}

QVariant dateFrom(const QString& stamp)
{
    QDateTime date = QDateTime::fromString(stamp.trimmed(), Qt::ISODate);
    // A stamp without a zone is read as local time. Changing the label keeps the clock, so 12:00
    // stays 12:00 UTC; converting directly would shift it by the local offset.
    if (date.timeSpec() == Qt::LocalTime)
        date.setTimeSpec(Qt::UTC);
    return date.isValid() ? QVariant(date.toUTC()) : QVariant();
}

QVariant dataFrom(const QString& base64)
{
    // The text is usually broken into indented lines. `simplified` turns tabs and line breaks into
    // spaces, which are then removed, since strict decoding would stop at them.
    const auto decoded = QByteArray::fromBase64Encoding(base64.simplified().remove(' ').toLatin1(),
                                                        QByteArray::AbortOnBase64DecodingErrors);
    return decoded ? QVariant(*decoded) : QVariant();
}

QVariant scalarFrom(const QString& type, const QString& content)
{
    // An empty string still makes a valid variant, so `<string></string>` is not mistaken for a
    // failure.
    if (type == "string")
        return content;
    if (type == "true" || type == "false")
        return type == "true";
    if (type == "integer")
        return integerFrom(content);
    if (type == "real")
        return realFrom(content);
    if (type == "date")
        return dateFrom(content);
    if (type == "data")
        return dataFrom(content);
    return {};
}

class XmlReader {
public:
    explicit XmlReader(const QByteArray& bytes) : xml_(bytes) {}

    Result<QVariant> read()
    {
        QVariant root;
        if (xml_.readNextStartElement() && xml_.name() == u"plist" && xml_.readNextStartElement())
            root = value(0);
        // After the one value, the next step has to meet the end tag of <plist>; another start tag
        // there is a second value.
        if (!root.isValid() || xml_.readNextStartElement())
            fail("<plist> with one value expected");
        // Reads on to the end of the text, so that faulty markup after the value is noticed too.
        while (!xml_.atEnd())
            xml_.readNext();
        if (xml_.hasError())
            return Error{QString("line %1: ").arg(xml_.lineNumber()) + xml_.errorString()};
        return root;
    }

private:
    QVariant value(int depth)
    {
        if (depth > maximumListDepth)
            return fail("nested too deeply");
        const QString type = xml_.name().toString();
        if (type == "dict")
            return dictionary(depth);
        if (type == "array")
            return array(depth);
        // A child element within a scalar makes `readElementText` raise an error, which `fail`
        // then leaves in place.
        const QVariant scalar = scalarFrom(type, xml_.readElementText());
        return scalar.isValid() ? scalar : fail("invalid <" + type + ">");
    }

    QVariant array(int depth)
    {
        QVariantList elements;
        while (!xml_.hasError() && xml_.readNextStartElement())
            elements.append(value(depth + 1));
        // After an error inside, this list is incomplete but still valid, so `read` has to ask the
        // stream reader and not just look at the root.
        return elements;
    }

    QVariant dictionary(int depth)
    {
        QVariantMap entries;
        while (!xml_.hasError() && xml_.readNextStartElement()) {
            if (xml_.name() != u"key")
                return fail("<key> expected");
            const QString key = xml_.readElementText();
            if (!xml_.readNextStartElement())
                return fail("a key has no value");
            // A repeated key keeps its later value.
            entries.insert(key, value(depth + 1));
        }
        return entries;
    }

    QVariant fail(const QString& reason)
    {
        // The first error is the most precise one, so the general message in `read` does not
        // replace it.
        if (!xml_.hasError())
            xml_.raiseError(reason);
        return {};
    }

    QXmlStreamReader xml_;
};

} // namespace

Result<QVariant> parseXmlPropertyList(const QByteArray& bytes)
{
    return XmlReader(bytes).read();
}

} // namespace fenlock::detail
