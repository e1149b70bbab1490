#pragma once

#include "model/records/Warehouse.h"

namespace fenlock {

struct TrojanSwitch {
    /// 1: protected against; 0: not.
    quint8 status = 0;
    quint16 identifier = 0;

    bool operator==(const TrojanSwitch&) const = default;
};

void layout(auto& wire, RecordOf<TrojanSwitch> auto& entry)
{
    wire(entry.status, entry.identifier);
}

struct FLTrojanDerby {
    /// The switch of trojan n stands at index n - 1.
    RecordList<TrojanSwitch> entries;
    FixedText<256> name;

    bool operator==(const FLTrojanDerby&) const = default;
};

void layout(auto& wire, RecordOf<FLTrojanDerby> auto& derby)
{
    if (wire.isFull())
        wire(derby.name);
    wire(derby.entries);
    wire.slack(derby.entries.count()); // An entry has 3 bytes, but the protocol counts 4.
}

/// A trojan's description, as the daemon keeps it.
struct FLTrojanListItem {
    RecordList<FLServicePart> parts;
    quint16 identifier = 0;
    FixedText<512> name;

    bool operator==(const FLTrojanListItem&) const = default;
};

void layout(auto& wire, RecordOf<FLTrojanListItem> auto& item)
{
    if (wire.isFull()) {
        wire.blank(2); // The identifier travels as 32 bits.
        wire(item.identifier, item.name);
    }
    wire(item.parts);
}

struct FLTrojanList {
    RecordList<FLTrojanListItem> items;
    quint32 daemonValue = 0;

    bool operator==(const FLTrojanList&) const = default;
};

void layout(auto& wire, RecordOf<FLTrojanList> auto& list)
{
    wire(list.items);
    if (wire.isFull())
        wire(list.daemonValue);
}

} // namespace fenlock
