/*
 * Answers the requests to the firewall daemon's port from the stored state and keeps the traffic
 * meter in step with it. answer() has carryOut() dispatch on the request's id; reads are answered
 * from state(), edits go through store_.change(), and a request that succeeded is then announced
 * to the front ends. expire() works unasked, from a timer. Where a change concerns both the store
 * and the meter, the store comes first, so the meter does not run on values that a restart would
 * lose.
 */
#include "standin/FirewallDaemon.h"

#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/Paths.h"
#include "standin/Evaluation.h"
#include "standin/content/PredefinedFirewalls.h"
#include "standin/state/ConfigurationEdits.h"
#include "standin/state/Expiry.h"
#include "standin/state/StateFiles.h"
#include "standin/state/WarehouseEdits.h"

#include <QFile>

namespace fenlock::standin {
namespace {

using enum MessageId;

/// For the requests whose sender only waits until they are done with: these are answered even when they fail.
Answer acknowledge(const Request& request, const Result<>& outcome)
{
    // A failure goes to the log, and the sender gets the same empty reply as for a success.
    if (!outcome)
        logRefusal(ports::firewall, request.id, outcome.error().message);
    return replyWith();
}

Answer answerPredefinedFirewall(FirewallMode mode)
{
    const std::optional<FLFirewall> firewall = predefinedFirewall(mode);
    return firewall ? replyWith(*firewall) : Error{"there is no such predefined firewall"};
}

} // namespace

FirewallDaemon::FirewallDaemon(Store store, TrafficMeter& meter, Post post)
    : store_(std::move(store)), meter_(meter), post_(std::move(post))
{
    // The exported file holds the vault's keys, and the next export may go elsewhere.
    removeNotedLeftovers(systemPath(exportNotePath));
    // Gives the meter the stored services and cookie reset, so that a restart goes on from what
    // was last set. The meter is held by reference and must outlive the daemon.
    meter_.setServices(state().gaugeServices);
    meter_.resetCookies(state().lastCookieReset);
}

Answer FirewallDaemon::answer(const Request& request)
{
    Answer result = carryOut(request);
    // The change is stored before anyone hears of it, so a front end that fetches at once gets the
    // new record. A failed request is not announced.
    if (result)
        announce(request);
    return result;
}

Answer FirewallDaemon::get(const Request& request, const auto& record) const
{
    return request.with([&] { return replyWith(record); });
}

/// `member` belongs to the state or to a configuration, which is then the active one.
template <class Record, class Owner>
Answer FirewallDaemon::set(const Request& request, Record Owner::*member)
{
    // The owner of the member decides at compile time where the record lands: &State::warehouse in
    // the state itself, &Configuration::firewall in its active configuration. The record is moved
    // out, so the edit can run only once for a request.
    return request.with<Record>([&](Record& record) {
        return oneWay(store_.change([&](State& edited) {
            if constexpr (std::same_as<Owner, State>)
                edited.*member = std::move(record);
            else
                edited.active().*member = std::move(record);
            return Result<>();
        }));
    });
}

template <class... Names>
Answer FirewallDaemon::editConfigurations(const Request& request, Result<> (*edit)(State&, const Names&...))
{
    // Names is deduced from the edit's own parameters after the State, so the request is read as
    // just the names that this edit takes.
    return request.with<Names...>([&](const Names&... names) {
        return oneWay(store_.change([&](State& edited) { return edit(edited, names...); }));
    });
}

Answer FirewallDaemon::deleteObject(const Request& request, Result<> (*edit)(State&, quint16))
{
    return request.with<quint16>([&](quint16 index) {
        return acknowledge(request, store_.change([&](State& edited) { return edit(edited, index); }));
    });
}

// Both file requests come through here, so importSettings() and exportSettings() can count on an
// absolute path that names the same file as the request's bytes.
Answer FirewallDaemon::withFile(const Request& request, Result<> (FirewallDaemon::*action)(const QString&))
{
    return request.with<SettingsFilePath>([&](const SettingsFilePath& file) -> Answer {
        if (!file.path.startsWith('/')) // The sender's working folder is not ours.
            return Error{"the path is not absolute"};
        // A name that is not valid text would come back from the text with other bytes: another file.
        const QString path = QFile::decodeName(file.path);
        if (QFile::encodeName(path) != file.path)
            return Error{"the path is not valid text"};
        return oneWay((this->*action)(path));
    });
}

Answer FirewallDaemon::carryOut(const Request& request)
{
    // For the Get cases alone. An edit has to find the active configuration in the state that
    // change() hands it, as set() does.
    const Configuration& active = state().active();

    // clang-format off
    switch (MessageId(request.id)) {
    case GetConfigurationManager:    return get(request, listConfigurations(state()));
    case GetActiveConfigurationName: return get(request, active.name);
    case SetActiveConfigurationName: return editConfigurations(request, activateConfiguration);
    case DeleteConfiguration:        return editConfigurations(request, deleteConfiguration);
    case RenameConfiguration:        return editConfigurations(request, renameConfiguration);
    case DuplicateConfiguration:     return editConfigurations(request, duplicateConfiguration);

    case GetSettings:                return get(request, active.settings);
    case SetSettings:                return set(request, &Configuration::settings);
    case GetFirewall:                return get(request, active.firewall);
    case SetFirewall:                return set(request, &Configuration::firewall);
    case GetFriendList:              return get(request, active.friendList);
    case SetFriendList:              return set(request, &Configuration::friendList);
    case GetStopList:                return get(request, active.stopList);
    case SetStopList:                return set(request, &Configuration::stopList);
    case GetTrojanDerby:             return get(request, active.trojanDerby);
    case SetTrojanDerby:             return set(request, &Configuration::trojanDerby);
    case GetFilteredApplicationList: return get(request, active.applications);
    case SetFilteredApplicationList: return set(request, &Configuration::applications);
    case GetForbiddenAds:            return get(request, active.forbiddenAds);
    case SetForbiddenAds:            return set(request, &Configuration::forbiddenAds);
    case GetCookiesServerList:       return get(request, active.cookieServers);
    case SetCookiesServerList:       return set(request, &Configuration::cookieServers);

    case GetWarehouse:               return get(request, state().warehouse);
    case SetWarehouse:               return set(request, &State::warehouse);
    case GetDataVault:               return get(request, state().dataVault);
    case SetDataVault:               return set(request, &State::dataVault);
    case GetLogExport:               return get(request, state().logExport);
    case SetLogExport:               return set(request, &State::logExport);
    case GetTrafficExport:           return get(request, state().trafficExport);
    case SetTrafficExport:           return set(request, &State::trafficExport);
    case GetTrafficThreshold:        return get(request, state().trafficThreshold);
    case SetTrafficThreshold:        return set(request, &State::trafficThreshold);
    case GetMonitoredServices:       return get(request, state().gaugeServices);
    case GetAttackRecord:            return get(request, state().attacks);
    case GetPredefinedFirewall:      return request.with<FirewallMode>(answerPredefinedFirewall);

    case DeleteNetwork:              return deleteObject(request, deleteNetwork);
    case DeleteService:              return deleteObject(request, deleteService);
    case DeleteInterface:            return deleteObject(request, deleteInterface);
    case ImportSettings:             return withFile(request, &FirewallDaemon::importSettings);
    case ExportSettings:             return withFile(request, &FirewallDaemon::exportSettings);
        // clang-format on

    case SetMonitoredServices:
        return request.with<FLMonitoredServicesBase>(
            [&](auto& services) { return oneWay(setGaugeServices(services)); });
    case SendLog:
        return request.with<FLLogRecord>([&](auto& record) { return oneWay(log_.take(record)); });
    case CheckCommunication:
        return request.with<Communication>([&](auto& question) {
            // The answer is 1 for allowed and 0 for refused. If the interfaces cannot be read the
            // list is empty, and then rules about own addresses, own networks or a named interface
            // match nothing.
            return replyWith(quint32(allows(state(), question, interfaceAddresses().valueOr({}))));
        });
    case ResetGauge:
        return request.with([&] {
            meter_.resetCounters();
            return Reply();
        });
    case ResetCookies:
        return request.with<quint32>([&](quint32 time) { return acknowledge(request, resetCookies(time)); });
    case ResetAttackRecord:
        return request.with<quint32>([&](quint32 time) { return oneWay(resetAttacks(time)); });
    case ResetIPHistory:
        return request.with([] { return oneWay(clearIPHistory()); });
    }
    // Reached by ids that no case names, as every case returns. Having no default lets the
    // compiler warn of an enumerator without a case.
    return unknownRequest();
}

// A front end that hears of a change fetches the record again and drops an open edit, so nothing else is echoed.
void FirewallDaemon::announce(const Request& request) const
{
    const auto toApplication = [&](const char* event) { post_(frontEnd::notification, event); };
    const auto toCompanions = [&](const char* event) { post_(helperApp::notification, event); };
    const bool fromCompanion = request.sender == codes::companion;

    switch (MessageId(request.id)) {
    case SetFirewall:
        return toApplication(frontEnd::firewallChanged);
    case SetFriendList:
        return toApplication(frontEnd::friendListChanged);
    case SetActiveConfigurationName:
        toApplication(frontEnd::configurationChanged);
        return toCompanions(helperApp::configurationChanged);
    case DeleteConfiguration:
    case RenameConfiguration:
    case DuplicateConfiguration:
        return toCompanions(helperApp::configurationChanged);
    case SetSettings:
        // The application is told of settings that the companion sent, not of its own; the
        // companions hear of both. So a change by the companion posts two notifications, one by
        // the application posts one.
        if (fromCompanion)
            toApplication(frontEnd::configurationChanged);
        return toCompanions(helperApp::configurationChanged);
    case SetFilteredApplicationList:
        if (fromCompanion)
            toApplication(frontEnd::applicationChanged);
        return toCompanions(helperApp::applicationChanged);
    case ImportSettings:
        return announceNewSettings();
    default:
        return;
    }
}

// Besides an import, the start of the daemons calls this, once the port is open, so that front
// ends already running hear of it.
void FirewallDaemon::announceNewSettings() const
{
    post_(frontEnd::notification, frontEnd::settingsImported);
    post_(helperApp::notification, helperApp::settingsImported);
}

Result<> FirewallDaemon::expire()
{
    // One reading of the clock serves the whole pass, so that finding and applying agree on what
    // has expired.
    const qint64 now = currentTime();
    // The timer calls this twice a second; leaving here when nothing has expired spares the store
    // a change each time. Inactive configurations count as well.
    if (std::ranges::none_of(state().configurations, [&](auto& each) { return findExpired(each, now).any(); }))
        return {};

    // Looked up before the change, which deals with the expired entries. It covers the active
    // configuration alone, whose rules and lists the front ends fetch: a rule that expires in
    // another one is stored without a notification.
    const Expired shown = findExpired(state().active(), now);
    const Result<> stored = store_.change([&](State& edited) {
        for (Configuration& configuration : edited.configurations)
            applyExpiry(configuration, now);
        return Result<>();
    });
    if (!stored)
        return stored;

    if (shown.rules)
        post_(frontEnd::notification, frontEnd::firewallChanged);
    if (shown.stoppedHosts)
        post_(frontEnd::notification, frontEnd::stopListChanged);
    if (shown.trustedHosts)
        post_(frontEnd::notification, frontEnd::friendListChanged);
    return {};
}

Result<> FirewallDaemon::setGaugeServices(const FLMonitoredServicesBase& services)
{
    // importSettings() walks the stored slots from 0 up to gaugeSlotCount, so a list of another
    // length must not get into the state.
    if (services.services.count() != gaugeSlotCount)
        return Error{"the number of gauge slots is wrong"};
    const Result<> stored = store_.change([&](State& edited) {
        edited.gaugeServices = services;
        FLMonitoredServicesBaseReset(edited.gaugeServices);
        return Result<>();
    });
    // The meter gets the services as they were sent; the stored copy has been through
    // FLMonitoredServicesBaseReset().
    if (stored)
        meter_.setServices(services);
    return stored;
}

Result<> FirewallDaemon::resetCookies(quint32 time)
{
    const Result<> stored = store_.change([&](State& edited) {
        edited.lastCookieReset = time;
        return Result<>();
    });
    // This is the same time that the constructor hands to the meter at the next start.
    if (stored)
        meter_.resetCookies(time);
    return stored;
}

Result<> FirewallDaemon::resetAttacks(quint32 time)
{
    return store_.change([&](State& edited) {
        edited.attacks = {.countingSince = time};
        return Result<>();
    });
}

Result<> FirewallDaemon::importSettings(const QString& path)
{
    const Result<VaultKeys> keys = readVaultKeys();
    // An error in reading the keys is passed on as the file's, so the check below covers both, and
    // without keys the file is not read.
    const Result<QByteArray> file = keys ? readFile(path, stateFileSizeLimit) : keys.error();
    if (!file)
        return file.error();
    Result<State> imported = decodeSettingsFile(*file, *keys);
    if (!imported)
        return Error{"Cannot import " + path + ": " + imported.error().message};
    // The attack record and the time of the cookie reset stay as they are here, whatever the file
    // holds.
    imported->attacks = state().attacks;
    imported->lastCookieReset = state().lastCookieReset;

    // A slot that now holds another service must not keep the old one's bytes.
    FLMonitoredServicesBase services = imported->gaugeServices;
    // Has to come before the change, which replaces the state compared with. A slot that held FTP
    // and gets mail is marked; one whose name stays is not, even if the file marked it. The marks
    // go into this copy, which is for the meter.
    for (int slot = 0; slot < gaugeSlotCount; ++slot)
        services.services[slot].modified = services.services[slot].name != state().gaugeServices.services[slot].name;

    const Result<> stored = store_.change([&](State& edited) {
        edited = *std::move(imported);
        return Result<>();
    });
    if (stored)
        meter_.setServices(services);
    return stored;
}

Result<> FirewallDaemon::exportSettings(const QString& path)
{
    // The keys come first: if they cannot be read, nothing has been written, and a file already at
    // the path stays as it was.
    const Result<VaultKeys> keys = readVaultKeys();
    if (!keys)
        return keys.error();
    // The file carries the vault's keys, so it is the user's alone even where it replaces a file that was not.
    return writeNotedFile(systemPath(exportNotePath), path, encodeSettingsFile(state(), *keys), {.secret = true});
}

} // namespace fenlock::standin
