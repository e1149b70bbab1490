/*
 * Picks the reader for a property list by its first bytes, and adds file access and a cache of
 * compiled-in lists around the readers and the writer. Reading goes from `readFile` through
 * `parsePropertyList` to one of three readers; writing serializes everything before the file is
 * touched, so a value that cannot be held leaves the file as it was.
 */
#include "platform/PropertyList.h"

#include "platform/PropertyListForms.h"

#include <QFile>
#include <QHash>
#include <QMutex>
#include <QStringDecoder>

namespace fenlock {
namespace {

bool looksLikeXml(const QByteArray& bytes)
{
    // XML may come as UTF-16, so the bytes are decoded before the comparison; UTF-8 is assumed
    // when the encoding cannot be told. The beginning is enough to decide.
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

// What is compiled in never changes, and many objects read the same lists: each is read once.
QVariant resourceList(const QString& name)
{
    static QMutex mutex;
    static QHash<QString, QVariant> read;
    // Held while parsing as well, so two threads asking for the same list do not both read it.
    const QMutexLocker lock(&mutex);
    if (const auto found = read.constFind(name); found != read.cend())
        return *found;

    QFile resource(":/lists/" + name + ".plist");
    QVariant list;
    if (resource.open(QIODevice::ReadOnly))
        list = parsePropertyList(resource.readAll()).valueOr({});
    // A missing or unreadable list is stored too, as an invalid variant, and is not looked for
    // again.
    read.insert(name, list);
    return list;
}

} // namespace fenlock
