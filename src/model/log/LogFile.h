#pragma once

// The firewall log, which the daemon writes and the log views poll (see WatchedFile).

#include "model/records/LogRecord.h"

namespace fenlock {

class UserDefaults;

/// Where the daemon writes it; map it with `systemPath`.
inline constexpr char logFilePath[] = "/Library/Preferences/Tolvane/Fenlock/Log";
inline constexpr size_t maxLogRecords = 2048;

/// The file that the views read: the default "Log location", else the daemon's own place.
QString logLocation(const UserDefaults& defaults);

/// The whole records that the file holds, at most as many as its header counts and `maxLogRecords`.
std::vector<FLLogRecord> parseLogFile(QByteArrayView bytes);
QByteArray serializeLogFile(const std::vector<FLLogRecord>& records);

} // namespace fenlock
