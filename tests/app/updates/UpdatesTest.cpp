#include "app/updates/FLUpdatesRenewickController.h"
#include "app/updates/RenewickInfo.h"
#include "platform/Clock.h"
#include "platform/UserDefaults.h"
#include "platform/Version.h"

#include "support/panes/PaneTest.h"
#include "support/ports/ScriptedPort.h"

namespace fenlock {
namespace {

using namespace test;

TEST(UpdateRecords, DateCodesAreDaysOfThisCentury)
{
    // The digits are year, month and day, two each, and the year's leading zero is lost in the
    // number: 41231 is 04-12-31.
    EXPECT_EQ(dateOfDateCode(41231), QDate(2004, 12, 31));
    EXPECT_EQ(dateOfDateCode(0), std::nullopt);
    EXPECT_EQ(dateOfDateCode(41301), std::nullopt) << "there is no 13th month";
    EXPECT_EQ(longDateText(QDate(2004, 12, 31), UserDefaults()), "31 December 2004");
}

TEST(UpdateRecords, OnlyAWholeRecordIsAnAnswer)
{
    ScriptedPort daemon(ports::update);
    // A whole record is a date code of 4 bytes and two texts of 64, 132 bytes in all. This one
    // stops after the first text. The code is big-endian: 0xA10F is 41231.
    daemon.answer(qint32(UpdateMessageId::GetProductInfo), hex("00 00 A1 0F") + padded("4.1", 64));
    EXPECT_EQ(RWGetProductUpdateInfo(codes::application, codes::firewallDaemon), std::nullopt);
    EXPECT_EQ(daemon.takeRequests(), QList<QByteArray>{QByteArray("F3LKrwq0") + hex("00000064 00000004") + "F2LK"});

    daemon.answer(qint32(UpdateMessageId::GetProductInfo),
                  hex("00 00 A1 0F") + padded("\xff\xfe", 64) + padded("", 64));
    const auto info = RWGetProductUpdateInfo(codes::application, codes::firewallDaemon);
    ASSERT_TRUE(info);
    EXPECT_EQ(info->dateCode, 41231u);
    EXPECT_EQ(updateText(*info), "--");

    // A text that fills its field has no terminator; what follows it is no part of it.
    daemon.answer(qint32(UpdateMessageId::GetProductInfo),
                  hex("00 00 00 00") + QByteArray(64, 'x') + padded("tail", 64));
    EXPECT_EQ(updateText(*RWGetProductUpdateInfo(codes::application, filterServicesProduct)), QString(64, 'x'));
}

using Updates = PaneTest<FLUpdatesRenewickController>;

TEST_F(Updates, ShowsTheVersionsAndChecksWhenAsked)
{
    open();
    EXPECT_EQ(textOf(view(), "IBapplicationVersion_"), productVersion());
    EXPECT_EQ(textOf(view(), "IBapplicationLastCheck_"), productVersion());
    EXPECT_NE(textOf(view(), "IBservicesVersion_"), "--");
    EXPECT_EQ(textOf(view(), "IBservicesVersion_"), textOf(view(), "IBservicesLastCheck_"));
    EXPECT_EQ(textOf(view(), "IBlastCheck_"), "Never");

    // With the clock fixed, the stored time of the check can be compared exactly.
    setFixedTime(1'100'000'000);
    click(view(), "IBcheckNowButton_");
    setFixedTime({});
    EXPECT_EQ(readLastCheck(), 1'100'000'000);
    const QString lastCheck = textOf(view(), "IBlastCheck_");
    EXPECT_NE(lastCheck, "Never");

    open();
    EXPECT_EQ(textOf(view(), "IBlastCheck_"), lastCheck) << "read back after a restart";
    pane->setLocked(true);
    EXPECT_FALSE(find<QPushButton>(view(), "IBcheckNowButton_").isEnabled());
    // Killed while the pane is locked, so the button that stays disabled after unlocking shows the
    // second condition: a daemon that answers.
    standin.kill();
    pane->setLocked(false);
    EXPECT_FALSE(find<QPushButton>(view(), "IBcheckNowButton_").isEnabled()) << "the update daemon is gone";
    EXPECT_EQ(textOf(view(), "IBapplicationLastCheck_"), productVersion()) << "what it said stays";
}

} // namespace
} // namespace fenlock
