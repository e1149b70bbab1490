#pragma once

// The applications that the status menu opens.

#include "platform/Result.h"

namespace fenlock {

/// The key of the main application's desktop entry that gives its build number. A build whose number begins with
/// "3" or lower, or that has none, is of the product's earlier generation, which shares the identifier.
inline constexpr char buildVersionKey[] = "X-FLBuildVersion";

/// Brings the running main application to the front, or else starts it: the installed one of this generation, else
/// the one named "Fenlock Q3", else the program `fenlock` beside `programFolder`.
Result<> openFenlock(const QString& programFolder);

/// Starts the separate monitor application, which need not be installed.
Result<> openFenlockMonitor();

} // namespace fenlock
