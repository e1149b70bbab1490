#pragma once

#include "platform/Files.h"

#include <QVariant>

// A property list is a QVariant that holds a QVariantMap, QVariantList, QString, bool, qlonglong, double,
// QByteArray or QDateTime (UTC).

namespace fenlock {

/// Reads the XML, the binary and the old text form.
Result<QVariant> parsePropertyList(const QByteArray& bytes);

/// The XML form. Fails for a value that a property list cannot hold.
Result<QByteArray> serializePropertyList(const QVariant& root);

Result<QVariant> readPropertyList(const QString& path);
Result<> writePropertyList(const QString& path, const QVariant& root, const WriteOptions& options = {});

/// One of the lists that are compiled in (resources/lists/<name>.plist); invalid when there is none.
QVariant resourceList(const QString& name);

} // namespace fenlock
