#pragma once

// Between paths and the alias data that a script stores. Every failure gives none.

#include <QByteArray>
#include <QString>

#include <optional>

namespace fenlock::SLAliasMgr {

/// Never asks the user anything: an item on a volume that is not mounted is not found.
std::optional<QString> filePathForData(const QByteArray& data);

std::optional<QByteArray> dataForFileAtPath(const QString& path);

/// The final target of a symbolic link; none for any other file.
std::optional<QString> resolveAlias(const QString& path);

} // namespace fenlock::SLAliasMgr
