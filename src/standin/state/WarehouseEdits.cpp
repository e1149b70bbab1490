/*
 * Keeps the links between firewall rules and warehouse objects correct. Rules name objects by
 * index, so a deletion has to adjust the rules of all configurations, not just the active one.
 * Deletion trusts the stored use counts, so recountUses() must have run since the rules last
 * changed; Store does this before each save.
 */
#include "standin/state/WarehouseEdits.h"

#include <limits>

namespace fenlock::standin {
namespace {

/// The field by which a rule names an object of one kind.
using Reference = quint16 FLRule::*;

void forEachRule(State& state, const auto& visit)
{
    for (Configuration& configuration : state.configurations)
        std::ranges::for_each(configuration.firewall.rules, visit);
}

void recount(State& state, auto& objects, Reference reference)
{
    for (auto& object : objects)
        object.useCount = 0;
    forEachRule(state, [&](const FLRule& rule) {
        auto* object = objects.at(rule.*reference);
        // A full counter stays at 65535; wrapping to 0 would make a used object look free to
        // delete.
        if (object && object->useCount < std::numeric_limits<quint16>::max())
            ++object->useCount;
    });
}

Result<> deleteObject(State& state, auto& objects, Reference reference, quint16 index)
{
    const auto* object = objects.at(index);
    if (!object)
        return Error{"there is no such object"};
    if (object->isPredefined() || object->useCount != 0)
        return Error{"the object is predefined or in use"};

    objects.removeAtIndex(index);
    // Later objects have moved down by one: after deleting index 5, a rule that named 7 must name
    // 6. No rule names 5 itself, because its use count was 0.
    forEachRule(state, [&](FLRule& rule) {
        if (rule.*reference > index)
            --(rule.*reference);
    });
    return {};
}

} // namespace

void recountUses(State& state)
{
    recount(state, state.warehouse.networks, &FLRule::network);
    recount(state, state.warehouse.services, &FLRule::service);
    recount(state, state.warehouse.interfaces, &FLRule::interface);
}

Result<> deleteNetwork(State& state, quint16 index)
{
    return deleteObject(state, state.warehouse.networks, &FLRule::network, index);
}

Result<> deleteService(State& state, quint16 index)
{
    return deleteObject(state, state.warehouse.services, &FLRule::service, index);
}

Result<> deleteInterface(State& state, quint16 index)
{
    return deleteObject(state, state.warehouse.interfaces, &FLRule::interface, index);
}

} // namespace fenlock::standin
