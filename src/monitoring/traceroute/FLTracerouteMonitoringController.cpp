/*
 * Runs the traceroute tool as a child process and fills a table with hops while its output grows.
 * run() serves one button both ways: with a task it asks the tool to stop, without one it checks
 * the target, looks up a host name if need be, and goes on to startRun(). Each piece of output is
 * added to output_, which readInfo() parses again as a whole. A normal end and a failed start both
 * lead to finishedTraceroute(), which drops the task and restores the form. A task_ that is not
 * null marks a run; errTraceroute_ and stopRequested_ decide whether its end is reported as an
 * error.
 */
#include "monitoring/traceroute/FLTracerouteMonitoringController.h"

#include "kit/forms/FormattedField.h"
#include "kit/prompts/Alert.h"
#include "model/address/TFIPAddress.h"
#include "monitoring/traceroute/FLTracerouteCell.h"
#include "monitoring/traceroute/FLTraceroutePrintView.h"
#include "monitoring/whois/query/WhoisAnswer.h"
#include "monitoring/whois/query/WhoisQuery.h"
#include "panes/FirewallPassage.h"
#include "platform/NameLookup.h"
#include "platform/SystemLog.h"

#include <QApplication>
#include <QClipboard>
#include <QFileInfo>
#include <QMimeData>
#include <QShortcut>

namespace fenlock {
namespace {

constexpr char standardTraceroutePath[] = "/usr/sbin/traceroute";
/// The bar shows the lines received against this.
constexpr int expectedLines = 30;

QString monitoring(const char* key)
{
    return text(key, "Monitoring");
}

// A custom path wins if it exists; a missing one is only logged. An empty result tells the
// constructor that there is no tool to run.
QString chooseTracerouteTool(const UserDefaults& defaults)
{
    const QString custom = defaults.value("traceroute path").toString();
    if (!custom.isEmpty()) {
        if (QFileInfo::exists(custom))
            return custom;
        systemLog("Your custom traceroute tool was not found. Fenlock is going to use the standard traceroute.");
    }
    return QFileInfo::exists(standardTraceroutePath) ? standardTraceroutePath : QString();
}

} // namespace

FLTracerouteMonitoringController::FLTracerouteMonitoringController(PaneContext& context)
    : FLTabViewController(context),
      model_([this] { return !locked(); }),
      mapRouteControler_(context.defaults, context.interfaces)
{
    setFormatter(form_.IBtextField_, TFIPFormatter());
    form_.IBarray_->setTableModel(&model_);
    form_.IBarray_->setItemDelegateForColumn(model_.columnWithIdentifier("success"),
                                             new FLTracerouteCell(form_.IBarray_));
    form_.IBarray_->setNumberOfSelectedRowForContextualMenu(1);
    buildMenu();

    traceroutePath_ = chooseTracerouteTool(defaults());
    if (traceroutePath_.isEmpty()) {
        // The status is the one a run sets, and only finishedTraceroute() clears it. With the
        // button disabled no run begins, so it stays set; where() changes nothing here, since
        // click() does nothing on a disabled button.
        tracerouteStatus_ = true;
        canBeShown_ = false;
        form_.IBGoButton_->setEnabled(false);
        form_.IBtextField_->setEnabled(false);
    }
    connect(form_.IBGoButton_, &QPushButton::clicked, this, &FLTracerouteMonitoringController::run);
    connect(form_.IBmapButton_, &QPushButton::clicked, this, &FLTracerouteMonitoringController::showOnMap);
    // Return is the trace button's key equivalent while it is the default button, that is while no trace runs: from
    // anywhere in the pane, as a window's default button takes it.
    auto* traceKey = new QShortcut(&form_);
    traceKey->setKeys({QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)});
    traceKey->setContext(Qt::WidgetWithChildrenShortcut);
    connect(traceKey, &QShortcut::activated, this, [this] {
        // startRun() takes the default away and finishedTraceroute() gives it back, so Return can
        // start a trace but not stop one.
        if (form_.IBGoButton_->isDefault() && form_.IBGoButton_->isEnabled())
            form_.IBGoButton_->click();
    });
}

