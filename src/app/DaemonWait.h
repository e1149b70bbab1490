#pragma once

#include "app/window/WaitWindow.h"
#include "model/daemon/DaemonClient.h"

#include <QTimer>

namespace fenlock {

/// Waits at start-up, behind a window, for the daemon's port: about five minutes at most.
class DaemonWait : public QObject {
    Q_OBJECT

public:
    explicit DaemonWait(std::chrono::milliseconds interval = std::chrono::seconds(1));

signals:
    /// The port is there, or the wait has given up.
    void ended();
    void quitRequested();

private:
    void checkDaemonStatus();

    WaitWindow IBpantherWindow_;
    QTimer timer_;
    int attemptCount_ = 0;
};

/// Whether the daemon runs. When it does not, tells the user what is missing.
bool confirmDaemonRuns(const DaemonClient& client);

} // namespace fenlock
