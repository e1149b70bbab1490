#pragma once

#include "model/records/LogRecord.h"

#include <QString>

namespace fenlock {

/// The field of the log records that the log window searches.
enum class SearchScope {
    SourceAddress = 1,
    DestinationAddress,
    SourcePort,
    DestinationPort,
    Interface,
    Protocol,
};

/// A stored scope outside 1 to 6 is the source address.
SearchScope searchScopeOf(int tag);

/// The title of the scope in the field's menu, and the label of the Search item of the tool bar.
QString searchScopeTitle(SearchScope scope);
QString searchItemLabel(SearchScope scope);

/// Whether the text occurs, as it is typed, in the record's field. Records without both addresses never match.
bool matchesSearch(const FLLogRecord& record, SearchScope scope, const QString& key);

} // namespace fenlock