FLTracerouteMonitoringController::~FLTracerouteMonitoringController()
{
    if (task_) {
        // Disconnected first, so that the end of the killed tool cannot call finishedTraceroute()
        // on an object that is being destroyed.
        task_->disconnect(this);
        task_->kill();
        task_->waitForFinished();
    }
}

void FLTracerouteMonitoringController::buildMenu()
{
    QMenu* menu = form_.IBarray_->newMenu();
    const auto oneRow = [this] { return form_.IBarray_->numberOfSelectedRows() == 1; };
    addCommand(
        menu, text("Copy"), [this] { copy(); }, [this] { return form_.IBarray_->numberOfSelectedRows() > 0; });
    menu->addSeparator();
    Command* whois = addCommand(
        menu, monitoring("Find Domain Info"), [this] { findDomainInfo(); },
        [this, oneRow] {
            const std::optional<TracerouteHop> hop = selectedHop();
            return !navigator().whoisStatus() && oneRow() && hop && hop->hasName();
        });
    whois->setTitleSource(
        [this] { return monitoring(navigator().whoisStatus() ? "Find Domain Info (running)" : "Find Domain Info"); });
    // Shared by both list commands: a hop that never answered has no address to add.
    const auto canAdd = [this, oneRow] {
        const std::optional<TracerouteHop> hop = selectedHop();
        return !locked() && oneRow() && hop && hop->ipAddress;
    };
    addCommand(
        menu, monitoring("Add to Stop List"), [this] { addToList(true); }, canAdd);
    addCommand(
        menu, monitoring("Add to Trusted Group"), [this] { addToList(false); }, canAdd);
}

void FLTracerouteMonitoringController::where(const QString& host)
{
    form_.IBtextField_->setText(host);
    // Goes by way of the button, so the checks in run() apply as they do for a typed target.
    form_.IBGoButton_->click();
}

void FLTracerouteMonitoringController::run()
{
    errTraceroute_ = false;
    // A click during a run means Stop. The request is noted before the tool is asked to end, so
    // that finishedTraceroute() does not take the resulting exit for an error. The form changes
    // only when the tool has really gone.
    if (task_) {
        stopRequested_ = true;
        terminate();
        return;
    }
    if (context().interfaces.items().empty()) {
        beep();
        showSheet(monitoring("No interface traceroute"), monitoring("No interface available"));
        return;
    }
    const QString target = form_.IBtextField_->text();
    if (target.isEmpty()) {
        beep();
        return;
    }
    // A name has no number to check yet. resolveHost() takes over and starts the run itself once
    // there is one address.
    if (TFIPAddress::findIPType(target) == AddressType::HostName) {
        resolveHost(target);
        return;
    }
    if (!TFIPAddress::checkIPString(target)) {
        beep();
        showSheet(monitoring("The network address is incorrect."), monitoring("Please check the network address."));
        return;
    }
    if (FLStopListIsIPv4AddressBlockeByStopList(*records().gStopList, TFIPAddress(target).unsignedLongValue())) {
        beep();
        showSheet(monitoring("This IP address can't be traced."),
                  monitoring("This IP address is in the Stop List. If you want to trace this IP address, you will "
                             "have to disable or remove this IP from the Stop List."));
        return;
    }
    startRun(target);
}

