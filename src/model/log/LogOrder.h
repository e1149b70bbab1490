#pragma once

#include "model/log/LogColumns.h"
#include "model/records/LogRecord.h"

#include <compare>
#include <span>

namespace fenlock {

/// In ascending order. Records that agree in the column go by time; in the date column, by address.
std::strong_ordering FLLogRecordCompare(const FLLogRecord& first, const FLLogRecord& second, LogColumn column);

void FLLogRecordQuickSort(std::span<const FLLogRecord*> records, Qt::SortOrder direction, LogColumn column);

} // namespace fenlock
