#pragma once

#include <QString>

#include <array>
#include <optional>

namespace fenlock {

/// The columns of the log views and of the printed log.
enum class LogColumn {
    Level,
    Date,
    Address,
    Kind,
    SourceAddress,
    DestinationAddress,
    Protocol,
    SourcePort,
    DestinationPort,
    Flags,
    Interface,
    KindDiet,
};

/// By column. Saved layouts and sort orders hold these.
inline constexpr std::array FLLogColumnIdentifiers{
    "Level",    "Date",        "Address",          "Kind",  "Source Address", "Destination Address",
    "Protocol", "Source Port", "Destination Port", "Flags", "Interface",      "Kind diet",
};

inline QString identifierOf(LogColumn column)
{
    return FLLogColumnIdentifiers.at(size_t(column));
}

inline std::optional<LogColumn> logColumnWithIdentifier(const QString& identifier)
{
    for (size_t index = 0; index < FLLogColumnIdentifiers.size(); ++index) {
        if (identifier == FLLogColumnIdentifiers[index])
            return LogColumn(index);
    }
    return {};
}

} // namespace fenlock
