#pragma once

#include <QString>

#include <optional>
#include <vector>

namespace fenlock {

/// One line of the traceroute tool's output: the first router that answered, and how each probe went.
struct TracerouteHop {
    static constexpr QChar answered = 'x';
    static constexpr QChar unanswered = 'o';

    /// One mark to a probe, in the order of the output.
    QString probingSuccess;
    /// Of the times printed, in milliseconds.
    std::optional<float> meanTime;
    std::optional<QString> ipAddress;
    /// Equal to the address when the router has no name.
    std::optional<QString> hostName;

    bool hasName() const { return hostName && ipAddress && *hostName != *ipAddress; }
    bool operator==(const TracerouteHop&) const = default;
};

/// Reads one line. `complete` tells whether its line feed was met.
TracerouteHop parseTracerouteLine(QStringView line, bool& complete);

/// The hops of all the output so far; a line cut short is read as far as it goes.
struct TracerouteOutput {
    std::vector<TracerouteHop> hops;
    /// A line held the tool's own message in place of a router.
    bool failed = false;
    int lines = 0;
};
TracerouteOutput parseTracerouteOutput(const QString& output);

/// The arguments for tracing `address`; a time-out or a limit of 0 or less leaves the tool's own.
QStringList tracerouteArguments(const QString& address, int probeTimeout, int maximumHops);

/// Rows as tab-separated lines: hop, address, name, mean time, marks. Several end each with a line feed; one has none.
QString tracerouteCopyText(const std::vector<TracerouteHop>& hops, const std::vector<int>& rows);

/// A mean time as the hop list shows it.
QString formatMeanTime(float milliseconds);

/// What the hop list, and its printout, show of hop `row` in the column of that identifier.
QString hopCellText(const TracerouteHop& hop, int row, const QString& column);

} // namespace fenlock
