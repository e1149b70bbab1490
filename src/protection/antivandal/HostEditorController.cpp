/*
 * Runs the modal editor for one host and returns the typed values, or none if the window is
 * cancelled. run fills the form and remembers the host being edited; the period menu and the name
 * button then change the fields while the window is open. On confirmation endDialog checks the
 * period, the address and both lists in that order, and stores the result only when all three
 * pass. shownUnit_ holds the unit in force, and value_ the number to bring back after "Infinite".
 */
#include "protection/antivandal/HostEditorController.h"

#include "kit/forms/Beep.h"
#include "kit/forms/FormattedField.h"
#include "kit/prompts/Alert.h"
#include "model/address/TFIPAddressWithMask.h"
#include "model/address/TFIPConversion.h"
#include "platform/Clock.h"
#include "protection/antivandal/hosts/HostTimes.h"

namespace fenlock {
namespace {

QString antivandal(const char* key)
{
    return text(key, "Antivandal");
}

} // namespace

HostEditorController::HostEditorController(PaneContext& context, HostListKind kind)
    : context_(context), kind_(kind), form_(kind)
{
    setFormatter(form_.IBaddress_, TFIPFormatter(Jokers::Allowed));
    // The period takes numbers from 1 to 99; longer times need a larger unit.
    setFormatter(form_.IBperiodField_, TFUnsignedShortFormatter(1, 99));
    connect(form_.IBperiodMenu_, &PopUpButton::chosen, this, &HostEditorController::selectPeriod);
    connect(form_.IBdnrButton_, &QPushButton::clicked, this, &HostEditorController::switchAddress);
    // endDialog answers false for input it refuses, after it has told the user why.
    form_.setValidator([this] { return endDialog(); });
}

std::optional<HostEditorValues> HostEditorController::run(QWidget* over, const std::optional<HostEditorValues>& editing)
{
    // Both calls clear what an earlier run left behind, since the same form and fields serve each
    // run.
    showDefaultPeriod();
    oldHost_.reset();
    if (editing) {
        // refusal compares with this pair, so that a host can be saved again under its own
        // address.
        oldHost_ = {editing->address, editing->mask};
        form_.IBaddress_->setText(TFIPAddressWithMask(editing->address, editing->mask).stringValue());
        form_.IBcomment_->setText(editing->comment);
        // A dated host keeps the default period shown above, not the time it has left; the new end
        // date counts from the moment of confirmation.
        if (editing->endDate == -1) {
            form_.IBperiodMenu_->selectItemWithTag(int(PeriodUnit::Infinite));
            selectPeriod(int(PeriodUnit::Infinite));
        }
    } else {
        emptyField(form_.IBaddress_);
        form_.IBcomment_->setText({});
    }
    form_.IBaddress_->setFocus();
    if (!form_.runModal(over))
        return {};
    return result_;
}

void HostEditorController::showDefaultPeriod()
{
    const FLSettings& settings = *context_.records.gSettings;
    value_ = settings.stopPeriodValue;
    // A stored unit above Infinite counts as Infinite, so the menu is given no tag beyond its last
    // one.
    shownUnit_ = settings.stopPeriodUnit > PeriodUnit::Infinite ? PeriodUnit::Infinite : settings.stopPeriodUnit;
    form_.IBperiodMenu_->selectItemWithTag(int(shownUnit_));
    const bool infinite = shownUnit_ == PeriodUnit::Infinite;
    form_.IBperiodField_->setText(infinite ? text("Infinite") : QString::number(value_));
    form_.IBperiodField_->setEnabled(!infinite);
}

// A number typed for one finite unit stays for another; only leaving "Infinite" brings the remembered one back.
void HostEditorController::selectPeriod(int unit)
{
    const bool infinite = PeriodUnit(unit) == PeriodUnit::Infinite;
    const bool wasInfinite = shownUnit_ == PeriodUnit::Infinite;
    // The number must be read before the field's text is replaced by "Infinite". With 30 typed for
    // minutes, choosing "Infinite" stores 30, and choosing hours after that shows 30 again.
    if (infinite && !wasInfinite)
        value_ = quint16(form_.IBperiodField_->text().toUInt());
    shownUnit_ = PeriodUnit(unit);
    form_.IBperiodField_->setEnabled(!infinite);
    if (infinite)
        form_.IBperiodField_->setText(text("Infinite"));
    else if (wasInfinite)
        form_.IBperiodField_->setText(QString::number(value_));
}

// Tells whether the field holds a usable address. A host name is converted first and the result
// written into the field, so endDialog can read an address from there afterwards.
bool HostEditorController::getCurrentValue()
{
    const QString address = form_.IBaddress_->text().trimmed();
    if (TFIPAddressWithMask::findIPWithMaskType(address) == AddressType::HostName) {
        const std::optional<QString> converted = TFIPConversion::convertIP(address);
        // A name that can't be converted, or whose result isn't a valid address, leaves the field
        // as typed.
        if (!converted || !TFIPAddressWithMask::checkIPWithMaskString(*converted))
            return false;
        form_.IBaddress_->setText(*converted);
        return true;
    }
    return TFIPAddressWithMask::checkIPWithMaskString(address);
}

bool HostEditorController::endDialog()
{
    const bool infinite = shownUnit_ == PeriodUnit::Infinite;
    // An empty field gives 0 and is refused below. The word "Infinite" gives 0 too, which is why
    // the unit is tested first.
    const quint32 number = form_.IBperiodField_->text().toUInt();
    if (!infinite && number == 0) {
        refuse(&form_, antivandal("Invalid time period."),
               antivandal("The time period field needs to be filled with a value greater than zero."));
        return false;
    }
    if (!getCurrentValue()) {
        refuse(&form_, antivandal("The host address is incorrect."), antivandal("Please check the host address."));
        return false;
    }
    // The field is read again here because getCurrentValue may have replaced a name by its
    // address.
    const TFIPAddressWithMask host(form_.IBaddress_->text().trimmed());
    if (const std::optional<QString> message = refusal(host.address(), host.mask())) {
        refuse(&form_,
               antivandal(kind_ == HostListKind::StopList ? "This host can't be added to the Stop List."
                                                          : "This host can't be added to the Trusted Group."),
               *message);
        return false;
    }
    // Taken once, so that arrival and departure are exactly the chosen period apart: 5 minutes put
    // endDate 300 seconds after dateAdded. For an infinite period periodSeconds isn't called, as
    // its result is dereferenced unchecked.
    const qint64 now = currentTime();
    result_ = {.address = host.address(),
               .mask = host.mask(),
               .endDate = infinite ? -1 : qint32(now + *periodSeconds(number, shownUnit_)),
               .dateAdded = qint32(now),
               .comment = form_.IBcomment_->toPlainText()};
    return true;
}

// Exact comparisons: a host within a listed range is no duplicate here.
std::optional<QString> HostEditorController::refusal(quint32 address, quint32 mask) const
{
    // False for a new host, since an empty oldHost_ equals no pair.
    const bool unchanged = oldHost_ == std::pair(address, mask);
    const bool inStopList = FindIndexOfItemWithIPAddressAndMask(*context_.records.gStopList, address, mask) >= 0;
    const bool inFriendList = FindIndexOfItemWithIPAddressAndMask(*context_.records.gFriendList, address, mask) >= 0;
    // Being unchanged excuses a match in the list being edited, never one in the other list, so a
    // host can't be saved into both. The computer's own addresses are barred from the stop list
    // alone.
    if (kind_ == HostListKind::StopList) {
        if (context_.interfaces.containsIPAddressWithJokerMask(address, mask))
            return antivandal("This host contains one of your IP addresses. Your IP addresses can't be in the Stop "
                              "List.");
        if (inFriendList)
            return antivandal("This host is already in the Trusted Group.");
        if (inStopList && !unchanged)
            return antivandal("This host is already in the Stop List.");
        return {};
    }
    if (inStopList)
        return antivandal("This host is already in the Stop List.");
    if (inFriendList && !unchanged)
        return antivandal("This host is already in the Trusted Group.");
    return {};
}

void HostEditorController::switchAddress()
{
    const QString shown = form_.IBaddress_->text().trimmed();
    // A pattern such as 10.0.0.* covers many hosts and so has no single name to show.
    if (shown.isEmpty() || TFIPAddressWithMask::findIPWithMaskType(shown) == AddressType::Joker) {
        beep();
        return;
    }
    // If the conversion fails, the text stays as it is.
    if (const std::optional<QString> converted = TFIPConversion::convertIP(shown))
        form_.IBaddress_->setText(*converted);
}

} // namespace fenlock
