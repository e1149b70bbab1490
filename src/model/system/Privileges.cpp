/*
 * Decides whether the user may do privileged things, by group membership for the silent test and
 * through polkit for a named right. Authorizations that polkit keeps are collected in kept_, so
 * that they can be revoked together later.
 */
#include "model/system/Privileges.h"

#include "platform/Accounts.h"
#include "platform/SystemLog.h"

#include <unistd.h>

namespace fenlock {
namespace {

/// Asks for an administrator too, and is there when our own policy is not: in a run from the source tree.
constexpr char fallbackAction[] = "org.freedesktop.policykit.exec";

} // namespace

bool adminPrivileges()
{
    const auto account = currentAccount();
    if (!account)
        return false;
    if (account->name == "root")
        return true;
    return account->uid != 0 && (isInGroup("admin") || isInGroup("sudo") || isInGroup("wheel"));
}

bool Authorization::CheckForPrivilege(const QString& right, polkit::Interaction interaction)
{
    if (getuid() == 0)
        return true;

    auto answer = polkit::checkAuthorization(right, interaction);
    // The fallback is tried when the first action is unknown, not after a refusal or an error, so
    // a user who was refused is not asked twice.
    if (answer && answer->verdict == polkit::Verdict::UnknownAction)
        answer = polkit::checkAuthorization(fallbackAction, interaction);
    // Still unknown means that no policy could decide. Made an error, it takes the path below that
    // logs and refuses.
    if (answer && answer->verdict == polkit::Verdict::UnknownAction)
        answer = Error{"polkit knows neither this action nor " + QString(fallbackAction)};
    if (!answer) {
        systemLog("Cannot authorize " + right + ". " + answer.error().message);
        return false;
    }

    if (!answer->keptAuthorization.isEmpty())
        kept_ << answer->keptAuthorization;
    return answer->verdict == polkit::Verdict::Granted;
}

void Authorization::RemoveEveryPrivilege()
{
    // The exchange empties kept_ first, so a second call, such as the destructor's, does not
    // revoke the same authorizations again.
    for (const QString& authorization : std::exchange(kept_, {}))
        polkit::revoke(authorization);
}

} // namespace fenlock
