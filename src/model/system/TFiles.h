#pragma once

#include "platform/Result.h"

#include <sys/types.h>

namespace fenlock {

enum class FileStatus { NoError = 0, InputOutput = -36, BadName = -37, NotFound = -43, Exists = -48, Denied = -54 };

/// Creates the empty file `name` in the folder that holds `neighbour`, with exactly this mode, for the real user and
/// the group "admin" (where there is none, the process's own). When any of that fails, no file is left.
[[nodiscard]] FileStatus TFilesCreateFileWithMode(const QString& neighbour, const QString& name, mode_t mode);

Result<> TFilesChangeMode(const QString& path, mode_t mode);
Result<> TFilesChangeOwnerAndGroup(const QString& path, uid_t owner, gid_t group);

} // namespace fenlock
