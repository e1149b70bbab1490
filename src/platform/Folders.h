#pragma once

#include <QString>

#include <optional>

namespace fenlock {

/// The path of the first folder that the file system lists directly in `folder`. A link is no folder.
std::optional<QString> firstSubfolder(const QString& folder);

} // namespace fenlock
