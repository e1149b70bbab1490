#pragma once

#include "model/address/DottedText.h"

class QDataStream;

namespace fenlock {

/// An IPv4 address. As a number, here and in every record, its first octet is the most significant byte.
class TFIPAddress {
public:
    constexpr explicit TFIPAddress(quint32 address = 0) : address_(address) {}

    /// Exact for a text that passes `checkIPString`; of any other, the octets before the first fault count.
    explicit TFIPAddress(const QString& text);

    /// Whether the text is a complete dotted address.
    static bool checkIPString(const QString& text);
    static AddressType findIPType(const QString& text);

    constexpr quint32 unsignedLongValue() const { return address_; }
    QString stringValue() const;

    void applyMask(TFIPAddress netmask) { address_ &= netmask.address_; }

    bool operator==(const TFIPAddress&) const = default;
    friend QDataStream& operator<<(QDataStream& stream, TFIPAddress value);
    friend QDataStream& operator>>(QDataStream& stream, TFIPAddress& value);

private:
    quint32 address_;
};

} // namespace fenlock
