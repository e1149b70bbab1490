#pragma once

#include <QStringList>

namespace fenlock::test {

/// The folders that this process has made or renamed, by their absolute paths, in the order made. This program's
/// own mkdir, mkdirat, rename, renameat and renameat2 stand in for the C library's, and note each folder that comes
/// of a call, whoever calls them: the program, Qt or the test. What other processes make is not among them.
QStringList foldersMade();

/// Those of `made` that lie outside `folder`.
QStringList outside(const QStringList& made, const QString& folder);

} // namespace fenlock::test
