/*
 * Writes and reads a record that finds a file again by its path or, after a renaming, by its
 * identity. `createAlias` stores device, inode and time of birth ahead of the path. `resolveAlias`
 * checks the record's bounds, prefers whatever exists at the stored path, and otherwise compares
 * the entries of the same folder with the stored identity.
 */
#include "platform/Alias.h"

#include <QDataStream>
#include <QDir>
#include <QDirIterator>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

namespace fenlock {
namespace {

constexpr quint32 noUserType = 0;
constexpr quint16 aliasVersion = 1;
// The bytes before the path: 4 + 2 + 2 + 3 × 8 = 32.
constexpr qsizetype headerSize = 32;

struct FileIdentity {
    quint64 device = 0;
    quint64 inode = 0;
    quint64 birth = 0; ///< Tells a file from a later one that was given its inode.

    bool operator==(const FileIdentity&) const = default;
};

std::optional<FileIdentity> identityOf(const QString& path)
{
    struct statx status {};
    if (statx(AT_FDCWD, QFile::encodeName(path), 0, STATX_INO | STATX_BTIME, &status) != 0)
        return {};
    return FileIdentity{makedev(status.stx_dev_major, status.stx_dev_minor), status.stx_ino,
                        quint64(status.stx_btime.tv_sec) * 1'000'000'000 + status.stx_btime.tv_nsec};
}

std::optional<QString> findInFolder(const QString& folder, const FileIdentity& identity)
{
    QDirIterator entries(folder, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot | QDir::NoSymLinks);
    while (entries.hasNext()) {
        // An entry that vanished meanwhile has no identity, and an empty optional does not equal a
        // value, so it is passed over.
        if (const QString path = entries.next(); identityOf(path) == identity)
            return path;
    }
    return {};
}

} // namespace

QByteArray createAlias(const QString& path)
{
    const auto identity = identityOf(path);
    if (!identity)
        return {};

    const QByteArray name = QFile::encodeName(QDir::cleanPath(QFileInfo(path).absoluteFilePath()));
    QByteArray header;
    QDataStream(&header, QIODevice::WriteOnly) << noUserType << quint16(headerSize + name.size()) << aliasVersion
                                               << identity->device << identity->inode << identity->birth;
    return header + name;
}

std::optional<QString> resolveAlias(const QByteArray& alias)
{
    quint32 userType = 0;
    quint16 size = 0;
    quint16 version = 0;
    FileIdentity identity;
    QDataStream(alias) >> userType >> size >> version >> identity.device >> identity.inode >> identity.birth;
    // The stated size must leave at least one byte for the path and stay within the data, or the
    // slice below would be empty or out of range. Bytes beyond that size are ignored.
    if (version != aliasVersion || size <= headerSize || size > alias.size())
        return {};

    const QByteArray name = alias.sliced(headerSize, size - headerSize);
    if (!name.startsWith('/') || name.contains('\0'))
        return {};
    const QFileInfo item(QFile::decodeName(name));
    return item.exists() ? item.filePath() : findInFolder(item.path(), identity);
}

} // namespace fenlock
