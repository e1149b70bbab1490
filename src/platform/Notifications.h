#pragma once

#include <QObject>
#include <QString>

#include <functional>

// Distributed notifications: the session-bus signal Posted(name, object) of com.tolvane.Notifications.

namespace fenlock {

void postDistributedNotification(const QString& name, const QString& object = {});

/// Waits until what was posted has reached the bus. For a program that is about to end.
void flushDistributedNotifications();

/// Calls `observer` on the main thread for each such notification, for as long as `context` lives. An empty `object`
/// matches any. Observers are called in the order in which they were added.
void observeDistributedNotification(const QString& name, const QString& object, QObject* context,
                                    std::function<void()> observer);

/// While one lives, notifications are queued; the event loop delivers them afterwards. Main thread only.
class NotificationHold {
public:
    NotificationHold();
    ~NotificationHold();
    Q_DISABLE_COPY_MOVE(NotificationHold)
};

} // namespace fenlock
