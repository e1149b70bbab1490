#pragma once

#include <QByteArray>

namespace fenlock {

/// Takes bytes and big-endian numbers from the front of a buffer. A read past the end gives nothing, marks the reader
/// as failed and leaves it at its end, so that every loop over it stops.
class ByteReader {
public:
    explicit ByteReader(QByteArrayView bytes) : rest_(bytes) {}

    bool atEnd() const { return rest_.empty(); }
    bool failed() const { return failed_; }
    QByteArrayView rest() const { return rest_; }

    void fail()
    {
        failed_ = true;
        rest_ = {};
    }

    QByteArrayView bytes(qsizetype count)
    {
        if (count < 0 || count > rest_.size()) {
            fail();
            return {};
        }
        const QByteArrayView taken = rest_.first(count);
        rest_ = rest_.sliced(count);
        return taken;
    }

    quint32 number(int width = 4)
    {
        quint32 value = 0;
        for (const char byte : bytes(width))
            value = value << 8 | quint8(byte);
        return value;
    }

    /// A length, then that many bytes.
    QByteArrayView counted(int width = 4) { return bytes(number(width)); }

private:
    QByteArrayView rest_;
    bool failed_ = false;
};

/// Appends the `width` (1 to 4) low-order bytes of `value`.
inline void appendNumber(QByteArray& bytes, quint32 value, int width = 4)
{
    while (width-- > 0)
        bytes += char(value >> 8 * width);
}

} // namespace fenlock
