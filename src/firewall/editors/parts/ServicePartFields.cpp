/*
 * Turns the service editor's fields into a stored part. The protocol decides what is read: nothing
 * for one without ports or types, one or two ports for TCP and UDP, a type with an optional code
 * for ICMP and IGMP. storeServicePart wraps this with the handling of the options.
 */
#include "firewall/editors/parts/ServicePartFields.h"

namespace fenlock {
namespace {

std::optional<quint16> numberIn(const QString& text)
{
    bool ok = false;
    const uint value = text.toUInt(&ok);
    // Tested before the cast, which would turn 65536 into 0. Empty text fails through ok.
    if (!ok || value > 0xFFFF)
        return {};
    return quint16(value);
}

bool store(FLServicePart& part, const ServiceFields& fields)
{
    using Mode = FLServicePart::Mode;
    part.protocol = fields.protocol;
    // Mode and numbers keep their earlier values here, as such a protocol has no use for them.
    if (!hasPorts(fields.protocol) && !hasTypes(fields.protocol))
        return true;
    part.mode = fields.mode;
    if (part.mode == Mode::Any)
        return true;
    const std::optional<quint16> first = numberIn(fields.first);
    if (!first)
        return false;
    part.first = *first;
    // Types return before the interval check, so a second number is never required for them.
    if (hasTypes(fields.protocol)) {
        if (fields.hasCode) {
            part.options.set(FLServicePart::Option::HasCode);
            // A missing or unreadable code counts as 0 and does not refuse the part, unlike the
            // type above.
            part.second = numberIn(fields.second).value_or(0);
        }
        return true;
    }
    if (part.mode != Mode::Interval)
        return true;
    const std::optional<quint16> last = numberIn(fields.second);
    if (!last)
        return false;
    part.second = *last;
    // Equal ends pass, unlike in a network range: 80 to 80 is valid, 90 to 80 is not.
    return part.second >= part.first;
}

} // namespace

bool storeServicePart(FLServicePart& part, const ServiceFields& fields)
{
    // Cleared first because store only sets HasCode and never takes it away. Broadcast is set
    // afterwards, even when the numbers were refused.
    part.options = {};
    const bool valid = store(part, fields);
    part.options.set(FLServicePart::Option::Broadcast, fields.broadcast);
    return valid;
}

} // namespace fenlock
