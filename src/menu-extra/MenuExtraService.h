#pragma once

#include <QObject>

namespace fenlock {

/// How the main application finds the status menu and asks it to go: see docs/status-menu.md.
namespace menuExtraService {
inline constexpr char name[] = "com.tolvane.FenlockMenu";
inline constexpr char path[] = "/com/tolvane/FenlockMenu";
} // namespace menuExtraService

/// The status menu's object on the session bus.
class MenuExtraService : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "com.tolvane.FenlockMenu")

public:
    /// Takes the bus name, and fails when another status menu has it.
    bool registerOnBus();

    /// Gives the name up, before the status menu says that it is gone.
    void unregisterFromBus();

public slots:
    /// Ends the status menu.
    Q_SCRIPTABLE void Quit();
};

} // namespace fenlock
