/*
 * Wraps the platform's alias functions so that an empty result, or a path that is too long,
 * becomes none.
 */
#include "backup-reminder/scripts/SLAliasMgr.h"

#include "platform/Alias.h"

#include <QFileInfo>

namespace fenlock::SLAliasMgr {
namespace {

constexpr qsizetype longestPath = 1023;

std::optional<QString> ifUsable(const QString& path)
{
    // The limit counts UTF-8 bytes: 512 letters of two bytes make 1024 and are refused.
    if (path.isEmpty() || path.toUtf8().size() > longestPath)
        return {};
    return path;
}

} // namespace

std::optional<QString> filePathForData(const QByteArray& data)
{
    // Qualified because this namespace's own resolveAlias hides the outer one.
    return ifUsable(fenlock::resolveAlias(data).value_or(QString()));
}

std::optional<QByteArray> dataForFileAtPath(const QString& path)
{
    const QByteArray alias = createAlias(path);
    if (alias.isEmpty())
        return {};
    return alias;
}

std::optional<QString> resolveAlias(const QString& path)
{
    const QFileInfo file(path);
    // A broken link has an empty canonical path.
    return file.isSymLink() ? ifUsable(file.canonicalFilePath()) : std::nullopt;
}

} // namespace fenlock::SLAliasMgr
