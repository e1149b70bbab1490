/*
 * Keeps one table of trojans and derives two lists from it: the switches for a configuration and
 * the property list that is installed with the daemon bundle. Both go through the table in the
 * same order and count from 1, so an identifier in the switches and an ID in the property list
 * mean the same trojan.
 */
#include "standin/content/KnownTrojans.h"

#include "standin/content/Notation.h"

namespace fenlock::standin {
namespace {

// Ports need not be unique to one trojan: TCP 65000 stands under both Devil and Stacheldraht.
struct Trojan {
    const char* name;
    std::vector<FLServicePart> ports;
};

/// With the ports that each listened on by default. A trojan's identifier is its place from 1: add at the end only.
std::vector<Trojan> knownTrojans()
{
    return {
        {"Back Orifice", {udp(31337, 31338)}},
        {"Back Orifice 2000", {tcp(54320), udp(54321)}},
        {"Bagle", {tcp(2745), tcp(6777)}},
        {"Blade Runner", {tcp(5400, 5402)}},
        {"Blaster", {tcp(4444)}},
        {"Deep Throat", {tcp(6670), tcp(6771), udp(2140), udp(3150)}},
        {"Devil", {tcp(65000)}},
        {"Doly", {tcp(1010, 1012), tcp(1015)}},
        {"Donald Dick", {tcp(23476, 23477)}},
        {"GateCrasher", {tcp(6969, 6970)}},
        {"GirlFriend", {tcp(21544), tcp(21554)}},
        {"Hack'a'Tack", {tcp(31785), tcp(31787), udp(31789), udp(31791)}},
        {"Kuang2", {tcp(17300)}},
        {"Masters Paradise", {tcp(3129), tcp(40421, 40423), tcp(40426)}},
        {"Millennium", {tcp(20000, 20001)}},
        {"Mstream", {tcp(6723), tcp(15104), udp(7983), udp(9325)}},
        {"MyDoom", {tcp(3127, 3198)}},
        {"NetBus", {tcp(12345, 12346)}},
        {"NetBus Pro", {tcp(20034)}},
        {"NetSphere", {tcp(30100, 30102)}},
        {"Optix Pro", {tcp(3410)}},
        {"Phase Zero", {tcp(555)}},
        {"Portal of Doom", {tcp(9872, 9875), udp(10067), udp(10167)}},
        {"Sasser", {tcp(5554), tcp(9996)}},
        {"Shaft", {tcp(20432), udp(18753), udp(20433)}},
        {"Sockets de Troie", {tcp(30303), tcp(50505)}},
        {"Stacheldraht", {tcp(16660), tcp(65000)}},
        {"SubSeven", {tcp(1243), tcp(6711, 6713), tcp(27374)}},
        {"Trinoo", {tcp(27665), udp(27444), udp(31335)}},
        {"WinCrash", {tcp(2583), tcp(3024), tcp(5742)}},
    };
}

} // namespace

FLTrojanDerby trojanSwitches()
{
    FLTrojanDerby derby;
    const size_t count = knownTrojans().size();
    // Counts from 1 up to and including the table's size, so the 30 trojans get 1 to 30, and 0
    // stays unused.
    for (quint16 identifier = 1; identifier <= count; ++identifier)
        derby.entries.add({.status = 1, .identifier = identifier});
    return derby;
}

QVariantList trojanPropertyList()
{
    QVariantList trojans;
    for (const Trojan& trojan : knownTrojans()) {
        QVariantList services;
        // Each part becomes a list of five numbers, told apart by their places alone. The explicit
        // QVariant keeps them together: a bare QVariantList would have its elements appended one
        // by one.
        for (const FLServicePart& part : trojan.ports)
            services.append(QVariant(QVariantList{int(part.protocol), int(part.options.word), int(part.mode),
                                                  int(part.first), int(part.second)}));
        // The size is taken before the append, so the first trojan gets 0 + 1 = 1, as in
        // trojanSwitches().
        trojans.append(QVariantMap{{"Name", trojan.name}, {"ID", trojans.size() + 1}, {"Services", services}});
    }
    // The outer list too goes by place: title, date code, then all trojans as one nested list. The
    // update daemon reports the same date code.
    return {"Known trojan horses", trojanListDateCode, trojans};
}

} // namespace fenlock::standin
