/*
 * Reads the binary form in two passes. `BinaryCheck` first walks the object graph in the raw bytes
 * and adds up what it would cost unfolded; only if that passes does libplist build the tree, which
 * is then turned into XML and given to the XML reader. During the walk a failed check clears
 * `sound_`, which stops the loops, so the single result at the end covers all steps.
 */
#include "platform/Files.h"
#include "platform/PropertyListForms.h"

#include <plist/plist.h>

#include <bit>
#include <cmath>
#include <memory>

namespace fenlock::detail {
namespace {

/// libplist unfolds whatever a file describes, and since objects can be shared, a few hundred bytes can describe
/// more than the stack or the memory holds. This walks the objects first, without building anything.
class BinaryCheck {
public:
    explicit BinaryCheck(QByteArrayView bytes) : bytes_(bytes) {}

    bool passes()
    {
        if (bytes_.size() < trailerSize)
            return false;
        // The trailer is the last 32 bytes. Within it, byte 6 gives the width of an offset, byte 7
        // the width of a reference, byte 16 starts the number of the root object and byte 24 the
        // position of the offset table.
        const quint64 trailer = quint64(bytes_.size() - trailerSize);
        offsetSize_ = number(trailer + 6, 1);
        referenceSize_ = number(trailer + 7, 1);
        offsetTable_ = number(trailer + 24, 8);
        visit(number(trailer + 16, 8), 0);
        return sound_;
    }

private:
    enum Type { Simple = 0, Integer = 1, Real = 2, Date = 3, Data = 4, Ascii = 5, Utf16 = 6, Array = 10, Dict = 13 };
    static constexpr qsizetype trailerSize = 32;
    static constexpr quint64 lengthFollows = 15;
    static constexpr quint64 costOfObject = 128;
    static constexpr double secondsIn9000Years = 9000 * 365.25 * 86400;

    // Objects are not marked as visited: one that is referenced ten times is charged ten times,
    // just as it would be unfolded. An array that contains itself ends at the depth limit or when
    // the budget is spent.
    void visit(quint64 object, int depth)
    {
        quint64 position = number(offsetTable_ + object * offsetSize_, offsetSize_);
        const quint64 marker = number(position++, 1);
        const quint64 type = marker >> 4;
        spend(costOfObject);
        require(depth <= maximumListDepth);

        // The low half of the marker is the power of two of the size, so 3 means the 8 bytes of a
        // double.
        if (type == Date) // The calendar is counted out year by year.
            return require(marker % 16 == 3 &&
                           std::abs(std::bit_cast<double>(number(position, 8))) < secondsIn9000Years);
        if (type == Simple || type == Integer || type == Real)
            return;

        quint64 length = marker % 16;
        if (length == lengthFollows) {
            // The length has its own marker, whose low half gives the size: 0x11 means 1 << 1, so
            // the length is in the next 2 bytes.
            const quint64 size = quint64(1) << (number(position++, 1) % 16);
            length = number(position, size);
            position += size;
        }
        // This must come before the doubling below: a length beyond the budget clears `sound_`, so
        // the loop does not run even if the doubled value wrapped.
        spend(length);
        if (type == Data || type == Ascii || type == Utf16)
            return;

        require(type == Array || type == Dict);
        const quint64 references = type == Dict ? 2 * length : length;
        for (quint64 index = 0; sound_ && index < references; ++index)
            visit(number(position + index * referenceSize_, referenceSize_), depth + 1);
    }

    // Reads a big-endian number, so 01 02 gives 258. The size is compared with the bytes left,
    // since position + size could overflow. Outside the data the result is 0 and the check has
    // failed.
    quint64 number(quint64 position, quint64 size)
    {
        const auto end = quint64(bytes_.size());
        require(size >= 1 && size <= 8 && position < end && size <= end - position);
        quint64 value = 0;
        for (quint64 index = 0; sound_ && index < size; ++index)
            value = value << 8 | quint8(bytes_[qsizetype(position + index)]);
        return value;
    }

    void spend(quint64 cost)
    {
        require(cost <= budget_);
        // Taking at most what is left keeps the unsigned budget from wrapping round to a huge one.
        budget_ -= qMin(cost, budget_);
    }

    void require(bool condition) { sound_ = sound_ && condition; }

    QByteArrayView bytes_;
    quint64 offsetSize_ = 0;
    quint64 referenceSize_ = 0;
    quint64 offsetTable_ = 0;
    quint64 budget_ = defaultSizeLimit;
    bool sound_ = true;
};

} // namespace

// The values go by way of XML, because libplist's own accessor cannot give a date after 2069.
Result<QVariant> parseBinaryPropertyList(const QByteArray& bytes)
{
    plist_t root = nullptr;
    if (BinaryCheck(bytes).passes())
        plist_from_bin(bytes.constData(), quint32(bytes.size()), &root);
    if (!root)
        return Error{"the binary data is damaged or unfolds to too much"};

    char* xml = nullptr;
    quint32 length = 0;
    plist_to_xml(root, &xml, &length);
    plist_free(root);
    // `fromRawData` does not copy, so the buffer has to live until the parse below has returned.
    const std::unique_ptr<char, decltype(&free)> owner(xml, &free);
    return parseXmlPropertyList(QByteArray::fromRawData(xml, length));
}

} // namespace fenlock::detail
