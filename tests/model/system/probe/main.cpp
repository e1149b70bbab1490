// Prints what the privilege checks answer for the user who runs it.

#include "model/system/Privileges.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char** argv)
{
    using namespace fenlock;
    const QCoreApplication application(argc, argv);
    const bool granted = Authorization().CheckForPrivilege(changeSettingsRight, polkit::Interaction::Allowed);
    std::printf("%s, %s\n", adminPrivileges() ? "administrator" : "user", granted ? "granted" : "refused");
}
