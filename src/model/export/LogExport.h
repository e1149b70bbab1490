#pragma once

#include "model/export/FLExportPlugIn.h"

#include <span>

namespace fenlock {

class FLDNRThreadPool;

/// Has the plug-in write the records, in their order, and returns the file's content. The plug-in writes into memory,
/// because it cannot report a full disk: the caller stores the content with `writeFile`, then sets the file's codes.
///
/// Given a `resolver`, host names are wanted, and those that it does not know yet are looked up on this thread.
Result<QByteArray> exportLogRecords(const FLExportPlugIn& plugIn, std::span<const FLLogRecord* const> records,
                                    const FLLogConverter& converter, FLDNRThreadPool* resolver);

} // namespace fenlock
