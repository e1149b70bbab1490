/*
 * Finds the places of addresses, first in the table of known places and then with one web request
 * for the rest. findLocationsFromIPs stores the half-filled result and the callback, and
 * replyArrived or fail completes them. A set done_ means that a look-up is waiting; when it is
 * empty, an arriving reply is ignored.
 */
#include "monitoring/traceroute/geolocation/FLMapDetective.h"

#include "model/address/TFIPAddress.h"
#include "monitoring/traceroute/geolocation/GeolocationReply.h"
#include "monitoring/whois/query/WhoisAnswer.h"
#include "platform/Clock.h"

namespace fenlock {

FLMapDetective::FLMapDetective(QString curlPath) : query_(std::move(curlPath))
{
    queryTimer.setSingleShot(true);
    queryTimer.setInterval(renewalDelay);
    connect(&queryTimer, &QTimer::timeout, this, &FLMapDetective::queryRenewal);
    connect(&query_, &WebQuery::finished, this, &FLMapDetective::replyArrived);
}

void FLMapDetective::queryRenewal()
{
    // This can also be called directly, and a timer left running would then fire a second renewal.
    queryTimer.stop();
    queryLeft_ = fullQuota;
    renewalDate_.reset();
}

void FLMapDetective::findLocationsFromIPs(const std::vector<QueryEntry>& queries, const QString& service, Answer done)
{
    // Only one look-up can wait at a time: a new one drops the old one, whose callback is not
    // called.
    cancel();
    errorCode_ = ErrorCode::Success;
    std::vector<LocationEntry> result;
    QStringList targets;
    for (const QueryEntry& query : queries) {
        const quint32 address = TFIPAddress(query.address).unsignedLongValue();
        if (const std::optional<MapLocation> known = table_.getRecord(address)) {
            result.push_back({.location = *known, .hop = query.hop});
        } else {
            // An unknown address holds its position with `free` set, so that replyArrived can fill
            // it in and keep the order of the query.
            result.push_back({.location = {.address = address}, .free = true, .hop = query.hop});
            // The address goes out as this program writes it, whatever text it came in.
            targets << TFIPAddress(address).stringValue();
        }
    }
    // With every place known, no service is needed, so this test comes before the one for a
    // missing service name.
    if (targets.isEmpty())
        return done(std::move(result));
    if (service.isEmpty()) {
        errorCode_ = ErrorCode::NoService;
        return done(std::nullopt);
    }
    result_ = std::move(result);
    asked_ = int(targets.size());
    done_ = std::move(done);
    query_.start(service, geolocationPath(targets.join(',')));
}

void FLMapDetective::cancel()
{
    if (!done_)
        return;
    done_ = {};
    result_.clear();
    query_.stop();
}

void FLMapDetective::replyArrived(WebQuery::Outcome outcome, const QByteArray& body)
{
    if (!done_)
        return;
    switch (outcome) {
    case WebQuery::Outcome::Success:
        break;
    case WebQuery::Outcome::NotStarted:
        return fail(ErrorCode::RequestFailed);
    case WebQuery::Outcome::TimedOut:
    case WebQuery::Outcome::NotFound:
    case WebQuery::Outcome::Failed:
        return fail(ErrorCode::Unreachable);
    }
    const QString reply = decodeToolOutput(body);
    if (isLimitExceededReply(reply))
        return fail(ErrorCode::LimitExceeded);
    // An empty reply is no answer: not even the service's own page around the records.
    if (reply.trimmed().isEmpty())
        return fail(ErrorCode::Unreachable);

    // Only a reply that passed the checks above is charged, by the number of addresses asked and
    // not of records received: 25 addresses cost 3 units, taking 30 to 27.
    queryLeft_ -= numberOfQueryCountedByServer(asked_);
    std::vector<MapLocation> found;
    for (MapLocation& location : parseServerOutput(reply))
        found.push_back(table_.insertRecord(std::move(location)));

    std::vector<LocationEntry> result;
    // The order comes from result_, not from the reply: waiting for A, B, A and receiving B, A, A
    // gives A, B, A.
    for (LocationEntry& entry : result_) {
        if (!entry.free) {
            result.push_back(std::move(entry));
            continue;
        }
        // One record of the reply serves one waiting address.
        const auto match = std::ranges::find(found, entry.location.address, &MapLocation::address);
        if (match == found.end())
            continue;
        result.push_back({.location = *match, .hop = entry.hop});
        found.erase(match);
    }
    // Starting a running timer begins its delay again, so the full quota returns 30 seconds after
    // the latest charged reply.
    queryTimer.start();
    renewalDate_ = currentTime() + renewalDelay.count();

    // The callback is moved out and the waiting state cleared before the call, so the callback may
    // start another look-up without this code wiping it afterwards.
    Answer done = std::move(done_);
    done_ = {};
    result_.clear();
    done(std::move(result));
}

void FLMapDetective::fail(ErrorCode code)
{
    // The code is set before the callback runs, so the callback can read the reason. Places
    // already known for this look-up are dropped too, as the answer is none for the whole query.
    errorCode_ = code;
    Answer done = std::move(done_);
    done_ = {};
    result_.clear();
    done(std::nullopt);
}

} // namespace fenlock
