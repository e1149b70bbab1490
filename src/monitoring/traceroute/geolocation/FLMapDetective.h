#pragma once

#include "monitoring/network/web/WebQuery.h"
#include "monitoring/traceroute/geolocation/FLMapLocationHashTable.h"

#include <QTimer>

#include <functional>
#include <optional>

namespace fenlock {

/// Asks the location service where addresses are. It keeps every place it learns, and keeps under the service's
/// rate limit: each request costs a unit to ten addresses, and the units are all back 30 seconds after the last one.
class FLMapDetective : public QObject {
    Q_OBJECT

public:
    enum class ErrorCode {
        Success = 0,
        /// The service could not be reached, or gave no answer that could be read.
        Unreachable = -2,
        /// The service's own rate limit was exceeded.
        LimitExceeded = -3,
        /// No request could be made.
        RequestFailed = -4,
        /// No service is named, so nothing was asked.
        NoService = -5,
    };

    static constexpr int fullQuota = 30;
    static constexpr auto renewalDelay = std::chrono::seconds(30);

    /// The places found, in the order of the query, each with its hop; none when the look-up failed.
    using Answer = std::function<void(std::optional<std::vector<LocationEntry>>)>;

    /// `curlPath` is where curl lives; empty means a socket.
    explicit FLMapDetective(QString curlPath = "/usr/bin/curl");

    int queryLeft() const { return queryLeft_; }
    ErrorCode errorCode() const { return errorCode_; }
    /// When the quota is full again, in seconds since 1970; none while it is full.
    std::optional<qint64> renewalDate() const { return renewalDate_; }
    bool isRunning() const { return query_.isRunning(); }

    /// Locates the addresses of `queries` on `service` ("host" or "host:port"). Only those never located go to the
    /// service, in one request; when there are none, `done` is called before this returns. An address that the
    /// service does not place is left out of the answer.
    void findLocationsFromIPs(const std::vector<QueryEntry>& queries, const QString& service, Answer done);

    /// Forgets a look-up that is still running: its answer will not come.
    void cancel();

    void queryRenewal();

    FLMapLocationHashTable& locations() { return table_; }

private:
    void replyArrived(WebQuery::Outcome outcome, const QByteArray& body);
    void fail(ErrorCode code);

    FLMapLocationHashTable table_;
    std::optional<qint64> renewalDate_;
    int queryLeft_ = fullQuota;
    QTimer queryTimer;
    ErrorCode errorCode_ = ErrorCode::Success;
    WebQuery query_;

    // The look-up that waits for the service.
    std::vector<LocationEntry> result_;
    int asked_ = 0;
    Answer done_;
};

} // namespace fenlock
