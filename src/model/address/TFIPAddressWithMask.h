#pragma once

#include "model/address/DottedText.h"

class QDataStream;

namespace fenlock {

/// An IPv4 address whose last octets may be jokers, as in 10.1.*.*. The mask has 0xFF in the place of each joker.
class TFIPAddressWithMask {
public:
    TFIPAddressWithMask() = default;
    constexpr TFIPAddressWithMask(quint32 address, quint32 mask) : address_(address), mask_(mask) {}

    /// Exact for a text that passes `checkIPWithMaskString`; of any other, the octets before the first fault count.
    explicit TFIPAddressWithMask(const QString& text);

    /// Whether the text is a complete dotted address with up to three jokers.
    static bool checkIPWithMaskString(const QString& text);
    static AddressType findIPWithMaskType(const QString& text);

    constexpr quint32 address() const { return address_; }
    constexpr quint32 mask() const { return mask_; }
    constexpr bool covers(quint32 other) const { return (other | mask_) == (address_ | mask_); }

    /// Null for a mask that frees anything but the last octets.
    QString stringValue() const;

    bool operator==(const TFIPAddressWithMask&) const = default;
    friend QDataStream& operator<<(QDataStream& stream, TFIPAddressWithMask value);
    friend QDataStream& operator>>(QDataStream& stream, TFIPAddressWithMask& value);

private:
    quint32 address_ = 0;
    quint32 mask_ = 0;
};

} // namespace fenlock
