#pragma once

// When and how the daemon exports its log and its traffic counters, and when it warns of traffic.

#include "model/records/Wire.h"

namespace fenlock {

/// A broken-down time that serves as a duration.
struct ExportPeriod {
    enum class Unit { Months, Days, Hours, Minutes };
    struct Length {
        qint32 number = 0;
        Unit unit = Unit::Months;

        bool operator==(const Length&) const = default;
    };

    qint32 seconds = 0;
    qint32 minutes = 0;
    qint32 hours = 0;
    qint32 days = 0;
    qint32 months = 0;
    qint32 years = 0;
    /// Weekday, day of the year, daylight saving, offset from UTC and zone: only carried.
    std::array<quint32, 5> daemonWords{};

    /// The largest unit that is not zero; 0 months when all are.
    Length length() const;
    void setLength(Length length);

    bool operator==(const ExportPeriod&) const = default;
};

void layout(auto& wire, RecordOf<ExportPeriod> auto& period)
{
    wire(period.seconds, period.minutes, period.hours, period.days, period.months, period.years, period.daemonWords);
}

/// The values between these two are the fixed periods that the preference panels offer.
enum class PeriodKind : quint8 { Customized = 0, Never = 255 };

enum class ExportOption : quint32 {
    Periodic = 0x1,
    // The others are the log's alone.
    EmptyLogAfterExport = 0x2,
    /// The three groups of logged events; a set bit switches its group off.
    OmitStartAndQuit = 0x10000,
    OmitSecondEventGroup = 0x20000,
    OmitThirdEventGroup = 0x40000,
};

/// What the two export records share.
struct PeriodicExport {
    Bits<ExportOption> options;
    ExportPeriod period;
    /// The identifier of an export plug-in.
    quint32 format = 0;
    PeriodKind periodKind = PeriodKind::Customized;
    /// A folder's path in the file system's encoding; empty for none.
    QByteArray destination;

    void setPeriodKind(PeriodKind kind)
    {
        periodKind = kind;
        options.set(ExportOption::Periodic, kind != PeriodKind::Never);
    }

    bool operator==(const PeriodicExport&) const = default;
};

struct FLLogExportStruct : PeriodicExport {
    bool operator==(const FLLogExportStruct&) const = default;
};

void layout(auto& wire, RecordOf<FLLogExportStruct> auto& record)
{
    wire(record.options, record.periodKind, record.period, record.format);
    wire.sized(record.destination, Terminator::Counted);
}

struct FLTrafficExportStruct : PeriodicExport {
    /// 1: the counters are reset after each export.
    quint8 resetGauges = 0;

    bool operator==(const FLTrafficExportStruct&) const = default;
};

void layout(auto& wire, RecordOf<FLTrafficExportStruct> auto& record)
{
    wire(record.options, record.periodKind, record.period, record.format, record.resetGauges);
    wire.sized(record.destination, Terminator::Counted);
}

struct FLTrafficThresholdStruct {
    enum class Flag : quint32 { Warn = 0x1 };

    Bits<Flag> warning;
    /// In bytes.
    quint64 threshold = 0;
    /// An index into the preference panel's directions.
    quint8 direction = 0;

    bool operator==(const FLTrafficThresholdStruct&) const = default;
};

void layout(auto& wire, RecordOf<FLTrafficThresholdStruct> auto& record)
{
    wire(record.warning, record.threshold, record.direction);
}

} // namespace fenlock
