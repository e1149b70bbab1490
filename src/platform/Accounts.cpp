/*
 * Looks up users and groups in the system's databases and copies what it finds into Qt types, with
 * an empty optional for a missing entry.
 */
#include "platform/Accounts.h"

#include <QFile>

#include <grp.h>
#include <pwd.h>
#include <unistd.h>

namespace fenlock {
namespace {

std::optional<Account> accountFrom(const passwd* entry)
{
    if (!entry)
        return {};
    const QString name = QString::fromLocal8Bit(entry->pw_name);
    // A comment of "Ada Lovelace,Room 1" gives "Ada Lovelace".
    const QString fullName = QString::fromLocal8Bit(entry->pw_gecos).section(',', 0, 0).trimmed();
    return Account{entry->pw_uid, name, QFile::decodeName(entry->pw_dir), fullName.isEmpty() ? name : fullName};
}

} // namespace

std::optional<Account> accountNamed(const QString& name)
{
    return accountFrom(getpwnam(name.toLocal8Bit()));
}

std::optional<Account> currentAccount()
{
    if (const char* login = getlogin()) {
        // getlogin names whoever logged in, who under su can differ from the process's user, so
        // the name counts only if its id matches.
        if (auto account = accountNamed(QString::fromLocal8Bit(login)); account && account->uid == getuid())
            return account;
    }
    return accountFrom(getpwuid(getuid()));
}

std::optional<gid_t> groupNamed(const QString& name)
{
    const group* entry = getgrnam(name.toLocal8Bit());
    if (!entry)
        return {};
    return entry->gr_gid;
}

bool isInGroup(const QString& name)
{
    const auto id = groupNamed(name);
    return id && (*id == getgid() || group_member(*id));
}

} // namespace fenlock
