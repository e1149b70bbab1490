#pragma once

#include <QStringList>

// Measuring and removing what a browser has left. Nothing here follows a link.

namespace fenlock {

enum class ItemSort { File, Folder };

/// Whether an item of that sort is there. True also when access is denied, so that its removal is tried and fails.
bool mayBe(ItemSort sort, const QString& path);

/// The blocks in use, rounded up to whole KiB. A file with further hard links counts 0: removing it frees nothing.
quint64 FLCacheComputeFolderSize(const QString& path);

/// Tries every item, folders with all that they hold. False when one could not be removed.
bool removeItems(const QStringList& paths);

} // namespace fenlock
