#pragma once

// The history of this computer's addresses, which the daemon writes and the history window polls (see WatchedFile).

#include "model/records/Wire.h"

namespace fenlock {

/// Where the daemon writes it; map it with `systemPath`.
inline constexpr char ipLogFilePath[] = "/Library/Preferences/Tolvane/Fenlock/IPLog";

struct FLIPLogRecord {
    static constexpr qint32 stillInUse = -1;

    qint32 from = 0;
    qint32 to = stillInUse;
    FixedText<16> interface;
    quint32 address = 0;
    quint32 mask = 0;

    bool isInUse() const { return to == stillInUse; }
    bool operator==(const FLIPLogRecord&) const = default;
};

void layout(auto& wire, RecordOf<FLIPLogRecord> auto& record)
{
    wire(record.from, record.to, record.interface, record.address, record.mask);
}

/// The whole records that the file holds, at most as many as its header counts.
std::vector<FLIPLogRecord> parseIPLogFile(QByteArrayView bytes);
QByteArray serializeIPLogFile(const std::vector<FLIPLogRecord>& records);

} // namespace fenlock
