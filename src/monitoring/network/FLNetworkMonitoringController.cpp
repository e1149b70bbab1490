/*
 * Keeps the network form current. The constructor fills it once, then signals take over: a change
 * of interfaces refills the address pop-up, a change of the watched name files renews the computer
 * name, and the timer renews the connections and sharing state. Mask, hardware address and
 * interface name follow the address chosen in the pop-up. The outside address is fetched in steps,
 * with the firewall rules consulted before the web query starts, and its answer comes later by the
 * query's signal.
 */
#include "monitoring/network/FLNetworkMonitoringController.h"

#include "kit/controls/PKBigTextWindow.h"
#include "kit/prompts/Alert.h"
#include "model/address/ServiceHost.h"
#include "model/address/TFIPAddress.h"
#include "model/daemon/DnsCheck.h"
#include "panes/FirewallPassage.h"
#include "platform/Accounts.h"
#include "platform/ComputerName.h"
#include "platform/NameLookup.h"
#include "platform/SystemLog.h"

#include <QApplication>
#include <QClipboard>
#include <QProcess>
#include <QStandardPaths>

namespace fenlock {
namespace {

constexpr char outsideAddressPath[] = "/cgi-bin/host.pl";
constexpr quint16 httpPort = 80;

QString monitoring(const char* key)
{
    return text(key, "Monitoring");
}

/// The desktop's settings programs, and how each is asked for a page.
struct SettingsProgram {
    // Looked up among the executables on the search path, so a bare name is enough.
    const char* program;
    QStringList networkPage;
    QStringList sharingPage;
};

const std::vector<SettingsProgram> settingsPrograms{
    {"gnome-control-center", {"network"}, {"sharing"}},
    {"systemsettings", {"kcm_networkmanagement"}, {"kcm_kdeconnect"}},
    {"xfce4-settings-manager", {}, {}},
};

// Takes the first program that is both found and started: one that is present but fails to start
// passes the turn to the next. An empty argument list, as for xfce4-settings-manager, opens the
// program without a certain page. The log line is reached only when none has started.
void launchPreferencePane(bool network)
{
    for (const SettingsProgram& settings : settingsPrograms) {
        const QString path = QStandardPaths::findExecutable(settings.program);
        if (!path.isEmpty() && QProcess::startDetached(path, network ? settings.networkPage : settings.sharingPage))
            return;
    }
    systemLog("Preference Pane is not enabled or present on this computer");
}

} // namespace

// The port name setting counts as true when it was never stored. It is read here only, so a later
// change does not reach this model. A null menu makes the model show bare numbers.
FLNetworkMonitoringController::FLNetworkMonitoringController(PaneContext& context)
    : FLTabViewController(context),
      model_(defaults().value("Show Monitoring Port Name", true).toBool() ? context.menus.sharedTCPMenu() : nullptr,
             defaults().value("Show Monitoring Port Name", true).toBool() ? context.menus.sharedUDPMenu() : nullptr)
{
    form_.IBarray_->setTableModel(&model_);
    form_.IBarray_->header()->setAutosaveName(defaults(), "NetStatArray");
    setZoomedOver({form_.IBzoomableView_});
    connect(form_.IBarray_->header()->zoomButton(), &QAbstractButton::clicked, this, &FLTabViewController::zoomUnZoom);
    buildMenus();

    connect(&context, &PaneContext::networkInterfaceChanged, this,
            &FLNetworkMonitoringController::networkInterfaceChanged);
    // `activated` reports the user's choices only. Code that changes the pop-up has to call
    // `displayInterface` itself, as `networkInterfaceChanged` does.
    connect(form_.IBpopUpIPAddress_, &QComboBox::activated, this, &FLNetworkMonitoringController::displayInterface);
    connect(form_.IBoutsideAddress_, &QPushButton::clicked, this, &FLNetworkMonitoringController::showOutsideAddress);
    connect(form_.IBipHistory_, &QPushButton::clicked, this, [this] { navigator().showIPHistory(); });
    connect(&outsideAddressQuery_, &WebQuery::finished, this, &FLNetworkMonitoringController::outsideAddressArrived);

    // The signal tells of later changes only, so the first filling is done by hand.
    networkInterfaceChanged();
    // `updateServerStatus` reads the stored status, not the system, so the status has to be stored
    // first.
    oldServerStatus_ = serverStatus();
    updateServerStatus();
    // Only the interval is set here. `shown_` starts the timer when the pane is shown and stops it
    // when the pane is hidden.
    timer_.setInterval(refreshInterval);
    connect(&timer_, &QTimer::timeout, this, &FLNetworkMonitoringController::connectionTimer);
    // The paint events of the list arrive at its viewport, not at the table view itself.
    form_.IBarray_->viewport()->installEventFilter(this);

    if (const std::optional<Account> account = currentAccount())
        form_.IBuserName_->setText(account->fullName);
    computerNameWatcher_.addPaths({machineInfoPath, hostNamePath});
    connect(&computerNameWatcher_, &QFileSystemWatcher::fileChanged, this,
            &FLNetworkMonitoringController::computerNameChanged);
    // Fills in the name for the first time, and retries the watch on a path that `addPaths` did
    // not take.
    computerNameChanged();
}

void FLNetworkMonitoringController::buildMenus()
{
    // Given as the condition of the commands that need an address. The two commands that open the
    // settings go without it, since they are of use even when no interface is up.
    const auto hasAddress = [this] { return form_.IBpopUpIPAddress_->count() > 0; };
    addCommand(
        &addressMenu_, monitoring("Copy Address"), [this] { copyAddress(); }, hasAddress);
    addCommand(
        &addressMenu_, monitoring("Show in Large Type"), [this] { showBigAddress(); }, hasAddress);
    addCommand(
        &addressMenu_, monitoring("Show Outside Address"), [this] { showOutsideAddress(); }, hasAddress);
    addressMenu_.addSeparator();
    addCommand(&addressMenu_, monitoring("Modify Network Settings..."), [this] { modifyNetworkSettings(); });
    addCommand(
        &maskMenu_, monitoring("Show in Large Type"), [this] { showBigMask(); }, hasAddress);
    addCommand(
        &ethernetMenu_, monitoring("Show in Large Type"), [this] { showBigEthernet(); }, hasAddress);
    addCommand(&sharingMenu_, monitoring("Modify Sharing Settings..."), [this] { modifySharingSettings(); });

    form_.IBaddressLabel_->setMenu(&addressMenu_);
    form_.IBmaskLabel_->setMenu(&maskMenu_);
    form_.IBethernetLabel_->setMenu(&ethernetMenu_);
    // One menu serves the three captions, as they all lead to the sharing settings.
    for (FLRoundedTextField* label : {form_.IBcomputerNameLabel_, form_.IBwebSharingLabel_, form_.IBfileSharingLabel_})
        label->setMenu(&sharingMenu_);
}

// The list's viewport goes with the form, after the controller's own members.
FLNetworkMonitoringController::~FLNetworkMonitoringController()
{
    // The members are destroyed after this body, the form last among them. An event of the
    // viewport in that time would otherwise still reach `eventFilter`, with members already gone.
    form_.IBarray_->viewport()->removeEventFilter(this);
}

// Reading the process table and the socket lists is the costliest thing that the program does each second, and
// nobody sees the result while the pane is hidden: it is read only while the pane is shown. On showing, the table is
// read anew as soon as the pane has been painted, which the switch to it thus does not wait for.
bool FLNetworkMonitoringController::eventFilter(QObject*, QEvent* event)
{
    // The flag is tested second, so that events other than a paint do not use it up. `exchange`
    // clears it, so one showing gives one early read however often the list is painted. The queued
    // call runs from the event loop, after this paint is done.
    if (event->type() == QEvent::Paint && std::exchange(refreshWhenPainted_, false))
        QMetaObject::invokeMethod(this, &FLNetworkMonitoringController::connectionTimer, Qt::QueuedConnection);
    // False lets the event go on to the viewport, which still has to paint itself.
    return false;
}

void FLNetworkMonitoringController::connectionTimer()
{
    // The labels are written only when one of the two states differs, so an unchanged state leaves
    // them alone each second.
    if (const ServerStatus status = serverStatus();
        status.webSharing != oldServerStatus_.webSharing || status.fileSharing != oldServerStatus_.fileSharing) {
        oldServerStatus_ = status;
        updateServerStatus();
    }
    // The whole list is replaced, never merged. The reload must follow at once, because the number
    // of rows comes from `connections` and may have shrunk.
    model_.connections = ConnectionLookUp();
    model_.reloadData();
}

void FLNetworkMonitoringController::networkInterfaceChanged()
{
    // Taken before `clear`, which empties the text. If the kept address is now at index 2, index 2
    // is chosen again; if it is gone, index 0 is. When two interfaces share the address, the last
    // one wins.
    const QString kept = form_.IBpopUpIPAddress_->currentText();
    form_.IBpopUpIPAddress_->clear();
    int chosen = 0;
    const FLNetworkInterface& items = context().interfaces.items();
    for (size_t index = 0; index < items.size(); ++index) {
        const QString address = TFIPAddress(items[index].address).stringValue();
        form_.IBpopUpIPAddress_->addItem(address);
        if (address == kept)
            chosen = int(index);
    }
    if (!items.empty())
        form_.IBpopUpIPAddress_->setCurrentIndex(chosen);
    // The address may have stayed while its interface, mask or hardware changed: the fields are always filled anew.
    displayInterface();
}

// Relies on the pop-up having one entry per interface, in the same order. Null comes back when
// nothing is chosen (index -1) or when the list has become shorter than the index. The pointer
// leads into the context's list, so use it at once and do not keep it.
const FLNetworkInterfaceItem* FLNetworkMonitoringController::chosenInterface() const
{
    const int index = form_.IBpopUpIPAddress_->currentIndex();
    const FLNetworkInterface& items = context().interfaces.items();
    return index >= 0 && index < int(items.size()) ? &items[size_t(index)] : nullptr;
}

void FLNetworkMonitoringController::displayInterface()
{
    const FLNetworkInterfaceItem* item = chosenInterface();
    form_.IBpopUpIPAddress_->setEnabled(item != nullptr);
    if (!item) {
        const QString notAvailable = text("Not available");
        // With no entry left there is no current index, and only then does the combo box show its
        // placeholder.
        form_.IBpopUpIPAddress_->clear();
        form_.IBpopUpIPAddress_->setPlaceholderText(notAvailable);
        for (QLabel* field : {form_.IBmask_, form_.IBethernet_, form_.IBinterface_})
            field->setText(notAvailable);
        return;
    }
    form_.IBmask_->setText(TFIPAddress(item->netmask).stringValue());
    form_.IBinterface_->setText(item->name);
    form_.IBethernet_->setText(item->hardware);
}

void FLNetworkMonitoringController::computerNameChanged()
{
    form_.IBmachineName_->setText(computerName());
    // An editor that replaces the file drops it from the watch.
    for (const char* path : {machineInfoPath, hostNamePath}) {
        if (!computerNameWatcher_.files().contains(path))
            computerNameWatcher_.addPath(path);
    }
}

// Shows the status last stored in `oldServerStatus_`; callers store the new one before the call.
void FLNetworkMonitoringController::updateServerStatus()
{
    form_.IBwebSharingStatus_->setText(text(oldServerStatus_.webSharing ? "On" : "Off"));
    form_.IBfileSharingStatus_->setText(text(oldServerStatus_.fileSharing ? "On" : "Off"));
}

void FLNetworkMonitoringController::copyAddress()
{
    // Without an address the clipboard keeps what it holds.
    if (form_.IBpopUpIPAddress_->count() > 0)
        QApplication::clipboard()->setText(form_.IBpopUpIPAddress_->currentText());
}

void FLNetworkMonitoringController::showBigAddress()
{
    if (chosenInterface())
        PKBigTextWindow::displayText(form_.IBpopUpIPAddress_->currentText(), &form_);
}

void FLNetworkMonitoringController::showBigMask()
{
    if (const FLNetworkInterfaceItem* item = chosenInterface())
        PKBigTextWindow::displayText(TFIPAddress(item->netmask).stringValue(), &form_);
}

void FLNetworkMonitoringController::showBigEthernet()
{
    if (const FLNetworkInterfaceItem* item = chosenInterface())
        PKBigTextWindow::displayText(item->hardware, &form_);
}

// The checks run from cheap to costly, and each can end the attempt: a query under way, no service
// set, name service blocked, then the web port blocked. The last needs the host's addresses, so
// the lookup stands between the two firewall checks.
void FLNetworkMonitoringController::showOutsideAddress()
{
    // The button is disabled during a query, but the menu command can still come here.
    if (outsideAddressQuery_.isRunning())
        return;
    // Trimming makes a setting of mere spaces count as not set.
    const QString service = defaults().value("Address echo host").toString().trimmed();
    if (service.isEmpty()) {
        showError(monitoring("No address echo service is set up"),
                  formatText(monitoring("Outside IP error No Service"), defaults().path()));
        return;
    }
    // The port found here goes into the firewall check and the refusal text, so both speak of the
    // port of the configured service.
    const auto [host, port] = serviceHost(service, httpPort);
    const PassageRefusal refusal{
        monitoring("If you want to know your outside IP, you will need to add a rule to allow DNS service from this "
                   "computer to the Internet and from the Internet to this computer."),
        monitoring("The Fenlock Firewall rules settings is currently blocking the HTTP service."),
        formatText(monitoring("If you want to know your outside IP, you will need to add a rule to allow HTTP (Web) "
                              "service (port %d) from this computer to the Internet."),
                   port)};
    // Name service is asked about before the name is looked up, which would only wait for it.
    if (!mayPass(&form_, TAFirewallCheckDNSCommunication(records()) ? Passage::Open : Passage::DnsBlocked, refusal))
        return;
    // A name that gives no address is left for the query to fail on.
    if (const std::vector<quint32> addresses = lookUpAddresses(host);
        !addresses.empty() && !mayPass(&form_, firewallPassage(records(), addresses, port), refusal))
        return;
    // Disabled before the start, so that an outcome reported during `start` would still leave the
    // button enabled.
    form_.IBoutsideAddress_->setEnabled(false);
    outsideAddressQuery_.start(service, outsideAddressPath);
}

// Enables the button before looking at the outcome, so a failure also permits another try.
void FLNetworkMonitoringController::outsideAddressArrived(WebQuery::Outcome outcome, const QByteArray& body)
{
    form_.IBoutsideAddress_->setEnabled(true);
    switch (outcome) {
    // A body of "a\nb\n" is trimmed to "a\nb", whose last section is "b". The outer trim matters:
    // without it the final line feed would make the last section empty. At most 255 characters are
    // shown.
    case WebQuery::Outcome::Success: {
        // The service's answer ends with the address, on its last line.
        const QString answer = QString::fromLatin1(body).trimmed().section('\n', -1).trimmed().left(255);
        // A blank answer opens no window.
        if (!answer.isEmpty())
            PKBigTextWindow::displayText(answer, &form_);
        return;
    }
    case WebQuery::Outcome::TimedOut:
        return showError(monitoring("Outside IP error"), monitoring("Outside IP error Time Out"));
    case WebQuery::Outcome::NotFound:
        return showError(monitoring("Outside IP error"), monitoring("Outside IP error File Not Found"));
    case WebQuery::Outcome::NotStarted:
    case WebQuery::Outcome::Failed:
        return showError(monitoring("Outside IP error"), monitoring("Outside IP error Generic"));
    }
}

void FLNetworkMonitoringController::showError(const QString& title, const QString& message)
{
    showSheet(&form_, {.title = title, .message = message, .style = Alert::Informational});
}

void FLNetworkMonitoringController::modifyNetworkSettings()
{
    launchPreferencePane(true);
}

void FLNetworkMonitoringController::modifySharingSettings()
{
    launchPreferencePane(false);
}

} // namespace fenlock
