#pragma once

#include <QStringList>

#include <optional>
#include <sys/types.h>

namespace fenlock {

struct Account {
    uid_t uid = 0;
    QString name;
    QString home;
};

std::optional<Account> accountNamed(const QString& name);

/// The account of the process's real user id. Where several names share that id, the login name decides.
std::optional<Account> currentAccount();

std::optional<gid_t> groupNamed(const QString& name);

/// Whether the group is the process's own or one of its supplementary ones.
bool isInGroup(const QString& name);

} // namespace fenlock
