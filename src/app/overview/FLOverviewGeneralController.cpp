/*
 * Fills the overview page from the cached records, the user defaults and the update information.
 * One timer moves the gauges, and a slower one compares the lengths of the stop list and the
 * trusted group with what the labels show. The remaining rows are rewritten as a whole by
 * initTabViewValues, which runs when the page is shown and after the application list was fetched
 * anew. A record that was never read is shown as such, never as a switched-off setting.
 */
#include "app/overview/FLOverviewGeneralController.h"

#include "app/overview/OverviewTexts.h"
#include "app/updates/RenewickInfo.h"
#include "platform/DateFormat.h"
#include "platform/PropertyList.h"
#include "platform/Version.h"

#include <QEvent>

namespace fenlock {
namespace {

constexpr std::chrono::seconds countInterval{1};
/// The count of a list that was never read.
constexpr int unread = -1;

} // namespace

QVariant FLOverviewGeneralController::defaultAnimationSet()
{
    return resourceList("arrow");
}

FLOverviewGeneralController::FLOverviewGeneralController(PaneContext& context, QVariant animationSet)
    : FLTabViewController(context), form_(context), animationSet_(std::move(animationSet))
{
    gaugeTimer_.callOnTimeout(this, &FLOverviewGeneralController::updateGaugeOverview);
    gaugeTimer_.start(FLGaugeView::readingInterval);
    // Written once, as the version of the running program does not change.
    form_.IBinstalledVersionState_->setText(productVersion());
    countTimer_.callOnTimeout(this, &FLOverviewGeneralController::updateStopAndFriendLists);
    countTimer_.start(countInterval);
    // The tag of a link is the number of its pane, so one handler serves all of them. The caption
    // of the cookie purge is not in links() and leads nowhere.
    for (TAOverviewLinkView* link : form_.links())
        connect(link, &QAbstractButton::clicked, this, [this, link] { navigator().showPane(Pane(link->tag())); });
    context.observeDaemon(frontEnd::applicationChanged, this, [this] { applicationListChanged(); });
}

void FLOverviewGeneralController::updateGaugeOverview()
{
    form_.IBgaugeIn_->computeAndDisplay(true);
    form_.IBgaugeOut_->computeAndDisplay(true);
}

void FLOverviewGeneralController::applicationListChanged()
{
    // The notification brings no list with it, so the records are fetched before the rows are
    // written from them.
    records().MPGetFilteredApplicationList();
    initTabViewValues();
}

void FLOverviewGeneralController::initTabViewValues()
{
    updateStopAndFriendLists();
    const Cached<FLFilteredApplicationList>& applications = records().gFilteredApplicationList;
    form_.IBapplicationState_->setText(applications.isLoaded()
                                           ? onOffText(applications->mode.has(FLFilteredApplicationList::Mode::On))
                                           : notReadText());
    form_.IBcleaningState_->setText(lastCleaningText(defaults()));
    form_.IBcookiesCleaningState_->setText(lastPurgeText(defaults()));
    // With no recorded check the label keeps the "Never" that the form gave it. The version row
    // below is likewise left as it is without update information.
    if (const auto lastCheck = readLastCheck())
        form_.IBlastCheckState_->setText(formatDate(*lastCheck, shortDateFormat(defaults())));
    if (const auto info = RWGetProductUpdateInfo(codes::application, codes::firewallDaemon))
        form_.IBlastVersionState_->setText(updateText(*info));

    // The rows filled from the settings all depend on this one record. Leaving here keeps default
    // values from appearing as "Off", which would tell the user that a protection is disabled.
    if (!records().gSettings.isLoaded()) {
        for (QLabel* label : {form_.IBfirewallState_, form_.IBtrojansState_, form_.IBalertState_, form_.IBdataState_,
                              form_.IBbannerState_, form_.IBcookiesState_, form_.IBinfoState_})
            label->setText(notReadText());
        showFirewallPicture(std::nullopt);
        return;
    }
    const FLSettings& settings = *records().gSettings;
    form_.IBfirewallState_->setText(firewallModeText(settings.firewallMode));
    showFirewallPicture(settings.firewallMode);
    form_.IBtrojansState_->setText(onOffText(settings.options.has(SettingsOption::TrojanFilter)));
    form_.IBalertState_->setText(alertListText(settings.options));
    form_.IBdataState_->setText(onOffText(settings.filterSwitches.has(FilterSwitch::Data)));
    form_.IBbannerState_->setText(onOffText(settings.filterSwitches.has(FilterSwitch::Ads)));
    form_.IBcookiesState_->setText(onOffText(settings.surfSwitches.has(SurfSwitch::StopCookies)));
    // One label stands for two switches and says "On" when both are set. Hiding the information
    // but not the referer reads "Off".
    form_.IBinfoState_->setText(onOffText(settings.surfSwitches.has(SurfSwitch::HideInformation) &&
                                          settings.surfSwitches.has(SurfSwitch::HideReferer)));
}

// A mode that was never read shows no picture; the row keeps its place, so that nothing moves when it comes.
void FLOverviewGeneralController::showFirewallPicture(std::optional<FirewallMode> mode)
{
    if (!mode) {
        for (PictureLabel* label : {form_.IBfirewallMac_, form_.IBfirewallArrow_, form_.IBfirewallEarth_})
            label->setIcon({});
        form_.IBfirewallArrow_->setToolTip({});
        return;
    }
    form_.IBfirewallMac_->setPicture(macPictureName(*mode));
    form_.IBfirewallArrow_->setPicture(arrowPictureName(animationSet_, *mode));
    form_.IBfirewallArrow_->setToolTip(firewallModeText(*mode));
    form_.IBfirewallEarth_->setPicture(networkPictureName());
}

void FLOverviewGeneralController::updateStopAndFriendLists()
{
    // Works on the number last shown, so that a tick without a change touches no label. From the
    // starting value 65535, an unread list gives -1 and writes "Not read"; three entries then give
    // 3 and write "3 hosts"; the next tick finds 3 again and returns. An entry replaced by another
    // keeps the count, and so the text.
    const auto show = [](const auto& list, int& shown, QLabel& label) {
        const int count = list.isLoaded() ? list->items.count() : unread;
        if (count == shown)
            return;
        shown = count;
        label.setText(count == unread ? notReadText() : hostCountText(count));
    };
    show(records().gStopList, oldStopListCount_, *form_.IBstopListState_);
    show(records().gFriendList, oldFriendListCount_, *form_.IBfriendListState_);
}

} // namespace fenlock
