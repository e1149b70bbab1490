/*
 * Converts between a broken-down period and a single number with its unit, through a table of
 * fields indexed by unit.
 */
#include "model/records/Exports.h"

namespace fenlock {
namespace {

/// By unit.
constexpr std::array unitFields{&ExportPeriod::months, &ExportPeriod::days, &ExportPeriod::hours,
                                &ExportPeriod::minutes};

} // namespace

ExportPeriod::Length ExportPeriod::length() const
{
    // With 2 days and 5 hours the search stops at 2 days.
    for (size_t unit = 0; unit < unitFields.size(); ++unit) {
        if (const qint32 number = this->*unitFields[unit])
            return {number, Unit(unit)};
    }
    return {};
}

void ExportPeriod::setLength(Length length)
{
    *this = {.daemonWords = daemonWords};
    // The assignment above has zeroed the other units, seconds and years included.
    this->*unitFields.at(size_t(length.unit)) = length.number;
}

} // namespace fenlock
