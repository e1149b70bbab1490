#pragma once

#include <QString>

namespace fenlock::test {

/// The user that stands for a stranger: nobody.
inline constexpr unsigned otherUser = 65534;

/// Whether the tests may act as another user: only root may.
bool canActAsOtherUser();

/// Makes a link at `link` to `target` as the other user, in a child process that has switched to that user. The
/// link's folder must let that user write, but the folders above it need not let it pass.
void makeLinkAsOtherUser(const QString& target, const QString& link);

/// A folder that everyone may write to and that keeps others' entries, as /tmp.
QString makeSharedFolder(const QString& path);

} // namespace fenlock::test
