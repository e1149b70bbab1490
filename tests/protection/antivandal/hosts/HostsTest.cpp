/*
 * Checks the plain functions behind the two host lists, with no pane and no daemon: hosts to text
 * and back, times to words, membership in a list with the reason for a refusal, and sorting. Times
 * and lists are passed in as arguments, so a case depends on nothing but its own values.
 */
#include "protection/antivandal/hosts/HostMembership.h"
#include "protection/antivandal/hosts/HostText.h"
#include "protection/antivandal/hosts/HostTimes.h"

#include "support/Testing.h"

namespace fenlock {
namespace {

TEST(HostText, WritesOneHostWithoutALineEndAndSeveralWithOneEach)
{
    EXPECT_EQ(hostListText({{0x0A010200, 0xFF, "office"}}), "10.1.2.*\toffice");
    EXPECT_EQ(hostListText({{0x0A000001, 0, ""}, {0x0A000002, 0, "b"}, {0xC0000201, 0, ""}}),
              "10.0.0.1\n10.0.0.2\tb\n192.0.2.1\n");
}

// The same text may come with CR LF or with LF ends; splitting at the wrong one would run lines
// together or leave a CR in a comment.
TEST(HostText, ReadsByTheLineEndThatGivesMoreLines)
{
    EXPECT_EQ(readHostListText("10.0.0.1\tfirst\r\n10.0.0.*\r\n"),
              (std::vector<HostLine>{{0x0A000001, 0, "first"}, {0x0A000000, 0xFF, ""}}));
    // Lines without a usable address are skipped: a name, an empty line, a byte above 255 and a
    // star that is not at the end. Whatever follows a second tab is ignored.
    EXPECT_EQ(readHostListText("10.0.0.1\nname.example\n\n10.0.0.300\n10.*.0.1\n192.0.2.7\tb\textra"),
              (std::vector<HostLine>{{0x0A000001, 0, ""}, {0xC0000207, 0, "b"}}));
    // A comment of 256 characters is dropped whole and its host is kept. The limit counts
    // characters, not bytes: 255 of "é" pass, though they take 510 bytes in UTF-8.
    EXPECT_EQ(readHostListText("10.0.0.1\t" + QString(256, 'x')), (std::vector<HostLine>{{0x0A000001, 0, ""}}));
    EXPECT_EQ(readHostListText("10.0.0.1\t" + QString(255, u'é')).front().comment.size(), 255);
}

TEST(HostTimes, TimeLeftAndDuration)
{
    const double now = 1'000'000;
    EXPECT_EQ(FLAntivandalUtilities::timeLeft(-1, now), "Permanent host");
    EXPECT_EQ(FLAntivandalUtilities::timeLeft(1'000'000, now), "Exiting...");
    EXPECT_EQ(FLAntivandalUtilities::timeLeft(999'000, now), "Exiting...");
    // Parts of a second are cut off: 3600.5 seconds left read as one hour, 3599.5 as 59 minutes
    // and 59 seconds.
    EXPECT_EQ(FLAntivandalUtilities::timeLeft(1'003'600, now - 0.5), "0:01:00:00");
    EXPECT_EQ(FLAntivandalUtilities::timeLeft(1'003'600, now + 0.5), "0:00:59:59");
    EXPECT_EQ(FLAntivandalUtilities::timeLeft(1'090'061, now), "1:01:01:01");

    EXPECT_EQ(durationText(0), "");
    EXPECT_EQ(durationText(1), "1 second");
    // The space after "day" stays even when nothing follows.
    EXPECT_EQ(durationText(86400), "1 day ");
    EXPECT_EQ(durationText(90061), "1 day 1 hour 1 minute 1 second");
    // 176405 is 2 * 86400 + 3600 + 5; the minutes are zero and are left out.
    EXPECT_EQ(durationText(176405), "2 days 1 hour 5 seconds");

    EXPECT_EQ(periodSeconds(2, PeriodUnit::Minutes), 120);
    EXPECT_EQ(periodSeconds(99, PeriodUnit::Days), 8'553'600);
    EXPECT_EQ(periodSeconds(5, PeriodUnit::Infinite), std::nullopt);
}

TEST(HostMembership, TheStopListComesFirstAndSwitchedOffEntriesCount)
{
    FLStopList stopList;
    stopList.items.add({.address = 0x0A000000, .mask = 0xFF, .flags = FLStopListItem::Flag::Disabled});
    FLFriendList friendList;
    friendList.items.add({.address = 0x0A000005});
    friendList.items.add({.address = 0xC0000200, .mask = 0xFF});

    EXPECT_EQ(FLAntivandalUtilities::listContainingIPAddress(stopList, friendList, 0x0A000005),
              ListMembership::StopList);
    EXPECT_EQ(FLAntivandalUtilities::listContainingIPAddress(stopList, friendList, 0xC0000209),
              ListMembership::TrustedGroup);
    EXPECT_EQ(FLAntivandalUtilities::listContainingIPAddress(stopList, friendList, 0xC0000309), ListMembership::None);
    // The mask picks the wording: 0 stands for a single address, anything else for a range.
    EXPECT_EQ(stopListRefusal(true, 0, ListMembership::None), "This IP address is one of your IP addresses.");
    EXPECT_EQ(stopListRefusal(true, 0xFF, ListMembership::None), "This host contains one of your IP addresses.");
    EXPECT_EQ(friendListRefusal(ListMembership::TrustedGroup),
              "This IP address is already contained by the Trusted Group.");
}

TEST(HostMembership, SortsTrustedHostsWithPermanentOnesLast)
{
    // An end date of -1 is the smallest number but has to sort as the latest date. Equal dates are
    // ordered by address, which gives 1, 4, 2, 3; descending is the exact reverse.
    RecordList<FLFriendListItem> items{{.address = 3, .endDate = -1},
                                       {.address = 1, .endDate = 500},
                                       {.address = 2, .endDate = -1},
                                       {.address = 4, .endDate = 500}};
    const auto addresses = [&] {
        std::vector<quint32> order;
        for (const auto& item : items)
            order.push_back(item.address);
        return order;
    };
    FLFriendListQuickSort(items, Qt::AscendingOrder, FriendListColumn::EndDate);
    EXPECT_EQ(addresses(), (std::vector<quint32>{1, 4, 2, 3}));
    FLFriendListQuickSort(items, Qt::DescendingOrder, FriendListColumn::EndDate);
    EXPECT_EQ(addresses(), (std::vector<quint32>{3, 2, 4, 1}));
    FLFriendListQuickSort(items, Qt::AscendingOrder, FriendListColumn::Address);
    EXPECT_EQ(addresses(), (std::vector<quint32>{1, 2, 3, 4}));
}

} // namespace
} // namespace fenlock
