#pragma once

// A record states its wire layout once, in a function that is found by its argument:
//
//     void layout(auto& wire, RecordOf<FLRule> auto& rule) { wire(rule.flags, rule.network); }
//
// GetSize, Serialize and DeSerialize walk that layout with the three wires below. Fields are packed and big-endian.

#include "model/records/Fields.h"

#include <QtEndian>

#include <concepts>
#include <cstring>

namespace fenlock {

/// A `Record`, const or not.
template <class T, class Record>
concept RecordOf = std::same_as<std::remove_const_t<T>, Record>;

enum class WireForm {
    Full,
    /// Without names, comments and other fields that only the user sees.
    Compact,
    /// The full form with the alignment gaps that the daemon's files have.
    Stored,
};

/// How a text of variable size ends, and whether its 16-bit length counts that. An empty text is a length of 0 alone.
enum class Terminator { None, Counted, NotCounted };

/// Takes compound fields apart; `Wire` handles the simple ones.
template <class Wire>
class BasicWire {
public:
    explicit BasicWire(WireForm form) : form_(form) {}

    bool isFull() const { return form_ != WireForm::Compact; }

    void operator()(auto&&... fields) { (field(fields), ...); }

    /// Bytes that only the stored form has.
    void gap(qsizetype size)
    {
        if (form_ == WireForm::Stored)
            self().blank(size);
    }

protected:
    WireForm form_;

private:
    Wire& self() { return static_cast<Wire&>(*this); }

    template <class Field>
    void field(Field& value)
    {
        if constexpr (std::is_integral_v<Field> || std::is_enum_v<Field>)
            self().number(value);
        else if constexpr (requires { layout(self(), value); })
            layout(self(), value);
        else if constexpr (requires { value.word; })
            self().number(value.word);
        else if constexpr (requires { Field::maxBytes; })
            self().raw(value.bytes.data(), qsizetype(value.bytes.size()));
        else if constexpr (requires { Field::maxCount; })
            self().list(value);
        else
            std::ranges::for_each(value, [this](auto& element) { this->field(element); });
    }
};

/// Writes a layout into a buffer, or, without one, only measures it.
template <bool Writes>
class WireOutput : public BasicWire<WireOutput<Writes>> {
public:
    explicit WireOutput(WireForm form, char* buffer = nullptr) : BasicWire<WireOutput>(form), buffer_(buffer) {}

    qsizetype position() const { return position_; }

    void raw([[maybe_unused]] const void* data, qsizetype size)
    {
        if constexpr (Writes)
            std::memcpy(buffer_ + position_, data, size_t(size));
        position_ += size;
    }

    void blank(qsizetype size)
    {
        if constexpr (Writes)
            std::memset(buffer_ + position_, 0, size_t(size));
        position_ += size;
    }

    /// Zeros at a record's end, which a reader does not insist on.
    void slack(qsizetype size) { blank(size); }

    void number(auto value)
    {
        const auto bigEndian = qToBigEndian(typename QIntegerForSize<sizeof value>::Unsigned(value));
        raw(&bigEndian, sizeof bigEndian);
    }

    /// A count, the fields `between`, then the items.
    void list(const auto& items, const auto&... between)
    {
        (*this)(quint16(items.count()), between...);
        for (const auto& item : items)
            (*this)(item);
    }

    void sized(const QByteArray& bytes, Terminator terminator)
    {
        const bool terminated = terminator != Terminator::None && !bytes.isEmpty();
        const int counted = terminated && terminator == Terminator::Counted ? 1 : 0;
        const qsizetype size = qMin<qsizetype>(bytes.size(), 0xFFFF - counted);
        number(quint16(size + counted));
        raw(bytes.constData(), size);
        blank(terminated ? 1 : 0);
    }

private:
    char* buffer_;
    qsizetype position_ = 0;
};

/// Reads a layout. It never looks past its bytes: from the first field that is cut short it reads nothing more.
class WireReader : public BasicWire<WireReader> {
public:
    explicit WireReader(QByteArrayView bytes, WireForm form = WireForm::Full) : BasicWire(form), rest_(bytes) {}

    bool failed() const { return failed_; }
    QByteArrayView rest() const { return rest_; }
    void setForm(WireForm form) { form_ = form; }

    void raw(void* data, qsizetype size)
    {
        if (const char* source = take(size))
            std::memcpy(data, source, size_t(size));
    }

    void blank(qsizetype size) { take(size); }
    void slack(qsizetype size) { take(qMin(size, rest_.size())); }

    template <class Number>
    void number(Number& value)
    {
        if (const char* source = take(sizeof value))
            value = Number(qFromBigEndian<typename QIntegerForSize<sizeof value>::Unsigned>(source));
    }

    template <class Item>
    void list(RecordList<Item>& items, auto&... between)
    {
        quint16 count = 0;
        (*this)(count, between...);
        items.clear();
        items.items_.reserve(size_t(qMin<qsizetype>(count, rest_.size())));
        while (count-- > 0 && !failed_)
            (*this)(items.items_.emplace_back());
    }

    void sized(QByteArray& bytes, Terminator terminator)
    {
        quint16 length = 0;
        number(length);
        const char* source = take(length + (length > 0 && terminator == Terminator::NotCounted ? 1 : 0));
        if (source)
            bytes = QByteArray(source, terminator == Terminator::None ? length : qsizetype(qstrnlen(source, length)));
    }

private:
    const char* take(qsizetype size)
    {
        failed_ = failed_ || size > rest_.size();
        return failed_ ? nullptr : std::exchange(rest_, rest_.sliced(size)).data();
    }

    QByteArrayView rest_;
    bool failed_ = false;
};

qsizetype GetSize(const auto& record, WireForm form = WireForm::Full)
{
    WireOutput<false> wire(form);
    wire(record);
    return wire.position();
}

QByteArray Serialize(const auto& record, WireForm form = WireForm::Full)
{
    QByteArray bytes(GetSize(record, form), Qt::Uninitialized);
    WireOutput<true>(form, bytes.data())(record);
    return bytes;
}

/// Fills `record` from the start of `bytes`. When they are too few it answers false and leaves the record untouched.
template <class Record>
[[nodiscard]] bool DeSerialize(Record& record, QByteArrayView bytes, WireForm form = WireForm::Full)
{
    Record fresh{};
    WireReader wire(bytes, form);
    wire(fresh);
    if (!wire.failed())
        record = std::move(fresh);
    return !wire.failed();
}

/// Several values, one after another.
QByteArray pack(const auto&... values)
{
    QByteArray bytes;
    (bytes.append(Serialize(values)), ...);
    return bytes;
}

} // namespace fenlock
