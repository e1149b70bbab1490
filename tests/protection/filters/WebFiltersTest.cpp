#include "protection/filters/FLBannerFilterController.h"
#include "protection/filters/FLSurfFilterController.h"

#include "support/panes/PaneTest.h"
#include "support/widgets/Lists.h"

namespace fenlock {
namespace {

using namespace test;

class BannerFilter : public PaneTest<FLBannerFilterController> {
protected:
    FLTableView& table() { return find<FLTableView>(view(), "IBarray_"); }
    FLForbiddenAds stored() const { return standin.get(&DaemonClient::FLMPGetForbiddenAds); }
};

TEST_F(BannerFilter, AddsByTheEditorAndByDroppingAnAddress)
{
    open();
    prompts.handle("Forbidden Banner", [this](QDialog& editor) {
        choose(editor, "IBcomparator_", "contains");
        type(editor, "IBvalue_", "ad");
        // Two characters are refused and three accepted; the editor stays open in between.
        prompts.answer("The string is too small to be accepted.");
        click(editor, "IBok_");
        type(editor, "IBvalue_", "ads");
        click(editor, "IBok_");
    });
    click(view(), "IBadd_");
    // Only the plain http scheme is taken for a dropped address, and a refused drop adds no row.
    EXPECT_FALSE(dropText(table(), "https://ads.example/x.gif"));
    EXPECT_TRUE(dropText(table(), "http://ads.example/x.gif"));

    const FLForbiddenAds ads = stored();
    ASSERT_EQ(ads.items.count(), 2);
    EXPECT_EQ(ads.items[0], (FLForbiddenItem{.comparison = FLForbiddenItem::Comparison::Contains,
                                             .flags = FLForbiddenItem::Flag::Enabled,
                                             .value = "ads"}));
    // A drop keeps the path and leaves out the host, so this entry matches on another attribute
    // than the typed one.
    EXPECT_EQ(ads.items[1].value.toString(), "/x.gif");
    EXPECT_EQ(columnTexts(table(), "URL attribute"), QStringList({"Host Name", "URL Path"}));
    // The row just dropped becomes the selected one.
    EXPECT_EQ(table().selectedRows(), QList<int>({1}));

    clickButton(view(), "On");
    EXPECT_TRUE(standin.get(&DaemonClient::FLMPGetSettings).filterSwitches.has(FilterSwitch::Ads));
}

TEST_F(BannerFilter, AfterASwitchAnEditIsDroppedEvenOnCancelAndTheLockHolds)
{
    FLForbiddenAds ads;
    ads.items.add({.flags = FLForbiddenItem::Flag::Enabled, .value = "kept"});
    daemon.FLMPSetForbiddenAds(ads);
    standin.sync();
    open();
    selectRows(table(), {0});
    prompts.handle("Forbidden Banner", [this](QDialog& editor) {
        switchConfiguration();
        // Cancel would change nothing anyway, but the message about the switch still has to
        // appear, so its answer is set up before the editor opens.
        click(editor, "IBcancel_");
    });
    prompts.answer("The active configuration was switched during the edition.");
    click(view(), "IBedit_");

    pane->setLocked(true);
    // Loading another configuration must not lift the lock: neither the click on the status nor
    // the drop below may alter the list.
    switchConfiguration("Other");
    clickCell(table(), 0, "status");
    EXPECT_FALSE(dropText(table(), "http://ads.example/x.gif"));
    EXPECT_EQ(stored().items, ads.items);
}

TEST_F(BannerFilter, AListThatWasNeverReadSaysSoAndTakesNoEntry)
{
    // Stopping the daemon before the first open() leaves the pane without any list or settings,
    // which is different from having read an empty list.
    standin.kill();
    open();
    EXPECT_FALSE(find(view(), "IBadd_").isEnabled());
    EXPECT_FALSE(find(view(), "IBmatrix_").isEnabled()) << "the switch is one of the settings, which were not read";
    EXPECT_EQ(find<RadioGroup>(view(), "IBmatrix_").selectedTag(), -1) << "neither on nor off";
    const QLabel& line = find<QLabel>(view(), "IBnotRead_");
    // isHidden() asks about the label's own state, so the result does not depend on whether the
    // window around it is showing.
    EXPECT_FALSE(line.isHidden());
    EXPECT_EQ(
        line.text(),
        "These settings could not be read from the firewall daemon. They can be changed once they have been read.");
    EXPECT_EQ(table().unavailableHint(), "This list could not be read from the firewall daemon.");
    EXPECT_FALSE(dropText(table(), "http://ads.example/x.gif"));
    EXPECT_EQ(rowCount(table()), 0);

    // Once the daemon answers, opening the pane again must undo every sign of the failed reading.
    standin.start();
    open();
    EXPECT_TRUE(find(view(), "IBadd_").isEnabled());
    EXPECT_TRUE(find(view(), "IBmatrix_").isEnabled());
    EXPECT_TRUE(find(view(), "IBnotRead_").isHidden());
    EXPECT_TRUE(table().unavailableHint().isEmpty());
}

class SurfFilter : public PaneTest<FLSurfFilterController> {
protected:
    FLTableView& table() { return find<FLTableView>(view(), "IBarray_"); }
    const TALCDNumberView& counter() { return find<TALCDNumberView>(view(), "IBcookiesCounter_"); }

