#pragma once

#include <QString>

namespace fenlock {

/// The status menu `FenlockMenu`, a program of its own, as the preferences add it to the system tray and take it off.
class StatusMenu {
public:
    static constexpr char busName[] = "com.tolvane.FenlockMenu";

    virtual ~StatusMenu() = default;

    /// Whether there is a tray to show it in.
    virtual bool hasTray() const;
    virtual bool isInstalled() const;
    /// Whether it runs now: its name on the session bus has an owner.
    virtual bool isRunning() const;
    /// Starts it, and has it start with every session. False when it could not be started.
    virtual bool start();
    /// Asks it to quit, and not to start with the sessions any more.
    virtual void quit();

    /// The entry that starts it with each session.
    static QString autostartEntryPath();
};

} // namespace fenlock
