#pragma once

#include "model/log/IPLogFile.h"

#include <QStringList>

namespace fenlock {

/// The columns of the history, by identifier, in the order of their sort keys.
inline const QStringList ipLogColumns{"from", "to", "interface", "address", "mask"};

/// Whether `a` comes before `b` when the history is sorted by `column`: by that column, then by "from" (or, for
/// "from", by "to"). A record still in use ends later than any other.
bool ipLogRecordBefore(const FLIPLogRecord& a, const FLIPLogRecord& b, const QString& column, bool ascending);

/// Sorts positions into `records`, so that the records themselves stay where they are.
void sortIPLog(std::vector<int>& order, const std::vector<FLIPLogRecord>& records, const QString& column,
               bool ascending);

/// What a cell shows. `dateFormat` is a strftime pattern.
QString ipLogCellText(const FLIPLogRecord& record, const QString& column, const QString& dateFormat);

/// The rows as text: the five fields, each followed by a tab, and a line feed.
QString ipLogText(const std::vector<FLIPLogRecord>& records, const QString& dateFormat);

} // namespace fenlock
