#pragma once

// What a log record shows in each column, the same in every log view, on paper and in copied text.

#include "kit/tables/TableColumn.h"
#include "model/log/FLDNRThreadPool.h"
#include "model/log/FLLogConverter.h"
#include "model/log/LogColumns.h"

namespace fenlock {

/// What the cells need beside the record.
struct LogCellSource {
    const FLLogConverter& converter;
    /// Turns addresses into host names, if they are wanted.
    FLDNRThreadPool& names;
    /// A strftime pattern.
    QString dateFormat;
};

/// Empty for a cell that shows nothing. With `resolveName`, host names stand in for addresses: a name that is not
/// known yet is asked for, and the cell shows that it is being resolved until the next redraw.
Cell objectValueForColumnName(LogColumn column, const FLLogRecord& record, bool resolveName,
                              const LogCellSource& source);

/// The light of a record's class; empty for a class that has none.
QString trafficLight(const FLLogRecord& record);

/// The letters of the TCP flags that are set, from CWR down to FIN; PSH is left out.
QString flagsText(quint16 tcpFlags);

/// Such as "eth0".
QString interfaceText(const FLLogRecord& record);

/// Empty for a protocol without a name.
QString protocolName(Protocol protocol);

/// The address that the record is about, with an asterisk for each octet that its mask frees.
QString addressText(const FLLogRecord& record);

} // namespace fenlock
