/*
 * Reads dotted IPv4 text one character at a time, so that half-typed input can be told from wrong
 * input. scanDottedText does the work and parseDottedText adds logging for broken text.
 * addressType is a separate, looser test that checks no octets or dots, so text it calls Dotted
 * may still be broken.
 */
#include "model/address/DottedText.h"

#include "platform/SystemLog.h"

namespace fenlock {

DottedText scanDottedText(QStringView text, Jokers jokers)
{
    DottedText result;
    int shift = 24;
    quint32 octet = 0;
    bool atOctetStart = true;
    for (const QChar character : text) {
        // Meaningful only for a digit. For other characters it may wrap around, but the branch
        // that uses it tests for a digit first.
        const quint32 longerOctet = octet * 10 + character.unicode() - '0';
        // A dot must follow an octet, and at most three fit: "1..2" and a fourth dot are broken.
        if (character == u'.' && !atOctetStart && shift > 0) {
            shift -= 8;
            // A joker fills a whole octet and cannot be the first one.
            octet = 0;
        } else if (character == u'*' && jokers == Jokers::Allowed && atOctetStart && shift < 24) {
            result.mask |= 0xFFu << shift;
        } else if (isDecimalDigit(character) && result.mask == 0 && longerOctet <= 255) {
            octet = longerOctet;
            // Rewrites the octet at each digit, so that the address is current wherever the scan
            // stops: "192" stores 1, then 19, then 192.
            result.address = (result.address & ~(0xFFu << shift)) | octet << shift;
        } else {
            result.state = DottedText::State::Broken;
            return result;
        }
        atOctetStart = character == u'.';
    }
    // "10.0.0." has reached the last octet but holds nothing in it, so it stays unfinished, as
    // does the empty text.
    if (shift == 0 && !atOctetStart)
        result.state = DottedText::State::Complete;
    return result;
}

DottedText parseDottedText(QStringView text, Jokers jokers)
{
    const DottedText result = scanDottedText(text, jokers);
    if (result.state == DottedText::State::Broken)
        systemLog("Incorrect string to init an TFIPAddress object");
    return result;
}

AddressType addressType(QStringView text, Jokers jokers)
{
    for (const QChar character : text) {
        if (character == u'*' && jokers == Jokers::Allowed)
            return AddressType::Joker;
        if (character != u'.' && !isDecimalDigit(character))
            return AddressType::HostName;
    }
    // The empty text also counts as dotted.
    return AddressType::Dotted;
}

} // namespace fenlock
