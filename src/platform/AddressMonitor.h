#pragma once

#include "platform/FileDescriptor.h"

#include <QObject>
#include <QSocketNotifier>

namespace fenlock {

/// Listens to the kernel's events about IPv4 addresses. When it cannot, it says so in the system log and stays silent.
class AddressMonitor : public QObject {
    Q_OBJECT

public:
    explicit AddressMonitor(QObject* parent = nullptr);

signals:
    /// An address was added, changed or removed. Events that arrive together give one signal.
    void addressesChanged();

private:
    void readEvents();

    FileDescriptor socket_;
    QSocketNotifier notifier_{QSocketNotifier::Read};
};

} // namespace fenlock
