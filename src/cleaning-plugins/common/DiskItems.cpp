#include "cleaning-plugins/common/DiskItems.h"

#include <QFileInfo>

#include <filesystem>
#include <fts.h>
#include <memory>
#include <sys/stat.h>

namespace fenlock {
namespace {

quint64 blocksOf(const FTSENT& entry)
{
    switch (entry.fts_info) {
    case FTS_DP:
        return quint64(entry.fts_statp->st_blocks);
    case FTS_D:
    case FTS_DC:
    case FTS_DNR:
    case FTS_ERR:
    case FTS_NS:
        return 0;
    default:
        return entry.fts_statp->st_nlink <= 1 ? quint64(entry.fts_statp->st_blocks) : 0;
    }
}

} // namespace

bool mayBe(ItemSort sort, const QString& path)
{
    struct stat status {};
    if (lstat(QFile::encodeName(path), &status) != 0)
        return errno == EACCES;
    return QFileInfo(path).isDir() == (sort == ItemSort::Folder);
}

quint64 FLCacheComputeFolderSize(const QString& path)
{
    QByteArray root = QFile::encodeName(path);
    char* const roots[] = {root.data(), nullptr};
    const std::unique_ptr<FTS, int (*)(FTS*)> walk(fts_open(roots, FTS_PHYSICAL | FTS_NOCHDIR, nullptr), fts_close);
    if (!walk)
        return 0;

    quint64 blocks = 0; // of 512 bytes
    while (const FTSENT* entry = fts_read(walk.get()))
        blocks += blocksOf(*entry);
    return errno == 0 ? (blocks + 1) / 2 * 1024 : 0;
}

bool removeItems(const QStringList& paths)
{
    bool removedAll = true;
    for (const QString& path : paths) {
        std::error_code error;
        std::filesystem::remove_all(QFile::encodeName(path).toStdString(), error);
        removedAll &= !error;
    }
    return removedAll;
}

} // namespace fenlock
