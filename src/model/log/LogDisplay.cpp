#include "model/log/LogDisplay.h"

namespace fenlock {
namespace {

struct KindRange {
    quint16 first;
    quint16 last;
    LogDisplay displayClass;
};

constexpr KindRange displayClasses[] = {
    {0x0002, 0x0003, LogDisplay::General},    // the front end's start and end
    {0x0400, 0x0401, LogDisplay::Networking}, // connections
    {0x0402, 0x0403, LogDisplay::Firewall},   // matches of rules
    {0x0404, 0x040F, LogDisplay::General},    // changes of lists, rules and settings
    {0x0410, 0x0411, LogDisplay::Firewall},   // verdicts on applications
    {0x0412, 0x0413, LogDisplay::General},    // changes of the application filter
    {0x0801, 0x0803, LogDisplay::Networking}, // the content filters
    {0x0C00, 0x0C08, LogDisplay::General},    // attacks
};

} // namespace

bool FLLogRecordSelectDisplay(LogKind kind, Bits<LogDisplay> displayed)
{
    return std::ranges::any_of(displayClasses, [&](const KindRange& range) {
        return quint16(kind) >= range.first && quint16(kind) <= range.last && displayed.has(range.displayClass);
    });
}

} // namespace fenlock
