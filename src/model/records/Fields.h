#pragma once

// The kinds of field that records are made of, beside plain integers and enumerations.

#include "platform/Text.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <vector>

namespace fenlock {

/// Zero-terminated UTF-8 in a field of `Size` bytes. The bytes after the terminator travel as they came.
template <size_t Size>
struct FixedText {
    static constexpr qsizetype maxBytes = Size - 1;

    FixedText() = default;
    /// Text that does not fit is cut at a character boundary.
    FixedText(const QString& string) { std::ranges::copy(utf8Prefix(string, maxBytes), bytes.begin()); }
    FixedText(const char* string) : FixedText(QString::fromUtf8(string)) {}

    static bool fits(const QString& string) { return string.toUtf8().size() <= maxBytes; }

    /// Up to the terminator, or the whole field when it has none.
    QByteArrayView view() const { return {bytes.data(), std::ranges::find(bytes, '\0') - bytes.begin()}; }
    QString toString() const { return QString::fromUtf8(view()); }
    bool isEmpty() const { return bytes.front() == '\0'; }

    bool operator==(const FixedText& other) const { return view() == other.view(); }

    std::array<char, Size> bytes{};
};

/// A word of flags. Bits that `Flag` does not name are kept.
template <class Flag>
struct Bits {
    using Word = std::underlying_type_t<Flag>;

    constexpr Bits() = default;
    constexpr Bits(Flag flag) : word(Word(flag)) {}
    constexpr Bits(std::initializer_list<Flag> flags)
    {
        for (const Flag flag : flags)
            set(flag);
    }

    constexpr bool has(Flag flag) const { return (word & Word(flag)) != 0; }
    constexpr void set(Flag flag, bool on = true) { word = Word(on ? word | Word(flag) : word & ~Word(flag)); }

    bool operator==(const Bits&) const = default;

    Word word = 0;
};

/// A list whose count must fit 16 bits. Indexes often come from outside, so all but `operator[]` check them.
template <class Item>
class RecordList {
public:
    using value_type = Item;
    static constexpr int maxCount = 65535;

    RecordList() = default;
    RecordList(std::initializer_list<Item> items) : items_(items) {}

    int count() const { return int(items_.size()); }
    bool isEmpty() const { return items_.empty(); }
    bool isFull() const { return count() >= maxCount; }

    /// Null for an index out of range.
    Item* at(int index) { return contains(index) ? &(*this)[index] : nullptr; }
    const Item* at(int index) const { return contains(index) ? &(*this)[index] : nullptr; }
    Item& operator[](int index) { return items_[size_t(index)]; }
    const Item& operator[](int index) const { return items_[size_t(index)]; }

    /// The index of the first item that `matches`, or -1.
    int indexOf(const auto& matches) const
    {
        const auto found = std::ranges::find_if(items_, matches);
        return found == items_.end() ? -1 : int(found - items_.begin());
    }

    /// Refused for an index above the count, and by a full list.
    bool insertAtIndex(Item item, int index)
    {
        if (index < 0 || index > count() || isFull())
            return false;
        items_.insert(items_.begin() + index, std::move(item));
        return true;
    }

    bool add(Item item) { return insertAtIndex(std::move(item), count()); }

    bool removeAtIndex(int index)
    {
        if (!contains(index))
            return false;
        items_.erase(items_.begin() + index);
        return true;
    }

    /// Returns how many items it removed. `matches` sees each item once, in order.
    int removeIf(auto matches) { return int(std::erase_if(items_, matches)); }
    void clear() { items_.clear(); }

    auto begin() { return items_.begin(); }
    auto end() { return items_.end(); }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

    bool operator==(const RecordList&) const = default;

private:
    friend class WireReader;

    bool contains(int index) const { return index >= 0 && index < count(); }

    std::vector<Item> items_;
};

} // namespace fenlock
