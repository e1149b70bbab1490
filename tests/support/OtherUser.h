#pragma once

#include <QString>

namespace fenlock::test {

/// Whether the tests may act as another user: only root may.
bool canActAsOtherUser();

/// A link named `name` to `target` that another user (nobody) has made, in a child process that switched to that user,
/// in the folder "shared" of the home folder: one that everyone may write to and that keeps others' entries, as /tmp.
QString otherUsersSharedLink(const QString& target, const QString& name);

} // namespace fenlock::test
