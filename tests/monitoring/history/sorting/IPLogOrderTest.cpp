/*
 * Checks the order of IP log records and the text they are copied as. The sort works on a list of
 * row numbers and leaves the records in place, so the expected results are indexes: 0 for early, 1
 * for current and 2 for sameStart.
 */
#include "monitoring/history/sorting/IPLogOrder.h"

#include "support/Testing.h"

namespace fenlock {
namespace {

const FLIPLogRecord early{.from = 100, .to = 200, .interface = "eth0", .address = 0xC0000202, .mask = 0xFFFFFF00};
const FLIPLogRecord current{
    .from = 300, .to = FLIPLogRecord::stillInUse, .interface = "Wlan0", .address = 0xC0000202, .mask = 0xFF000000};
// Shares its start with early and its address with both others, which forces the sort to settle
// ties.
const FLIPLogRecord sameStart{.from = 100, .to = 150, .interface = "eth1", .address = 0xC0000202, .mask = 0xFFFF0000};

std::vector<int> sorted(const QString& column, bool ascending)
{
    const std::vector<FLIPLogRecord> records{early, current, sameStart};
    std::vector<int> order{0, 1, 2};
    sortIPLog(order, records, column, ascending);
    return order;
}

TEST(IPLogOrder, SortsByAColumnThenByTheStart)
{
    EXPECT_EQ(sorted("to", true), (std::vector{2, 0, 1})) << "a record in use ends last";
    EXPECT_EQ(sorted("to", false), (std::vector{1, 0, 2}));
    EXPECT_EQ(sorted("from", true), (std::vector{2, 0, 1})) << "equal starts go by their end";
    // The direction applies to ties as well: start 300 comes first, then the two starts of 100 by
    // their ends, 200 before 150.
    EXPECT_EQ(sorted("address", false), (std::vector{1, 0, 2})) << "equal addresses go by their start";
    EXPECT_EQ(sorted("interface", true), (std::vector{1, 0, 2})) << "bytes: capitals first";
    // Masks compare as numbers: 0xFFFFFF00, 0xFFFF0000, 0xFF000000.
    EXPECT_EQ(sorted("mask", false), (std::vector{0, 2, 1}));
}

TEST(IPLogOrder, CopiesFiveFieldsEachEndedByATab)
{
    // The last field has its tab too, before the line feed. An open record shows words where the
    // date format would apply.
    EXPECT_EQ(ipLogText({early, current}, "%Y"),
              "1970\t1970\teth0\t192.0.2.2\t255.255.255.0\t\n1970\tIn use...\tWlan0\t192.0.2.2\t255.0.0.0\t\n");
}

} // namespace
} // namespace fenlock
