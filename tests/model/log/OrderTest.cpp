/*
 * Checks how log records are ordered by column and which display class shows a kind. The sort
 * works on pointers, so the tests compare the identity of records and not their contents. Each
 * order is written down once, ascending, and its reverse serves as the descending expectation. The
 * display test compares a table of single bits with the selection function under many combinations
 * of classes.
 */
#include "model/log/LogDisplay.h"
#include "model/log/LogOrder.h"
#include "support/Testing.h"

namespace fenlock::test {
namespace {

using testing::ElementsAreArray;

// The pointers lead into the caller's vector, which must outlive them and must not grow meanwhile.
// The loop takes references because the address of a copy would dangle.
std::vector<const FLLogRecord*> pointersTo(const std::vector<FLLogRecord>& records)
{
    std::vector<const FLLogRecord*> pointers;
    for (const FLLogRecord& record : records)
        pointers.push_back(&record);
    return pointers;
}

// Several rows set the date against the column to show which key leads. Kinds 3 and 2 share a
// level, so the earlier date puts 3 first under "Level", while under "Kind" 2 comes first despite
// its later date. A date of -1 sorts behind 2.
TEST(LogOrder, EachColumnSortsByItsValueAndThenByTime)
{
    // The packet must be marked present for the interface to count: the rows "z" and "a" lack the
    // mark and are ordered by date, ahead of the others.
    const auto onInterface = [](const char* name, qint16 unit) {
        return FLLogRecord{.packetPresent = 1, .interface = name, .unit = unit};
    };
    // Each in ascending order.
    const std::pair<const char*, std::vector<FLLogRecord>> cases[] = {
        {"Level", {{LogKind(3), 1}, {LogKind(2), 2}, {LogKind(0x400), 0}, {LogKind(0x801), 0}}},
        {"Date",
         {{.date = 1, .address = 9},
          {.date = 1, .tieBreak = 1, .address = 1},
          {.date = 1, .tieBreak = 1, .address = 2},
          {.date = 2},
          {.date = -1}}},
        {"Address", {{.date = 1, .address = 1}, {.date = 2, .address = 1}, {.address = 0xC0000201}}},
        {"Kind", {{LogKind(2), 2}, {LogKind(3), 1}}},
        {"Kind diet", {{LogKind(2), 2}, {LogKind(3), 1}}},
        {"Source Address", {{.address = 9, .sourceAddress = 1}, {.address = 2}, {.sourceAddress = 3}}},
        {"Destination Address", {{.date = 1, .address = 9}, {.destinationAddress = 1}}},
        {"Protocol",
         {{.protocol = Protocol::IGMP},
          {.packetPresent = 2, .protocol = Protocol::TCP},
          {.packetPresent = 1, .protocol = Protocol::UDP}}},
        {"Source Port", {{.sourcePort = 1, .destinationPort = 2}, {.sourcePort = 2}}},
        {"Destination Port", {{.sourcePort = 2, .destinationPort = 1}, {.destinationPort = 2}}},
        {"Flags", {{.date = 1, .tcpFlags = 2}, {.tcpFlags = 0x12}}},
        {"Interface",
         {{.date = 1, .interface = "z"},
          {.date = 2, .interface = "a"},
          onInterface("eth", -1),
          onInterface("eth", 0),
          onInterface("ethx", -2),
          onInterface("é", 0)}},
    };
    for (const auto& [identifier, records] : cases) {
        const LogColumn column = logColumnWithIdentifier(identifier).value();
        const std::vector<const FLLogRecord*> ascending = pointersTo(records);
        std::vector<const FLLogRecord*> sorted = ascending;
        // Sorting down first leaves the pointers reversed, so neither this sort nor the ascending
        // one starts from its own answer.
        FLLogRecordQuickSort(sorted, Qt::DescendingOrder, column);
        EXPECT_THAT(sorted, ElementsAreArray(ascending.rbegin(), ascending.rend())) << identifier;
        FLLogRecordQuickSort(sorted, Qt::AscendingOrder, column);
        EXPECT_EQ(sorted, ascending) << identifier;
    }
}

TEST(LogDisplay, AKindShowsInItsOwnClassOnly)
{
    constexpr quint32 never = 0;
    // The second value is the one bit that shows the kind. Kind 0x403 has bit 2, so it appears for
    // the words 2, 3, 6 and 7 but not for 5.
    const std::pair<quint16, quint32> cases[] = {
        {1, never}, {2, 1},     {3, 1},     {4, never},     {0x400, 4},     {0x401, 4}, {0x402, 2},
        {0x403, 2}, {0x404, 1}, {0x40F, 1}, {0x410, 2},     {0x411, 2},     {0x413, 1}, {0x414, never},
        {0x801, 4}, {0x803, 4}, {0xC00, 1}, {0x800, never}, {0xBFF, never}, {0xC08, 1}, {0xC09, never},
    };
    for (const auto& [kind, bit] : cases) {
        // The words run through 31, beyond the three bits in the table, so higher bits must not
        // make a kind appear.
        for (Bits<LogDisplay> displayed; displayed.word < 0x20; ++displayed.word)
            EXPECT_EQ(FLLogRecordSelectDisplay(LogKind(kind), displayed), (displayed.word & bit) != 0) << kind;
    }
}

} // namespace
} // namespace fenlock::test
