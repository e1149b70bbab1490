#pragma once

// The two logs. Their files are their only memory, and are replaced whole.

#include "model/log/IPLogFile.h"
#include "model/log/LogFile.h"
#include "model/system/FLNetworkInterfaceManager.h"

namespace fenlock::standin {

class FirewallLog {
public:
    /// Stamps the record and adds it; the oldest make room. The kind that asks for it empties the log instead.
    Result<> take(FLLogRecord record);

    static bool exists();
    static Result<> write(const std::vector<FLLogRecord>& records);

private:
    quint16 lastId_ = 0; ///< Outlasts clearing, so that no view mistakes a new record for one that it had selected.
};

/// Ends the entries of addresses that are gone, and begins one for each address that is new.
Result<> updateIPHistory(const FLNetworkInterface& addresses);

Result<> clearIPHistory();

} // namespace fenlock::standin
