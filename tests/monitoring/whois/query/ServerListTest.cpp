/*
 * Tests how the whois server list is edited, stored and read back. The default list that ships as
 * a resource applies while the user has stored none; a stored list takes its place, even an empty
 * one.
 */
#include "monitoring/whois/query/FLWhoisServerList.h"

#include "platform/PropertyList.h"
#include "platform/UserDefaults.h"

#include "support/Testing.h"

namespace fenlock {
namespace {

QStringList namesOf(const FLWhoisServerList& list)
{
    QStringList names;
    for (const FLWhoisServerListItem& item : list.items)
        names << item.name;
    return names;
}

TEST(WhoisServerList, AFreshUserGetsTheServersThatComeWithTheApplication)
{
    UserDefaults defaults;
    const FLWhoisServerList list = FLWhoisServerUtility::readWhoisServerList(defaults);
    ASSERT_FALSE(list.items.empty());
    // Compared with the resource itself, so entries can be added to it without touching this test.
    EXPECT_EQ(list.items.size(), size_t(resourceList("Whois").toList().size()));
    EXPECT_TRUE(std::ranges::all_of(list.items, &FLWhoisServerListItem::enabled));
}

TEST(WhoisServerList, IsStoredInOrderAndAnEmptyListHidesTheDefaultOne)
{
    {
        UserDefaults defaults;
        FLWhoisServerList list;
        FLWhoisServerListAddServer(list, {.flags = 0, .name = "q"});
        FLWhoisServerListAddServerAtIndex(list, {.flags = 1, .name = "p"}, 0);
        FLWhoisServerListAddServer(list, {.flags = 0, .name = "r"});
        // Index 3 is one past the last of three servers, so nothing is removed.
        FLWhoisServerListRemoveServerAtIndex(list, 3);
        EXPECT_EQ(namesOf(list), QStringList({"p", "q", "r"}));
        FLWhoisServerUtility::writeWhoisServerList(defaults, list);
    }
    const QVariantList stored = UserDefaults().value("Whois server").toList();
    ASSERT_EQ(stored.size(), 3);
    EXPECT_EQ(stored[0].toMap(), QVariantMap({{"Flags", 1}, {"Name", "p"}}));

    UserDefaults defaults;
    // An empty list that was stored differs from none at all: reading must not fall back to the
    // default servers.
    FLWhoisServerUtility::writeWhoisServerList(defaults, {});
    EXPECT_TRUE(FLWhoisServerUtility::readWhoisServerList(defaults).items.empty());
}

} // namespace
} // namespace fenlock
