#include "platform/Notifications.h"

#include "platform/SystemLog.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QPointer>

#include <deque>
#include <vector>

namespace fenlock {
namespace {

constexpr char busPath[] = "/com/tolvane/Notifications";
constexpr char busInterface[] = "com.tolvane.Notifications";
constexpr char busSignal[] = "Posted";

struct Observer {
    QString name;
    QString object;
    QPointer<QObject> context;
    std::function<void()> call;
};

/// The process's one subscription to the bus.
class Dispatcher : public QObject {
    Q_OBJECT

public:
    static Dispatcher& instance()
    {
        static QPointer<Dispatcher> dispatcher;
        if (!dispatcher)
            dispatcher = new Dispatcher(QCoreApplication::instance());
        return *dispatcher;
    }

    void add(Observer observer)
    {
        if (!std::exchange(subscribed_, true))
            subscribe();
        std::erase_if(observers_, [](const Observer& old) { return !old.context; });
        observers_.push_back(std::move(observer));
    }

    void hold() { ++holds_; }

    void release()
    {
        if (--holds_ == 0 && !due_.empty())
            QMetaObject::invokeMethod(this, &Dispatcher::deliver, Qt::QueuedConnection);
    }

private slots:
    void posted(const QString& name, const QString& object)
    {
        for (const Observer& observer : observers_) {
            if (observer.name == name && (observer.object.isEmpty() || observer.object == object))
                due_.push_back(observer);
        }
        deliver();
    }

private:
    using QObject::QObject;

    void subscribe()
    {
        if (!QDBusConnection::sessionBus().connect({}, busPath, busInterface, busSignal, this,
                                                   SLOT(posted(QString, QString))))
            systemLog("There is no session bus: changes made by other programs will go unnoticed.");
        flushDistributedNotifications(); // From here on nothing is missed.
    }

    // An observer may run an event loop, so this can be entered again.
    void deliver()
    {
        while (holds_ == 0 && !due_.empty()) {
            const Observer observer = std::move(due_.front());
            due_.pop_front();
            if (observer.context)
                observer.call();
        }
    }

    std::vector<Observer> observers_;
    std::deque<Observer> due_;
    int holds_ = 0;
    bool subscribed_ = false;
};

} // namespace

void postDistributedNotification(const QString& name, const QString& object)
{
    QDBusConnection::sessionBus().send(QDBusMessage::createSignal(busPath, busInterface, busSignal) << name << object);
}

void flushDistributedNotifications()
{
    // The bus handles a connection's messages in order, so any answer will do.
    QDBusConnection::sessionBus().call(QDBusMessage::createMethodCall("org.freedesktop.DBus", "/org/freedesktop/DBus",
                                                                      "org.freedesktop.DBus", "GetId"));
}

void observeDistributedNotification(const QString& name, const QString& object, QObject* context,
                                    std::function<void()> observer)
{
    Dispatcher::instance().add({name, object, context, std::move(observer)});
}

NotificationHold::NotificationHold()
{
    Dispatcher::instance().hold();
}

NotificationHold::~NotificationHold()
{
    Dispatcher::instance().release();
}

} // namespace fenlock

#include "Notifications.moc"
