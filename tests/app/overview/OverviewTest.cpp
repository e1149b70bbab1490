#include "app/overview/FLOverviewGeneralController.h"
#include "app/overview/OverviewWidgets.h"
#include "app/updates/RenewickInfo.h"
#include "kit/look/Colors.h"
#include "platform/Version.h"

#include "support/panes/PaneTest.h"
#include "support/widgets/Pointer.h"

#include <QImage>

namespace fenlock {
namespace {

using namespace test;

class Overview : public PaneTest<FLOverviewGeneralController> {
protected:
    QString shown(const char* label) { return textOf(view(), label); }

    void setSettings(const std::function<void(FLSettings&)>& edit)
    {
        FLSettings settings = standin.get(&DaemonClient::FLMPGetSettings);
        edit(settings);
        daemon.FLMPSetSettings(settings);
        // Waits until the daemon has handled the record, so that a later fetch cannot get the old
        // one.
        standin.sync();
    }
};

TEST_F(Overview, EveryStateFollowsItsSetting)
{
    setSettings([](FLSettings& settings) {
        settings.firewallMode = FirewallMode::ClientOnly;
        settings.options = {SettingsOption::TrojanFilter, SettingsOption::AlertMail, SettingsOption::AlertSound};
        settings.filterSwitches = {FilterSwitch::Ads};
        // HideInformation is set without the other switch that IBinfoState_ depends on, so that
        // label must stay at Off.
        settings.surfSwitches = {SurfSwitch::StopCookies, SurfSwitch::HideInformation};
    });
    open();
    EXPECT_EQ(shown("IBfirewallState_"), "Client only");
    EXPECT_EQ(find<PictureLabel>(view(), "IBfirewallArrow_").pictureName(), "Arrow Out 1");
    EXPECT_EQ(find<PictureLabel>(view(), "IBfirewallMac_").pictureName(), "mac only");
    EXPECT_EQ(shown("IBtrojansState_"), "On");
    EXPECT_EQ(shown("IBalertState_"), "Mail & Sound");
    EXPECT_EQ(shown("IBdataState_"), "Off");
    EXPECT_EQ(shown("IBbannerState_"), "On");
    EXPECT_EQ(shown("IBcookiesState_"), "On");
    EXPECT_EQ(shown("IBinfoState_"), "Off") << "one of the two switches is not enough";
    EXPECT_EQ(shown("IBapplicationState_"), "Off");
    EXPECT_EQ(shown("IBstopListState_"), "   No hosts");
    EXPECT_EQ(shown("IBinstalledVersionState_"), productVersion());
    EXPECT_EQ(shown("IBlastVersionState_"), productVersion()) << "what the update daemon says";

    setSettings([](FLSettings& settings) { settings.firewallMode = FirewallMode::ClientLocalServer; });
    // Showing the page reads the cache and not the daemon, so without this fetch the old mode
    // would appear again.
    context.records.MPGetSettings();
    view().hide();
    view().show();
    EXPECT_EQ(shown("IBfirewallState_"), "Client, local Server") << "the page is read again when it is shown";
    EXPECT_EQ(find<PictureLabel>(view(), "IBfirewallMac_").pictureName(), "mac local");
}

TEST_F(Overview, WhatWasNeverReadSaysSo)
{
    // Killed before open(), so that no record has been read when the page first fills its labels.
    standin.kill();
    open();
    for (const char* label : {"IBfirewallState_", "IBtrojansState_", "IBalertState_", "IBapplicationState_",
                              "IBbannerState_", "IBstopListState_", "IBfriendListState_"})
        EXPECT_EQ(shown(label), "Not read") << label;

    standin.start();
    // Fetches one of the two lists only. Each label depends on its own record: the stop list gets
    // its count while the friend list stays "Not read".
    context.records.MPGetStopList();
    pane->updateStopAndFriendLists();
    EXPECT_EQ(shown("IBstopListState_"), "   No hosts");
    EXPECT_EQ(shown("IBfriendListState_"), "Not read");

    // What the shell does when the daemon answers again. The stand-in's settings choose no way of alerting.
    context.records.fetchEverything();
    pane->initTabViewValues();
    EXPECT_EQ(shown("IBalertState_"), "None");
    EXPECT_EQ(shown("IBfriendListState_"), "   No hosts");
}

// The cleaning, the purge, the updates and the application filter are none of the settings.
TEST_F(Overview, WithTheSettingsNeverReadItShowsWhatWasReadAndNoModePicture)
{
    // The time is in seconds since 1970 and falls on 15 January 2027, 08:00 UTC, which is the date
    // expected below.
    ASSERT_TRUE(writeLastCheck(1'800'000'000));
    standin.kill();
    open();
    // Measured while there is no picture, to be compared once there is one: the layout may not
    // jump when the settings arrive.
    const QRect place = find(view(), "IBfirewallArrow_").geometry();
    standin.start();
    // Reads the application filter but not the settings, so its label has a value while those of
    // the settings have none.
    context.records.MPGetFilteredApplicationList();
    pane->initTabViewValues();
    for (const char* label : {"IBfirewallState_", "IBtrojansState_", "IBalertState_", "IBdataState_", "IBbannerState_",
                              "IBcookiesState_", "IBinfoState_"})
        EXPECT_EQ(shown(label), "Not read") << label;
    EXPECT_EQ(shown("IBapplicationState_"), "Off");
    EXPECT_EQ(shown("IBcleaningState_"), "No cleaning done");
    EXPECT_EQ(shown("IBcookiesCleaningState_"), "No purge done");
    EXPECT_EQ(shown("IBlastCheckState_"), "01/15/2027");
    EXPECT_EQ(shown("IBlastVersionState_"), productVersion());
    // Looks the names up at each call, so it serves before and after the settings are read.
    const auto pictures = [this] {
        QStringList names;
        for (const char* name : {"IBfirewallMac_", "IBfirewallArrow_", "IBfirewallEarth_"})
            names << find<PictureLabel>(view(), name).pictureName();
        return names;
    };
    // An unread mode gives no picture and no tool tip, as a default picture would claim a mode
    // that nobody has read.
    EXPECT_EQ(pictures(), QStringList({"", "", ""}));
    EXPECT_TRUE(find(view(), "IBfirewallArrow_").toolTip().isEmpty());

    context.records.MPGetSettings();
    pane->initTabViewValues();
    EXPECT_EQ(shown("IBfirewallState_"), "No restrictions");
    EXPECT_EQ(pictures(), QStringList({"mac only", "Arrow Open 1", "Network Internet"}));
    EXPECT_EQ(find(view(), "IBfirewallArrow_").geometry(), place) << "the pictures take the place that was kept";
}

TEST_F(Overview, ACountIsWrittenOnlyWhenItChanges)
{
    open();
    auto& stopList = find<QLabel>(view(), "IBstopListState_");
    // A marker to detect writing: the count is still the same, so the update must leave this text
    // alone.
    stopList.setText("untouched");
    pane->updateStopAndFriendLists();
    EXPECT_EQ(stopList.text(), "untouched");

    FLStopList list = standin.get(&DaemonClient::FLMPGetStopList);
    // One entry takes the count from 0 to 1, so the next update has to replace the marker.
    list.items.add({.address = 0xC0000201, .endDate = -1});
    daemon.FLMPSetStopList(list);
    context.records.MPGetStopList();
    pane->updateStopAndFriendLists();
    EXPECT_EQ(stopList.text(), "1 host");
}

TEST_F(Overview, LinksOpenTheirPanesAlsoWhenLocked)
{
    open();
    pane->setLocked(true);
    click(view(), "IBstopListLink_");
    click(view(), "IBtracerouteLink_");
    EXPECT_EQ(navigator.calls, QStringList({"showPane 102", "showPane 303"}));

    // What counts is where the pointer is let go.
    auto& link = find<TAOverviewLinkView>(view(), "IBalertLink_");
    const QPointF inside = QRectF(link.rect()).center();
    // 20 pixels beyond the right edge, at the same height.
    const QPointF outside(link.width() + 20, inside.y());
    // The first press is let go outside and opens nothing. The second leaves the link, comes back
    // and is let go inside, which opens the pane once. mid(2) skips the two calls made above.
    pressAt(link, inside);
    dragTo(link, outside);
    releaseAt(link, outside);
    pressAt(link, inside);
    dragTo(link, outside);
    dragTo(link, inside);
    releaseAt(link, inside);
    EXPECT_EQ(navigator.calls.mid(2), QStringList{"showPane 101"});

    auto& trojans = find<TAOverviewLinkView>(view(), "IBtrojanLink_");
    trojans.setFocus();
    QTest::keyClick(&trojans, Qt::Key_Return);
    EXPECT_EQ(navigator.calls.mid(3), QStringList{"showPane 2"}) << "Return opens a focused link";
}

TEST_F(Overview, FollowsTheApplicationFilterWhenItIsSwitchedElsewhere)
{
    open();
    EXPECT_EQ(shown("IBapplicationState_"), "Off");
    // A second client with a sender code of its own makes the change, so the page cannot know it
    // from its own sending. The test fetches nothing here: the page has to follow by itself, hence
    // the wait.
    DaemonClient statusMenu;
    statusMenu.FLMPSetSender(codes::companion);
    FLFilteredApplicationList list = standin.get(&DaemonClient::FLMPGetFilteredApplicationList);
    list.mode.set(FLFilteredApplicationList::Mode::On);
    statusMenu.FLMPSetFilteredApplicationList(list);
    EXPECT_TRUE(waitUntil([&] { return shown("IBapplicationState_") == "On"; }));
}

TEST_F(Overview, AGaugePaintsTheWholeOfItsCard)
{
    open();
    auto& gauge = find<FLGaugeView2>(view(), "IBgaugeIn_");
    // The gauge claims to be opaque, so nothing behind it is painted first: what it leaves out stays magenta.
    QImage image(gauge.size(), QImage::Format_ARGB32);
    image.fill(Qt::magenta);
    // DrawChildren without DrawWindowBackground keeps render() from filling the background, which
    // would hide the pixels that the gauge leaves out.
    gauge.render(&image, {}, {}, QWidget::DrawChildren);
    // Taken from the gauge's own palette, so the comparison does not depend on a fixed colour. It
    // is exact, so a corner blended with magenta fails too.
    const QRgb card = Colors(gauge.palette()).card.rgb();
    for (const QPoint corner :
         {QPoint(0, 0), QPoint(image.width() - 1, 0), QPoint(image.width() - 1, image.height() - 1)})
        EXPECT_EQ(image.pixel(corner), card) << corner.x() << "," << corner.y();
}

TEST(OverviewGauge, TheLevelRisesFromAboveTheTextsAsHighAsTheGaugesAngle)
{
    const QSizeF size(150, 72);
    // 30 above the bottom, 1 in, 3 narrower than the gauge; 42 high at a half turn, and never rounded.
    EXPECT_EQ(FLGaugeView2::levelBar(90, size), QRectF(1, 21, 147, 21));
    // The height is 42 * 45 / 180 = 10.5, and the top is 72 - 30 - 10.5 = 31.5.
    EXPECT_EQ(FLGaugeView2::levelBar(45, size), QRectF(1, 31.5, 147, 10.5));
    EXPECT_EQ(FLGaugeView2::levelBar(180, size), QRectF(1, 0, 147, 42));
    // At angle 0 the height is 0, so there is nothing to paint.
    EXPECT_TRUE(FLGaugeView2::levelBar(0, size).isEmpty());
}

} // namespace
} // namespace fenlock
