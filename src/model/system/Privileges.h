#pragma once

#include "platform/Polkit.h"

#include <QStringList>

namespace fenlock {

inline constexpr char changeSettingsRight[] = "com.tolvane.canUserChangeFLSettings";

/// Whether the user may change settings without being asked: root, and the groups admin, sudo and wheel.
bool adminPrivileges();

/// The rights that the user has obtained. It starts without any, and gives them up when it ends.
class Authorization {
public:
    Authorization() = default;
    Q_DISABLE_COPY_MOVE(Authorization)
    virtual ~Authorization() { RemoveEveryPrivilege(); }

    /// Whether the right is granted, if need be and allowed after asking for an administrator's password. Root always
    /// has it. Without polkit nobody else does, and the system log says why.
    virtual bool CheckForPrivilege(const QString& right, polkit::Interaction interaction);

    /// Gives up every right, so that the next check asks again.
    void RemoveEveryPrivilege();

private:
    QStringList kept_;
};

} // namespace fenlock
