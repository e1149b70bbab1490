#include "platform/PropertyList.h"

#include "platform/PropertyListForms.h"

#include <QFile>
#include <QStringDecoder>

namespace fenlock {
namespace {

bool looksLikeXml(const QByteArray& bytes)
{
    QStringDecoder decoder(QStringConverter::encodingForData(bytes).value_or(QStringConverter::Utf8));
    const QString start = QString(decoder(bytes.left(1024))).trimmed();
    // The text form can begin with "<" as well, but then hexadecimal digits follow.
    return start.startsWith("<?") || start.startsWith("<!") || start.startsWith("<plist");
}

} // namespace

Result<QVariant> parsePropertyList(const QByteArray& bytes)
{
    if (bytes.startsWith("bplist0"))
        return detail::parseBinaryPropertyList(bytes);
    return looksLikeXml(bytes) ? detail::parseXmlPropertyList(bytes) : detail::parseTextPropertyList(bytes);
}

Result<QVariant> readPropertyList(const QString& path)
{
    const auto bytes = readFile(path);
    if (!bytes)
        return bytes.error();
    auto list = parsePropertyList(*bytes);
    if (!list)
        return Error{path + " is not a property list: " + list.error().message};
    return list;
}

Result<> writePropertyList(const QString& path, const QVariant& root, const WriteOptions& options)
{
    const auto bytes = serializePropertyList(root);
    if (!bytes)
        return Error{"Cannot write " + path + ": " + bytes.error().message};
    return writeFile(path, *bytes, options);
}

QVariant resourceList(const QString& name)
{
    QFile resource(":/lists/" + name + ".plist");
    if (!resource.open(QIODevice::ReadOnly))
        return {};
    return parsePropertyList(resource.readAll()).valueOr({});
}

} // namespace fenlock
