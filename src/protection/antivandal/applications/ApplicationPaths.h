#pragma once

// How the application filter names the programs that it holds. A program is an executable file or a desktop entry;
// a folder counts as an application bundle, whose program lies in its "Contents/MacOS".

#include <QString>

#include <optional>

namespace fenlock {

/// What the filter keeps an alias of: the path itself, or a bundle's program. None for a folder without one.
std::optional<QString> applicationPathToStore(const QString& path);

/// Whether the file is a program that the filter can hold: an executable, or a desktop entry.
bool isApplicationFile(const QString& path);

/// The path that the user knows: a bundle's program is shown as the bundle.
QString displayPath(const QString& resolved);

/// The name of a desktop entry, or else the last component of the display path without its extension.
QString displayName(const QString& displayPath);

} // namespace fenlock