    /// Reads the stand-in's traffic block, as the application does all along.
    void readCounters()
    {
        // Each attempt spools again, as a single pass need not find the block loaded. The ASSERT
        // macros return from the function they stand in, which therefore has to be void.
        ASSERT_TRUE(waitUntil([&] {
            context.spooler.spool();
            return context.spooler.isLoaded();
        }));
    }
};

TEST_F(SurfFilter, SwitchesServersAndTheCounterReachTheDaemon)
{
    // This comes before open() so that the pane has a count, and with it an enabled reset button,
    // from the start.
    readCounters();
    open();
    EXPECT_EQ(textOf(view(), "IBcookiesCountStart_"), "Fenlock's first start");
    // Turning on the cookie switch brings up a warning, which has to be answered before the
    // setting is stored; the referer switch has none.
    prompts.answer(text("Cookies Warning Options", "Filters"));
    click(view(), "IBcookiesStop_");
    click(view(), "IBhttpReferer_");
    EXPECT_EQ(standin.get(&DaemonClient::FLMPGetSettings).surfSwitches,
              (Bits{SurfSwitch::StopCookies, SurfSwitch::HideReferer}));

    prompts.handle("Cookie Server", [](QDialog& editor) {
        // A name made of spaces is accepted and stored as typed, without trimming.
        type(editor, "IBvalue_", "   ");
        click(editor, "IBok_");
    });
    click(view(), "IBadd_");
    const FLCookiesServerList servers = standin.get(&DaemonClient::FLMPGetCookiesServerList);
    ASSERT_EQ(servers.items.count(), 1);
    EXPECT_EQ(servers.items[0].serverName.toString(), "   ");
    EXPECT_EQ(servers.items[0].flags, FLCookiesServerListItem::Flag::Enabled);

    prompts.answer("Do you really want to reset the cookie counter?", "Reset");
    click(view(), "IBresetCounter_");
    // The count is 0 before the reset too, so it is the changed starting point that shows the
    // reset took place.
    EXPECT_NE(textOf(view(), "IBcookiesCountStart_"), "Fenlock's first start");
    EXPECT_TRUE(counter().hasValue());
    EXPECT_EQ(counter().value(), 0u);
}

TEST_F(SurfFilter, ACountThatWasNeverReadShowsNoneAndCannotBeReset)
{
    // No counters are read before this, so the pane has to say that the count is unknown instead
    // of showing 0.
    open();
    EXPECT_FALSE(counter().hasValue());
    EXPECT_EQ(textOf(view(), "IBcookiesCountStart_"), "Not read");
    EXPECT_FALSE(find(view(), "IBresetCounter_").isEnabled());
    // Unlocking enables controls again, but must leave this button off while there is no count to
    // reset.
    pane->setLocked(true);
    pane->setLocked(false);
    EXPECT_FALSE(find(view(), "IBresetCounter_").isEnabled());

    // The pane stays open, so it has to notice the new count by itself.
    readCounters();
    ASSERT_TRUE(waitUntil([&] { return counter().hasValue(); })) << "the pane looks once a second";
    EXPECT_EQ(counter().value(), 0u);
    EXPECT_EQ(textOf(view(), "IBcookiesCountStart_"), "Fenlock's first start");
    EXPECT_TRUE(find(view(), "IBresetCounter_").isEnabled());
}

TEST_F(SurfFilter, ARemovalAfterASwitchRemovesNothing)
{
    FLCookiesServerList servers;
    servers.items.add({.flags = FLCookiesServerListItem::Flag::Enabled, .serverName = "cookies.example"});
    daemon.FLMPSetCookiesServerList(servers);
    standin.sync();
    open();
    selectRows(table(), {0});
    // The question is left standing so that the configuration can be switched before it is
    // answered.
    prompts.leaveOpen("Remove one entry");
    click(view(), "IBremove_");
    switchConfiguration();
    // Even Cancel leads to this message, so its answer is registered before the button is clicked.
    prompts.answer("The active configuration was switched during the edition.");
    click(findButton(prompts.opened("Remove one entry"), "Cancel"));
    prompts.wait();
    EXPECT_EQ(standin.get(&DaemonClient::FLMPGetCookiesServerList).items.count(), 1);
}

TEST_F(SurfFilter, AListThatWasNeverReadSaysSoAndTakesNoServer)
{
    standin.kill();
    open();
    EXPECT_FALSE(find(view(), "IBadd_").isEnabled());
    EXPECT_EQ(table().unavailableHint(), "This list could not be read from the firewall daemon.");
    expectAddOnlyOnceRead();
}

} // namespace
} // namespace fenlock
