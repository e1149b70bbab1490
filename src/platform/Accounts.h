#pragma once

#include <QStringList>

#include <optional>
#include <sys/types.h>

namespace fenlock {

struct Account {
    uid_t uid = 0;
    QString name;
    QString home;
    /// The first field of the account's comment, as "Ada Lovelace"; the login name where it is empty.
    QString fullName;
};

std::optional<Account> accountNamed(const QString& name);

/// The account of the process's real user id. Where several names share that id, the login name decides.
std::optional<Account> currentAccount();

std::optional<gid_t> groupNamed(const QString& name);

/// Whether the group is the process's own or one of its supplementary ones.
bool isInGroup(const QString& name);

} // namespace fenlock
