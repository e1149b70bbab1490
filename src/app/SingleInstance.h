#pragma once

#include "platform/FileDescriptor.h"
#include "platform/MessagePortServer.h"

#include <QObject>

namespace fenlock {

/// Makes this process the one running application. The pid file counts only while its writer holds a lock on it, so
/// one that a crash left behind, or whose number another process has got since, keeps nobody out.
class SingleInstance : public QObject {
    Q_OBJECT

public:
    ~SingleInstance() override;

    /// False when another instance runs. A pid file that cannot be written is no obstacle.
    bool claim();

    /// Asks the running instance to open a file.
    static bool handOver(const QString& path);

signals:
    void openRequested(const QString& path);
    /// Another program, such as the status menu, asks for the main window.
    void showRequested();

private:
    void listen();

    FileDescriptor pidFile_;
    std::unique_ptr<MessagePortServer> port_;
};

} // namespace fenlock
