#pragma once

#include "model/records/LogRecord.h"

namespace fenlock {

/// What a log view shows: a bit for each of its check boxes. The first three are classes of records.
enum class LogDisplay : quint32 { General = 0x1, Firewall = 0x2, Networking = 0x4, HostNames = 0x8, Advanced = 0x10 };

/// Whether the kind belongs to one of the displayed classes. Some kinds belong to none.
bool FLLogRecordSelectDisplay(LogKind kind, Bits<LogDisplay> displayed);

} // namespace fenlock
