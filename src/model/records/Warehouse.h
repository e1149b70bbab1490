#pragma once

// The networks, services and interfaces that rules point to by index.

#include "model/records/Wire.h"

namespace fenlock {

/// Addresses are numbers whose most significant byte is the first octet.
struct FLNetworkPart {
    enum class Type : quint16 { Any, OwnAddress, OwnNetwork, Address, AddressWithMask, Range };

    Type type = Type::Any;
    /// The address, or the first of the range.
    quint32 first = 0;
    /// The mask, or the last address of the range.
    quint32 second = 0;

    bool operator==(const FLNetworkPart&) const = default;
};

void layout(auto& wire, RecordOf<FLNetworkPart> auto& part)
{
    wire(part.type, part.first, part.second);
}

enum class Protocol : quint16 { Any, TCP, UDP, ICMP, IGMP };

struct FLServicePart {
    enum class Option : quint16 { Broadcast = 0x1, HasCode = 0x4 };
    enum class Mode : quint16 { Any, Single, Interval };

    Protocol protocol = Protocol::Any;
    Bits<Option> options;
    Mode mode = Mode::Any;
    /// The port, the first port of the interval, or the ICMP or IGMP type.
    quint16 first = 0;
    /// The last port of the interval, or the ICMP code.
    quint16 second = 0;

    bool operator==(const FLServicePart&) const = default;
};

void layout(auto& wire, RecordOf<FLServicePart> auto& part)
{
    wire(part.protocol, part.options, part.mode, part.first, part.second);
}

struct FLInterfacePart {
    enum class Kind : quint16 { Any, Named };

    Kind kind = Kind::Any;
    /// Without the unit: "eth" and 0 are eth0.
    FixedText<10> name;
    quint16 unit = 0;

    bool operator==(const FLInterfacePart&) const = default;
};

void layout(auto& wire, RecordOf<FLInterfacePart> auto& part)
{
    wire(part.kind, part.name, part.unit);
}

enum class ObjectFlag : quint32 { Predefined = 0x1 };

template <class PartType>
struct WarehouseObject {
    using Part = PartType;
    static constexpr bool hasIcon = !std::same_as<Part, FLInterfacePart>;

    Bits<ObjectFlag> flags;
    RecordList<Part> parts;
    /// How many rules use the object.
    quint16 useCount = 0;
    /// An index into the list "Firewall Icons", for the kinds that have an icon.
    quint16 icon = 0;
    FixedText<64> name;

    bool isPredefined() const { return flags.has(ObjectFlag::Predefined); }
    bool operator==(const WarehouseObject&) const = default;
};

using FLNetwork = WarehouseObject<FLNetworkPart>;
using FLService = WarehouseObject<FLServicePart>;
using FLInterface = WarehouseObject<FLInterfacePart>;

template <class Object>
requires RecordOf<Object, WarehouseObject<typename Object::Part>>
void layout(auto& wire, Object& object)
{
    if (wire.isFull())
        wire(object.name, object.useCount);
    if (wire.isFull() && Object::hasIcon)
        wire(object.icon);
    wire(object.flags, object.parts);
}

struct FLNAndSWarehouse {
    /// The first network stands for this computer.
    RecordList<FLNetwork> networks;
    RecordList<FLService> services;
    RecordList<FLInterface> interfaces;
    quint32 daemonValue = 0;

    bool operator==(const FLNAndSWarehouse&) const = default;
};

void layout(auto& wire, RecordOf<FLNAndSWarehouse> auto& warehouse)
{
    const bool full = wire.isFull();
    // To a reader the compact form only means that the last value is missing: objects always come in full.
    if constexpr (requires { wire.setForm(WireForm::Full); })
        wire.setForm(WireForm::Full);
    wire(warehouse.networks, warehouse.services, warehouse.interfaces);
    if (full)
        wire(warehouse.daemonValue);
}

} // namespace fenlock
