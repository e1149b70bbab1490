/*
 * Writes a variant tree as an XML property list. `value` chooses the element by the variant's
 * type, and `container` calls it again for each entry, one level deeper. A value that cannot be
 * held is recorded by `refuse` while the walk goes on; `write` then returns the error and drops
 * the output.
 */
#include "platform/PropertyList.h"
#include "platform/PropertyListForms.h"

#include <QDateTime>
#include <QLocale>

#include <algorithm>

namespace fenlock {
namespace {

// XML 1.0 cannot hold these characters even as references: control characters other than tab, line
// feed and carriage return, unpaired surrogates, and U+FFFE and U+FFFF.
bool fitsInXml(const QString& string)
{
    return string.isValidUtf16() && std::ranges::none_of(string, [](QChar character) {
               const char16_t code = character.unicode();
               return (code < 0x20 && code != '\t' && code != '\n' && code != '\r') || code >= 0xFFFE;
           });
}

// QXmlStreamWriter leaves a carriage return as it is, which every reader then takes for a line feed.
class XmlWriter {
public:
    Result<QByteArray> write(const QVariant& root)
    {
        output_ = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n";
        value(root, 0);
        if (error_)
            return *error_;
        return output_ + "</plist>\n";
    }

private:
    void value(const QVariant& item, int depth)
    {
        // The root has depth 0 here as in the XML reader, and the limit is the same, so nesting
        // that is written can also be read back.
        if (depth > detail::maximumListDepth)
            return refuse("values nested that deeply");

        switch (item.typeId()) {
        case QMetaType::QString:
            return string("string", item.toString(), depth);
        case QMetaType::Bool:
            return line(item.toBool() ? "<true/>" : "<false/>", depth);
        case QMetaType::Char:
        case QMetaType::SChar:
        case QMetaType::UChar:
        case QMetaType::Short:
        case QMetaType::UShort:
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::Long:
        case QMetaType::LongLong:
            return element("integer", QByteArray::number(item.toLongLong()), depth);
        // Unsigned types are kept apart, because a value above 9223372036854775807 would turn
        // negative as a qlonglong.
        case QMetaType::ULong:
        case QMetaType::ULongLong:
            return element("integer", QByteArray::number(item.toULongLong()), depth);
        case QMetaType::Float:
        case QMetaType::Double:
            // Writes the fewest digits that read back as the same double: 0.1 stays "0.1".
            return element("real", QByteArray::number(item.toDouble(), 'g', QLocale::FloatingPointShortest), depth);
        case QMetaType::QByteArray:
            return element("data", item.toByteArray().toBase64(), depth);
        case QMetaType::QDateTime:
            return date(item.toDateTime(), depth);
        default:
            return container(item, depth);
        }
    }

    void container(const QVariant& item, int depth)
    {
        // Tests what the value converts to rather than its exact type, so a QVariantHash or a
        // QStringList can be written as well.
        if (item.canConvert<QVariantMap>()) {
            const auto entries = item.value<QVariantMap>();
            line("<dict>", depth);
            // A map runs in the order of its keys, so equal dictionaries give equal text.
            for (const auto& [key, entry] : entries.asKeyValueRange()) {
                string("key", key, depth + 1);
                value(entry, depth + 1);
            }
            line("</dict>", depth);
        } else if (item.canConvert<QVariantList>()) {
            const auto elements = item.value<QVariantList>();
            line("<array>", depth);
            for (const QVariant& entry : elements)
                value(entry, depth + 1);
            line("</array>", depth);
        } else {
            refuse(item.isValid() ? QString("a ") + item.typeName() : "an empty value");
        }
    }

    void string(const QByteArray& name, const QString& content, int depth)
    {
        if (!fitsInXml(content))
            return refuse("control characters");
        // The order matters: replacing the carriage return first would let the escaping turn
        // "&#13;" into "&amp;#13;".
        element(name, content.toHtmlEscaped().replace('\r', "&#13;").toUtf8(), depth);
    }

    void date(const QDateTime& time, int depth)
    {
        // The time is moved to UTC before it is formatted, and the stamp holds whole seconds, so
        // milliseconds are lost. An invalid date gives an empty stamp too and is refused.
        const QString stamp = time.toUTC().toString(Qt::ISODate);
        if (stamp.isEmpty())
            return refuse("a date outside the years 1 to 9999");
        element("date", stamp.toLatin1(), depth);
    }

    void element(const QByteArray& name, const QByteArray& content, int depth)
    {
        line('<' + name + '>' + content + "</" + name + '>', depth);
    }

    void line(const QByteArray& markup, int depth) { output_.append(depth, '\t').append(markup).append('\n'); }
    // A later refusal replaces an earlier one, so the message names the last value that was
    // refused.
    void refuse(const QString& what) { error_ = Error{"a property list cannot hold " + what}; }

    QByteArray output_;
    std::optional<Error> error_;
};

} // namespace

Result<QByteArray> serializePropertyList(const QVariant& root)
{
    return XmlWriter().write(root);
}

} // namespace fenlock
