#include "protection/filters/FLBannerFilterController.h"
#include "protection/filters/FLDataFilterController.h"
#include "protection/filters/FLSurfFilterController.h"

#include "support/panes/PaneTest.h"
#include "support/widgets/Lists.h"
#include "support/widgets/Screenshot.h"

namespace fenlock {
namespace {

using namespace test;

class Screenshots : public PaneTest<FLDataFilterController> {
protected:
    // The samples are stored before any pane exists, and the sync comes last, so that all three
    // lists are in place when a test loads them.
    Screenshots()
    {
        FLDataVault vault;
        vault.items.add({.flags = FLDataVaultListItem::Flag::Enabled,
                         .ports = {443},
                         .data = "4111 1111 1111 1111",
                         .date = 1767000000,
                         .label = "Credit card"});
        // No flags are given, so this entry is off, and the picture shows both states.
        vault.items.add({.data = "Ada Example", .date = 1767100000, .label = "Full name"});
        // The loop takes references, because the entries must be scrambled in the vault itself and
        // not in copies.
        for (FLDataVaultListItem& item : vault.items)
            FLDataVaultListItemEncrypt(item, *readVaultKeys());
        daemon.FLMPSetDataVault(vault);

        FLForbiddenAds ads;
        ads.items.add({.flags = FLForbiddenItem::Flag::Enabled, .value = "ads.example.com"});
        ads.items.add({.part = FLForbiddenItem::Part::Path,
                       .comparison = FLForbiddenItem::Comparison::Contains,
                       .flags = FLForbiddenItem::Flag::Enabled,
                       .value = "/banners/"});
        daemon.FLMPSetForbiddenAds(ads);

        FLCookiesServerList servers;
        servers.items.add({.flags = FLCookiesServerListItem::Flag::Enabled, .serverName = "tracker.example.net"});
        servers.items.add({.serverName = "shop.example.org"});
        daemon.FLMPSetCookiesServerList(servers);
        standin.sync();
    }
};

TEST_F(Screenshots, DataVault)
{
    open();
    screenshot(view(), "filters-data-vault");
    selectRows(find<FLTableView>(view(), "IBarray_"), {0});
    prompts.handle("Protected Data", [this](QDialog& editor) {
        screenshot(editor, "filters-data-editor");
        prompts.handle("Allowed Port", [](QDialog& port) {
            screenshot(port, "filters-port-editor");
            // Both dialogs are cancelled, so the vault printed below still holds just the sample
            // entries.
            click(port, "IBcancel_");
        });
        click(editor, "IBadd_");
        prompts.wait();
        click(editor, "IBcancel_");
    });
    click(view(), "IBedit_");
    prompts.printTo(homePath("vault.pdf"));
    pane->perform(StandardAction::Print);
    // The PDF can be turned into pictures only after printing is done.
    prompts.wait();
    screenshotPages(homePath("vault.pdf"), "filters-printed-data-vault");
}

TEST_F(Screenshots, DataVaultNeverRead)
{
    // The daemon is stopped before the pane opens, so that no list has ever been read and the pane
    // shows its notice for that case.
    standin.kill();
    open();
    screenshot(view(), "filters-data-vault-never-read");
}

TEST_F(Screenshots, Banners)
{
    // The fixture's open() is for the data vault's pane, so loading, filling and sizing are done
    // here step by step.
    context.load();
    FLBannerFilterController banners(context);
    banners.initTabViewValues();
    banners.view().resize(smallestPaneSize);
    screenshot(banners.view(), "filters-banners");
    selectRows(find<FLTableView>(banners.view(), "IBarray_"), {1});
    prompts.handle("Forbidden Banner", [](QDialog& editor) {
        screenshot(editor, "filters-banner-editor");
        click(editor, "IBcancel_");
    });
    click(banners.view(), "IBedit_");
    prompts.printTo(homePath("banners.pdf"));
    banners.perform(StandardAction::Print);
    prompts.wait();
    screenshotPages(homePath("banners.pdf"), "filters-printed-banners");
}

TEST_F(Screenshots, Surf)
{
    // The cookie counter comes from the spooler and not from load(). Without this wait the picture
    // would show a count that has not been read.
    ASSERT_TRUE(waitUntil([&] {
        context.spooler.spool();
        return context.spooler.isLoaded();
    }));
    context.load();
    FLSurfFilterController surf(context);
    surf.initTabViewValues();
    surf.view().resize(smallestPaneSize);
    screenshot(surf.view(), "filters-surf");
    prompts.handle("Cookie Server", [](QDialog& editor) {
        screenshot(editor, "filters-cookie-server-editor");
        click(editor, "IBcancel_");
    });
    // The view was so far drawn without a window of its own; it is put into one before the click
    // that opens the editor.
    showWindow(surf.view());
    click(surf.view(), "IBadd_");
}

TEST_F(Screenshots, SurfNeverRead)
{
    // The spooler is left alone as well, so the list, the settings and the counter all appear as
    // unread.
    standin.kill();
    context.load();
    FLSurfFilterController surf(context);
    surf.initTabViewValues();
    surf.view().resize(smallestPaneSize);
    screenshot(surf.view(), "filters-surf-never-read");
}

} // namespace
} // namespace fenlock
