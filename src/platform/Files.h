#pragma once

#include "platform/Result.h"

#include <QByteArray>

#include <functional>
#include <optional>
#include <sys/types.h>

namespace fenlock {

inline constexpr qint64 defaultSizeLimit = 64 << 20;

/// The whole content of a regular file (those of /proc included). A file larger than `sizeLimit` is an error.
Result<QByteArray> readFile(const QString& path, qint64 sizeLimit = defaultSizeLimit);

struct WriteOptions {
    /// The mode of a file that does not exist yet, before the umask. An existing file keeps its own, and its owner
    /// where the writer may give it.
    mode_t newFileMode = 0666;
    /// For a file that holds settings, keys or passwords: it is the writer's alone (0600) after every write, whatever
    /// it was before and whoever owned it. Where the file system cannot keep it so, nothing is written.
    bool secret = false;
    bool createFolders = false;
    /// Whether to wait for the disk. Only data that is worthless after a reboot can do without.
    bool durable = true;
};

/// Replaces a file atomically: readers, and a crash, see the old content or the new. The path is followed as the kernel
/// would, through handles of its folders, so that a folder that is swapped meanwhile cannot lead the write elsewhere. A
/// link's target is replaced, or created where the link leads nowhere; a link that loops is an error. In a folder that
/// everyone may write to and that keeps others' entries (/tmp), a link is followed, and a file replaced, only where the
/// kernel's protection of links and files would allow it: when it is the writer's own or the folder owner's. Another
/// user's is refused, and nothing is written.
/// The new content is written to a file without a name where the file system allows it, so that a crash leaves
/// nothing; what an earlier write of the same file left all the same is removed first.
Result<> writeFile(const QString& path, QByteArrayView content, const WriteOptions& options = {});

/// Why `writeFile` could not replace this file now, with the same text: the path cannot be followed, or the file is no
/// regular file, is another user's in a shared folder, or it or its folder cannot be written. A file that is not there
/// yet, or whose folder is missing, is no reason; nor is what only the write's copy shows, a file system that cannot
/// keep a secret private.
Result<> checkReplaceable(const QString& path);

/// Removes what writes of this file left beside it when they were cut short, and only that: never the file of a write
/// that is still going on. For a program's start, since a file may not be written again for a long time.
void removeLeftovers(const QString& path);

/// Writes a file whose path changes from one write to the next (an export): the path is kept in the file `note` while
/// it is written, so that `removeNotedLeftovers` can find what the write left if it was cut short.
Result<> writeNotedFile(const QString& note, const QString& path, QByteArrayView content,
                        const WriteOptions& options = {});

/// Removes what the write that `note` tells of left, and the note. For a program's start.
void removeNotedLeftovers(const QString& note);

/// Told the name of each copy that a write makes, in the instant before the write locks it.
using CopyCreated = std::function<void(const QString& copy)>;

/// For tests: every write names its copy from the start, as where the file system makes no file without a name, and
/// calls `created` when it is not empty. Given none, writes return to the file system's way.
void nameCopiesFromTheStart(std::optional<CopyCreated> created);

/// Makes a file that holds a secret the owner's alone (0600) when others may read or change it. A missing file, or one
/// that belongs to another user, is left as it is.
Result<> keepPrivate(const QString& path);

/// The time of a file's last change in nanoseconds since 1970; none when there is no such file.
std::optional<qint64> modificationTime(const QString& path);

} // namespace fenlock
