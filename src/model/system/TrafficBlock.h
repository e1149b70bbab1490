#pragma once

// The live traffic block: a file in the runtime folder that its owner replaces whole. Nothing is kept open, so an
// owner that starts late, or again, is found by the next read.

#include "model/records/Traffic.h"
#include "platform/Result.h"

namespace fenlock {

/// 0 when a whole block was read. Otherwise -1, and `block` is as it was.
int readMonitoredData(FLMonitoredData& block);
/// The same from the path that `monitoredDataPath` gave, for a reader that reads many times a second.
int readMonitoredData(FLMonitoredData& block, const QString& path);
/// Where the block lies, in the private runtime folder; an error when there is none.
Result<QString> monitoredDataPath();

/// Publishes a block: 0, or -1 when that failed.
int writeMonitoredData(const FLMonitoredData& block);

} // namespace fenlock
