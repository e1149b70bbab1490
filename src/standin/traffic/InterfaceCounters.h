#pragma once

#include "model/records/Traffic.h"
#include "platform/Result.h"

#include <QByteArray>

#include <map>

namespace fenlock::standin {

/// The bytes that each network interface has carried, by the interface's name.
using InterfaceCounters = std::map<QByteArray, Flow>;

/// Reads the table of /proc/net/dev.
InterfaceCounters parseInterfaceCounters(const QByteArray& table);

Result<InterfaceCounters> readInterfaceCounters();

} // namespace fenlock::standin