void FLTracerouteMonitoringController::resolveHost(const QString& name)
{
    const QString noAddress = monitoring("No address associated to host.");
    const QString checkName = monitoring("Check that the host name you entered is correct.");
    const QStringList found = lookUpAddressTexts(name);
    if (found.isEmpty()) {
        // An empty answer may come from the firewall's own rules, so mayPass() is asked first. If
        // it returns false, the text about a wrong name is not shown.
        if (mayPass(&form_, firewallPassage(records(), {}),
                    {monitoring("If you want to perform a traceroute request on a host name, you will need to add a "
                                "rule to allow DNS service from this computer to the Internet and from the Internet "
                                "to this computer.")})) {
            beep();
            showSheet(noAddress, checkName);
        }
        return;
    }
    QStringList addresses = found;
    // Only IPv6 texts contain a colon. If a name gives one address of each kind, one is left, the
    // log notes the loss, and the trace starts without a question.
    addresses.removeIf([](const QString& address) { return address.contains(':'); });
    if (addresses.size() < found.size())
        systemLog("The IPv6 addresses are not supported yet.");
    if (addresses.isEmpty()) {
        beep();
        showSheet(noAddress, checkName);
        return;
    }
    if (addresses.size() == 1) {
        form_.IBtextField_->setText(addresses.front());
        startRun(addresses.front());
        return;
    }
    multipleIPController_.showMultipleIPEditorForDomainName(name, addresses, &form_,
                                                            [this](std::optional<QString> chosen) {
                                                                // The choice comes later, and another trace may have
                                                                // begun in the meantime; starting over it would
                                                                // destroy a running process. None means that no
                                                                // address was chosen.
                                                                if (!chosen || task_)
                                                                    return;
                                                                form_.IBtextField_->setText(*chosen);
                                                                startRun(*chosen);
                                                            });
}

// Must not be called while task_ is set, since the assignment below would destroy a running tool.
// run() and the address chooser both check this first.
void FLTracerouteMonitoringController::startRun(const QString& address)
{
    tracerouteStatus_ = true;
    stopRequested_ = false;
    // readInfo() parses output_ from its beginning, so text left from an earlier run would show up
    // as hops of this one.
    output_.clear();
    model_.hops.clear();
    model_.reloadData();

    task_ = std::make_unique<QProcess>();
    // Standard error is drained and dropped, so that the tool never waits on it.
    connect(task_.get(), &QProcess::readyReadStandardError, this, [this] { task_->readAllStandardError(); });
    connect(task_.get(), &QProcess::readyReadStandardOutput, this, [this] {
        output_ += task_->readAllStandardOutput();
        readInfo();
    });
    connect(task_.get(), &QProcess::finished, this, &FLTracerouteMonitoringController::finishedTraceroute);
    connect(task_.get(), &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        // A tool that fails to start emits no finished signal, so the end is brought about by
        // hand. A crash does emit it and needs nothing here.
        if (error == QProcess::FailedToStart) {
            errTraceroute_ = true;
            finishedTraceroute(-1, QProcess::CrashExit);
        }
    });
    // A default that is no number arrives as 0.
    const QStringList arguments = tracerouteArguments(address, defaults().value("Traceroute Probe Time-out").toInt(),
                                                      defaults().value("Traceroute TTL").toInt());

    form_.IBGoButton_->setText(monitoring("Stop"));
    form_.IBGoButton_->setDefault(false);
    form_.IBmapButton_->setEnabled(false);
    form_.IBprogressBar_->setValue(1);
    form_.IBworkInProgress_->show();
    // Comes last, because a failed start can be signalled from within start().
    // finishedTraceroute() would then have restored the form already, and changes made after it
    // would leave the form looking busy.
    task_->start(traceroutePath_, arguments, QIODevice::ReadOnly);
}

void FLTracerouteMonitoringController::readInfo()
{
    // The whole output is decoded and parsed each time, since a piece may end in the middle of a
    // line or of a character. The hops are replaced, not added to.
    const TracerouteOutput parsed = parseTracerouteOutput(decodeToolOutput(output_));
    if (form_.IBprogressBar_->value() != parsed.lines)
        form_.IBprogressBar_->setValue(std::min(parsed.lines, expectedLines));
    // Replacing the list means that rows and hops held from before may no longer match;
    // selectedHop() therefore checks its row and returns a copy.
    model_.hops = parsed.hops;
    model_.reloadData();
    // The flag is set before the tool is stopped, so further output with the same failure does not
    // stop it again.
    if (parsed.failed && !errTraceroute_) {
        errTraceroute_ = true;
        terminate();
    }
}

void FLTracerouteMonitoringController::terminate()
{
    // This only asks the tool to end and does not wait. task_ stays set until the finished signal
    // arrives.
    if (task_ && task_->state() != QProcess::NotRunning)
        task_->terminate();
}

