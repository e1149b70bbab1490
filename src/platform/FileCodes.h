#pragma once

#include <QString>

#include <optional>

namespace fenlock {

/// A file's four-character type and creator codes, the first character in the most significant byte.
struct FileCodes {
    quint32 type = 0;
    quint32 creator = 0;

    bool operator==(const FileCodes&) const = default;
};

/// Stores the codes in an extended attribute. Best effort: not every file system has those.
/// `writeFile` makes a new file, so the codes are set after it.
void setFileCodes(const QString& path, FileCodes codes);

std::optional<FileCodes> fileCodes(const QString& path);

} // namespace fenlock
