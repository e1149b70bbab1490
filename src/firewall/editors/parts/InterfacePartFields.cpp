#include "firewall/editors/parts/InterfacePartFields.h"

namespace fenlock {

bool storeInterfacePart(FLInterfacePart& part, FLInterfacePart::Kind kind, const QString& name, const QString& unit)
{
    part.kind = kind;
    if (kind != FLInterfacePart::Kind::Named)
        return true;
    // A part without a name would match no interface at all.
    if (name.isEmpty())
        return false;
    part.name = name;
    part.unit = quint16(std::min(unit.toUInt(), 0xFFFFu));
    return true;
}

} // namespace fenlock