void FLTracerouteMonitoringController::finishedTraceroute(int exitCode, QProcess::ExitStatus exitStatus)
{
    // The first call lets go of the task, so a second one for the same run does nothing.
    if (!task_)
        return;
    // The last output may not have been read yet. It must be parsed before `failed` is worked out,
    // since readInfo() can set errTraceroute_.
    output_ += task_->readAllStandardOutput();
    readInfo();
    // After a Stop the exit status does not count, even if the tool was ended by a signal. Without
    // one, exit code 1 is a failure. A failure found in the output counts in both cases.
    const bool failed = errTraceroute_ || (!stopRequested_ && (exitStatus != QProcess::NormalExit || exitCode != 0));
    task_->disconnect(this);
    // The task is deleted later because this runs from one of its own signals. Released now, it
    // leaves task_ null, so the next click starts a trace.
    task_.release()->deleteLater();
    output_.clear();

    form_.IBworkInProgress_->hide();
    tracerouteStatus_ = false;
    form_.IBGoButton_->setText(monitoring("Trace"));
    form_.IBGoButton_->setDefault(true);
    // A stopped or failed trace keeps the hops it found, and they can still be shown on the map.
    form_.IBmapButton_->setEnabled(!model_.hops.empty());
    if (failed) {
        beep();
        showSheet(monitoring("An error occurred while tracing"),
                  monitoring("The IP address you entered may be the reason why the traceroute failed."));
    }
}

void FLTracerouteMonitoringController::showSheet(const QString& title, const QString& message)
{
    // The namespace is needed: the member of the same name hides the free function.
    fenlock::showSheet(&form_, {.title = title, .message = message, .style = Alert::Informational});
}

bool FLTracerouteMonitoringController::validateMenuAction(StandardAction action) const
{
    switch (action) {
    case StandardAction::Copy:
        return form_.IBarray_->numberOfSelectedRows() > 0;
    case StandardAction::SelectAll:
        return !model_.hops.empty();
    case StandardAction::Print:
        return true;
    }
    return true;
}

void FLTracerouteMonitoringController::copy()
{
    QList<int> rows = form_.IBarray_->selectedRows();
    // Sorted so that the copied lines follow the route, whatever order the selection is given in.
    std::ranges::sort(rows);
    // The clipboard takes ownership of the data, hence the release().
    QApplication::clipboard()->setMimeData(tabularText(model_.textOfRows(rows)).release());
}

void FLTracerouteMonitoringController::selectAll()
{
    form_.IBarray_->selectAll();
}

void FLTracerouteMonitoringController::print()
{
    const FLTraceroutePrintView printView(form_.IBarray_->header()->tableColumns(), model_.hops);
    printView.runOperation(&form_, monitoring("Traceroute"));
}

std::optional<TracerouteHop> FLTracerouteMonitoringController::selectedHop() const
{
    const std::optional<int> row = form_.IBarray_->selectedRow();
    // A row may be selected that the newest parse no longer has.
    if (!row || *row >= int(model_.hops.size()))
        return std::nullopt;
    return model_.hops[size_t(*row)];
}

void FLTracerouteMonitoringController::findDomainInfo()
{
    const std::optional<TracerouteHop> hop = selectedHop();
    // The look-up is asked for the domain that the host name is reduced to, not for the whole
    // name.
    if (hop && hop->hostName)
        navigator().whiz(reduceToDomain(*hop->hostName));
}

void FLTracerouteMonitoringController::showOnMap()
{
    // The route goes to the map only when the trace has ended, so that the list is complete.
    if (!task_ && !model_.hops.empty())
        mapRouteControler_.showMapRouteSheetForWindow(form_.IBarray_, model_.hops);
}

void FLTracerouteMonitoringController::addToList(bool stopList)
{
    const std::optional<TracerouteHop> hop = selectedHop();
    // Checked again here, since the address is read without a further test below.
    if (!hop || !hop->ipAddress)
        return;
    const quint32 address = TFIPAddress(*hop->ipAddress).unsignedLongValue();
    if (stopList)
        navigator().addStopList(address, 0, form_.window());
    else
        navigator().addFriendList(address, 0, form_.window());
}

} // namespace fenlock
