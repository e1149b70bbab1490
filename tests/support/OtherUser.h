#pragma once

#include <QString>
#include <QtGlobal>

#include <functional>
#include <sys/types.h>

namespace fenlock::test {

/// Whether the tests may act as another user: only root may.
bool canActAsOtherUser();

/// Another user (nobody): a child process that has switched to that user's id, and does `act`. It cannot search the
/// scratch folders, so it acts through handles that the test opened before. A child of a process with threads may do
/// little more than system calls, so everything else that it needs is made before too.
class OtherUser {
public:
    static constexpr uid_t id = 65534;

    explicit OtherUser(const std::function<bool()>& act);
    Q_DISABLE_COPY_MOVE(OtherUser)
    ~OtherUser() { stop(); }

    /// Waits until it has done what it does, and tells whether all of it succeeded.
    bool succeeded();

    /// Ends what it does; false when it had already ended.
    bool stop();

private:
    pid_t process_ = -1;
};

/// A link named `name` to `target` that another user has made in the folder "shared" of the home folder: one that
/// everyone may write to and that keeps others' entries, as /tmp.
QString otherUsersSharedLink(const QString& target, const QString& name);

} // namespace fenlock::test
