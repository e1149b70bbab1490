#include "standin/Daemons.h"

#include "model/daemon/Protocol.h"
#include "model/system/TrafficBlock.h"
#include "platform/Clock.h"
#include "platform/Notifications.h"
#include "standin/Installation.h"
#include "standin/OtherDaemons.h"
#include "standin/content/Demo.h"
#include "standin/content/FirstState.h"

namespace fenlock::standin {
namespace {

using namespace std::chrono_literals;

constexpr auto trafficInterval = 100ms;
constexpr auto expiryInterval = 500ms;

/// A front end that has our answer to a later request can rely on the notification having reached the bus.
void post(const QString& name, const QString& object)
{
    postDistributedNotification(name, object);
    flushDistributedNotifications();
}

Result<Store> openStore(bool demo)
{
    if (Store::exists())
        return Store::open();
    if (!demo)
        return Store::create(firstState());

    // A log that has outlived its store is real history, which no sample may replace.
    const qint64 now = currentTime();
    const Result<> logged = FirewallLog::exists() ? Result<>() : FirewallLog::write(demoLog(now));
    return logged ? Store::create(demoState(now)) : logged.error();
}

} // namespace

Result<> Daemons::start(bool demo)
{
    // This port comes first: holding it keeps a second stand-in away from our files.
    Result<> done = openPort(ports::shared, codes::sharedDaemon, answerAsSharedDaemon);
    if (done)
        done = openPort(ports::update, codes::updateDaemon, answerAsUpdateDaemon);
    if (done)
        done = openPort(ports::backup, codes::backupDaemon, answerAsBackupDaemon);
    if (done)
        done = installDaemonFiles();
    Result<Store> store = done ? openStore(demo) : done.error();
    if (!store)
        return store.error();

    firewall_.emplace(*std::move(store), meter_, post);
    startBackgroundWork();

    // This one comes last: front ends take it as the sign that all is ready.
    done = openPort(ports::firewall, codes::firewallDaemon,
                    [this](const Request& request) { return firewall_->answer(request); });
    if (done)
        firewall_->announceNewSettings();
    return done;
}

Result<> Daemons::openPort(const char* name, quint32 receiver, std::function<Answer(const Request&)> handler)
{
    auto port =
        MessagePortServer::open(name, [name, receiver, handler = std::move(handler)](const QByteArray& message) {
            return serve(name, receiver, message, handler);
        });
    if (!port)
        return port.error();
    ports_.push_back(*std::move(port));
    return {};
}

void Daemons::startBackgroundWork()
{
    const auto repeat = [](QTimer& timer, std::chrono::milliseconds interval, const auto& task) {
        task();
        timer.callOnTimeout(task);
        timer.start(interval);
    };
    repeat(trafficTimer_, trafficInterval, [this] { publishTraffic(); });
    repeat(expiryTimer_, expiryInterval, [this] { expiryTrouble_.report(firewall_->expire()); });

    recordAddresses();
    QObject::connect(&addressMonitor_, &AddressMonitor::addressesChanged, [this] { recordAddresses(); });
}

void Daemons::publishTraffic()
{
    meterTrouble_.report(meter_.sample());
    if (published_ == meter_.block())
        return;
    if (writeMonitoredData(meter_.block()) == 0)
        published_ = meter_.block();
    else
        blockTrouble_.report(Error{"Cannot publish the traffic counters"});
}

void Daemons::recordAddresses()
{
    interfaces_.update();
    if (const Result<> recorded = updateIPHistory(interfaces_.items()); !recorded)
        systemLog(recorded.error().message);
}

} // namespace fenlock::standin
