#pragma once

#include "standin/Logs.h"
#include "standin/Request.h"
#include "standin/state/Store.h"
#include "standin/traffic/TrafficMeter.h"

namespace fenlock::standin {

/// Holds the path of a settings file while it is exported, so that the next start finds what an export cut short left.
inline constexpr char exportNotePath[] = "/Library/Preferences/Tolvane/Fenlock/Standin.export";

/// Answers the requests to the firewall daemon, and announces the changes.
class FirewallDaemon {
public:
    /// Posts a distributed notification.
    using Post = std::function<void(const QString& name, const QString& object)>;

    FirewallDaemon(Store store, TrafficMeter& meter, Post post);

    Answer answer(const Request& request);

    /// Deals with the rules and hosts whose date has come, in every configuration.
    Result<> expire();

    /// Tells every front end that any record may have changed.
    void announceNewSettings() const;

private:
    const State& state() const { return store_.state(); }

    Answer carryOut(const Request& request);
    void announce(const Request& request) const;

    Answer get(const Request& request, const auto& record) const;
    template <class Record, class Owner>
    Answer set(const Request& request, Record Owner::*member);
    template <class... Names>
    Answer editConfigurations(const Request& request, Result<> (*edit)(State&, const Names&...));
    Answer deleteObject(const Request& request, Result<> (*edit)(State&, quint16));
    Answer withFile(const Request& request, Result<> (FirewallDaemon::*action)(const QString&));

    Result<> setGaugeServices(const FLMonitoredServicesBase& services);
    Result<> resetCookies(quint32 time);
    Result<> resetAttacks(quint32 time);
    Result<> importSettings(const QString& path);
    Result<> exportSettings(const QString& path);

    Store store_;
    TrafficMeter& meter_;
    Post post_;
    FirewallLog log_;
};

} // namespace fenlock::standin
