/*
 * Covers what the record lists do beyond storing: sorting and matching blocked hosts, scrambling
 * vault entries, creating the vault keys and finding a filtered application. The list tests build
 * small lists in place and identify entries by comment, index or address. The vault tests fix the
 * clock first, because the seed is derived from the time and the expected bytes would otherwise
 * vary. Key creation works on a file, so its steps depend on one another.
 */
#include "model/records/Records.h"
#include "platform/Alias.h"
#include "platform/Clock.h"
#include "platform/Paths.h"

#include "support/Testing.h"

#include <QFileInfo>

namespace fenlock {
namespace {

using namespace test;

// Joins the one-letter comments, so that a whole order can be compared as a single word.
QString order(const RecordList<FLStopListItem>& items)
{
    QString comments;
    for (const FLStopListItem& item : items)
        comments += item.comment.toString();
    return comments;
}

// The end date breaks ties under Reason and Address, and the address breaks them under EndDate.
// Hosts b and d are both permanent, so they come after a and c, with d first for its lower
// address. The descending order is the exact reverse.
TEST(StopList, SortsByTwoKeysWithPermanentHostsLast)
{
    const RecordList<FLStopListItem> hosts{
        {.address = 0xC0000001, .endDate = 5, .reason = 0xC01, .comment = "a"},
        {.address = 2, .endDate = permanentHost, .reason = 0x406, .comment = "b"},
        {.address = 2, .endDate = 9, .reason = 0x406, .comment = "c"},
        {.address = 1, .endDate = permanentHost, .reason = 0xC01, .comment = "d"},
    };
    const std::tuple<StopListColumn, Qt::SortOrder, const char*> cases[] = {
        {StopListColumn::Reason, Qt::AscendingOrder, "cbad"},
        {StopListColumn::Address, Qt::AscendingOrder, "dcba"},
        {StopListColumn::EndDate, Qt::AscendingOrder, "acdb"},
        {StopListColumn::EndDate, Qt::DescendingOrder, "bdca"},
    };
    for (const auto& [column, direction, expected] : cases) {
        // A fresh copy makes each sort start from the same order.
        auto items = hosts;
        FLStopListQuickSort(items, direction, column);
        EXPECT_EQ(order(items), expected);
    }
}

// Equal items do not keep their order, and the result is pinned. It is what comes out when the
// middle item is swapped to the front and the rest sorted likewise: c trades places with a,
// leaving b a d e, from which a is taken, then d from b d e.
TEST(StopList, TiesEndInTheOrderOfTheMiddlePivot)
{
    RecordList<FLStopListItem> items;
    for (const char* comment : {"a", "b", "c", "d", "e"})
        items.add({.comment = comment});
    FLStopListQuickSort(items, Qt::AscendingOrder, StopListColumn::Reason);
    EXPECT_EQ(order(items), "cadbe");
}

TEST(StopList, EnabledEntriesBlockByJokerEvenWhenExpired)
{
    // Bits set in the mask are ignored in the comparison. With 0xFF, 0x0A00004D matches
    // 0x0A000000, but 0x0A00014D differs in a bit above the mask.
    const FLStopList list{{{.address = 0x0A000000, .mask = 0xFF, .endDate = 1},
                           {.address = 0x0B000001, .flags = FLStopListItem::Flag::Disabled}}};
    EXPECT_TRUE(FLStopListIsIPv4AddressBlockeByStopList(list, 0x0A00004D));
    EXPECT_FALSE(FLStopListIsIPv4AddressBlockeByStopList(list, 0x0A00014D));
    EXPECT_FALSE(FLStopListIsIPv4AddressBlockeByStopList(list, 0x0B000001));
    // The index search finds the disabled entry that does not block, and it wants the same mask,
    // so the entry with mask 0xFF is not found under 0.
    EXPECT_EQ(FindIndexOfItemWithIPAddressAndMask(list, 0x0B000001, 0), 1);
    EXPECT_EQ(FindIndexOfItemWithIPAddressAndMask(list, 0x0A000000, 0), -1);
}

TEST(DataVault, ScramblesWithTheSeedsLowByteAndWipesTheTail)
{
    setFixedTime(0x13);
    FLDataVaultListItem item{.data = "ab-old secret"};
    // The zero ends the text after "ab" but leaves "old secret" behind it, which must not survive
    // in the stored field.
    item.data.bytes[2] = '\0';
    FLDataVaultListItemEncrypt(item, {.mixing = 0x11, .multiplier = 3});
    // The time 0x13 and the mixing value 0x11 differ by 2, which times 3 gives 6. Both letters
    // then change by an XOR with 0x17, so 0x61 becomes 0x76.
    EXPECT_EQ(item.seed, 6u);
    EXPECT_EQ(Serialize(item.data), padded(hex("76 75"), 64));
}

TEST(DataVault, NoSeedTruncatesASecretOrLeavesItClear)
{
    const VaultKeys keys{.multiplier = 1};
    // The 512 times take the low byte through its values twice. A scrambling byte equal to a
    // character would turn that character into a terminating zero, and a byte of zero would leave
    // the text as it was.
    for (int time = 0; time < 512; ++time) {
        setFixedTime(time);
        FLDataVaultListItem item{.data = "0123 secret é"};
        FLDataVaultListItemEncrypt(item, keys);
        ASSERT_NE(item.data.toString(), "0123 secret é");
        FLDataVaultListItemDecrypt(item, keys);
        ASSERT_EQ(item.data.toString(), "0123 secret é");
    }
}

TEST(DataVault, TheKeysAreMadeOnceAndArePrivate)
{
    EXPECT_FALSE(readVaultKeys());
    ASSERT_TRUE(createVaultKeys());
    const VaultKeys first = *readVaultKeys();
    // The second call succeeds but must keep the existing keys, since entries scrambled with them
    // could not be read under new ones.
    ASSERT_TRUE(createVaultKeys());
    EXPECT_EQ(readVaultKeys()->mixing, first.mixing);
    EXPECT_FALSE(QFileInfo(systemPath(vaultKeysPath)).permissions() & (QFile::ReadGroup | QFile::ReadOther));
}

TEST(ApplicationFilter, FindsByWholePathOrByTheStartOfAComponent)
{
    const QString path = putFile(homePath("webmail/mail"));
    // The first item has no alias and must be passed over. Comparing addresses shows that the
    // second one was found, not an equal copy.
    const FLFilteredApplicationList list{.items = {{}, {.alias = createAlias(path)}}};
    const std::pair<QString, bool> cases[] = {
        {path, true}, {path.chopped(1), false}, {"webmail", true}, {"mail", false}};
    for (const auto& [text, found] : cases)
        EXPECT_EQ(FLFilteredApplicationListFindFilteredApplicationItem(list, text) == &list.items[1], found)
            << qPrintable(text);
}

} // namespace
} // namespace fenlock
