/*
 * Runs the whois tool for a domain and shows its answer, going on to the next enabled server while
 * the answer is that the domain is unknown. startWhois makes its checks first and only then
 * switches the form to busy and calls whoTask, which starts one process for one server.
 * finishedWhois takes the result and passes a good one to answerArrived, which shows it, starts
 * whoTask again or gives up. A query that got as far as whoTask ends in endQuery, which frees the
 * form, the process and the server list together.
 */
#include "monitoring/whois/FLWhoisMonitoringController.h"

#include "kit/controls/Links.h"
#include "kit/printing/PrintOperation.h"
#include "kit/prompts/Alert.h"
#include "model/address/ServiceHost.h"
#include "model/address/TFIPAddress.h"
#include "model/address/TFIPConversion.h"
#include "monitoring/whois/query/WhoisQuery.h"
#include "panes/FirewallPassage.h"
#include "platform/NameLookup.h"
#include "platform/SystemLog.h"

#include <QFileInfo>
#include <QPrinter>
#include <QScrollBar>
#include <QTextDocument>

namespace fenlock {
namespace {

constexpr char standardWhoisPath[] = "/usr/bin/whois";
/// The tool's port, unless the server's entry names one after its host ("whois.example.net:4343").
constexpr quint16 whoisPort = 43;
/// What the whois tool answers when it cannot find a server; Debian's tool says 2 and names the host.
constexpr int exitNoHost = 68;
constexpr int exitUnknownServer = 2;

QString monitoring(const char* key)
{
    return text(key, "Monitoring");
}

// A custom path wins if the file exists; otherwise the standard tool is taken, and an empty string
// means that there is neither. The constructor alone calls this, so a changed setting has no
// effect on a controller that already exists.
QString chooseWhoisTool(const UserDefaults& defaults)
{
    const QString custom = defaults.value("whois path").toString();
    if (!custom.isEmpty()) {
        if (QFileInfo::exists(custom))
            return custom;
        systemLog("Your custom whois tool was not found. Fenlock is going to use the standard whois.");
    }
    return QFileInfo::exists(standardWhoisPath) ? standardWhoisPath : QString();
}

} // namespace

FLWhoisMonitoringController::FLWhoisMonitoringController(PaneContext& context) : FLTabViewController(context)
{
    whoisPath_ = chooseWhoisTool(defaults());
    if (whoisPath_.isEmpty()) {
        // No query ever starts without a tool, so nothing resets this status, and the disabled
        // button also makes whois() return at once.
        whoisStatus_ = true;
        canBeShown_ = false;
        form_.IBdomainAddress_->setEnabled(false);
        form_.IBwhoisButton_->setEnabled(false);
    }
    connect(form_.IBwhoisButton_, &QPushButton::clicked, this, &FLWhoisMonitoringController::startWhois);
    // Return goes through the button, whose click() does nothing while it is disabled, so a second
    // query cannot start during the first.
    connect(form_.IBdomainAddress_, &QLineEdit::returnPressed, form_.IBwhoisButton_, &QPushButton::click);
    // The view would open any link; the answer comes from outside, so only the mail links that the pane made open.
    disconnect(form_.IBwhoisOutput_, &QTextBrowser::anchorClicked, nullptr, nullptr);
    connect(form_.IBwhoisOutput_, &QTextBrowser::anchorClicked, this, [](const QUrl& link) {
        if (link.scheme() == "mailto")
            openLink(link);
    });
}

FLWhoisMonitoringController::~FLWhoisMonitoringController()
{
    if (task_) {
        // Disconnected before the kill, or the end of the process would call finishedWhois on a
        // controller that is being destroyed.
        task_->disconnect(this);
        task_->kill();
        task_->waitForFinished();
    }
}

void FLWhoisMonitoringController::whois(const QString& host)
{
    // The button doubles as the sign that a query may start: it is disabled during a query and
    // when there is no tool.
    if (!form_.IBwhoisButton_->isEnabled())
        return;
    form_.IBdomainAddress_->setText(host);
    form_.IBwhoisButton_->click();
}

void FLWhoisMonitoringController::startWhois()
{
    if (context().interfaces.items().empty()) {
        beep();
        showSheet(monitoring("No interface whois"), monitoring("No interface available"));
        return;
    }
    domainName_ = form_.IBdomainAddress_->text();
    if (domainName_.isEmpty()) {
        beep();
        return;
    }
    if (!normalizeQuery())
        return;

    whoisServerIndex_ = 0;
    serverList_ = FLWhoisServerUtility::readWhoisServerList(defaults());
    if (serverList_.items.empty()) {
        beep();
        showPlainText(monitoring("There is no item in the whois server list.\nYou need to have at least one whois "
                                 "server to make a whois query."));
        return;
    }
    // From here on currentServer() is used, which needs an index inside the list, so an empty list
    // and one with all servers off have to be ruled out first.
    whoisServerIndex_ = enabledServerFrom(0);
    if (whoisServerIndex_ < 0) {
        beep();
        showPlainText(monitoring("All the whois servers are disabled.\nYou need to enable at least one server to "
                                 "launch a whois query."));
        return;
    }
    if (!firewallLetsThrough(currentServer().name))
        return;

    // All checks are behind us. A return further up leaves the button enabled and the status
    // untouched, so it needs no endQuery.
    form_.IBwhoisOutput_->clear();
    form_.IBwhoisButton_->setEnabled(false);
    form_.IBworkInProgress_->show();
    form_.IBprogressBar_->startAnimation();
    whoTask();
}

// Turns domainName_ into what the servers are asked. A host name stays as typed and a malformed
// address is refused. A valid address is replaced by the domain of its name, also in the field, or
// is asked for itself when no name is found.
bool FLWhoisMonitoringController::normalizeQuery()
{
    if (TFIPAddress::findIPType(domainName_) == AddressType::HostName)
        return true;
    if (!TFIPAddress::checkIPString(domainName_)) {
        refuse(&form_, text("The host address is incorrect.", "Antivandal"),
               text("Please check the host address.", "Antivandal"));
        return false;
    }
    const std::optional<QString> name = TFIPConversion::convertIP(domainName_);
    if (!name)
        return true;
    domainName_ = reduceToDomain(*name);
    form_.IBdomainAddress_->setText(domainName_);
    return true;
}

bool FLWhoisMonitoringController::firewallLetsThrough(const QString& entry)
{
    const auto [server, port] = serviceHost(entry, whoisPort);
    const bool dotted = TFIPAddress::findIPType(server) == AddressType::Dotted && TFIPAddress::checkIPString(server);
    return mayPass(
        &form_,
        firewallPassage(records(),
                        dotted ? std::vector{TFIPAddress(server).unsignedLongValue()} : lookUpAddresses(server), port),
        {monitoring("If you want to perform a whois request, you will need to add a rule to allow DNS service from "
                    "this computer to the Internet and from the Internet to this computer."),
         monitoring("The Fenlock Firewall rules settings is currently blocking the Whois service."),
         formatText(monitoring("If you want to perform a whois request, you will need to add a rule to allow Whois "
                               "service (TCP Port %d) from this computer to the Internet."),
                    port)});
}

void FLWhoisMonitoringController::whoTask()
{
    whoisStatus_ = true;
    output_.clear();
    task_ = std::make_unique<QProcess>();
    // Both pipes are drained as the tool writes, so that a long answer never stops it.
    connect(task_.get(), &QProcess::readyReadStandardOutput, this,
            [this] { output_ += task_->readAllStandardOutput(); });
    connect(task_.get(), &QProcess::readyReadStandardError, this, [this] { task_->readAllStandardError(); });
    connect(task_.get(), &QProcess::finished, this, &FLWhoisMonitoringController::finishedWhois);
    connect(task_.get(), &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        // A process that fails to start never emits finished, so its end is reported by hand. A
        // crash emits both signals and is left to finished, or it would be handled twice.
        if (error == QProcess::FailedToStart)
            finishedWhois(-1, QProcess::CrashExit);
    });
    task_->start(whoisPath_, whoisArguments(currentServer().name, domainName_), QIODevice::ReadOnly);
}

void FLWhoisMonitoringController::finishedWhois(int exitCode, QProcess::ExitStatus exitStatus)
{
    if (!task_)
        return;
    // Takes what the pipe still holds, so that the end of the answer is not lost.
    output_ += task_->readAllStandardOutput();
    const bool noHost =
        exitStatus == QProcess::NormalExit &&
        (exitCode == exitNoHost ||
         (exitCode == exitUnknownServer && lookUpAddresses(serviceHost(currentServer().name, whoisPort).host).empty()));
    if (exitStatus == QProcess::NormalExit && exitCode == 0) {
        answerArrived();
        return;
    }
    // The name is copied because endQuery empties the server list, and currentServer() must not be
    // called after that.
    const QString server = currentServer().name;
    endQuery();
    if (noHost)
        showSheet(formatText(monitoring("Whois EX_NOHOST title"), server), monitoring("Whois EX_NOHOST description"));
    else
        showSheet(monitoring("The whois process has been stopped."),
                  monitoring("An error occured. The whois process can't get the information you need."));
}

void FLWhoisMonitoringController::answerArrived()
{
    const QString answer = decodeToolOutput(output_);
    if (!isUnknownDomainAnswer(answer)) {
        // Shown before endQuery, since the marking rules are found by the name of the current
        // server.
        showAnswer(answer);
        endQuery();
        return;
    }
    // The search goes on behind the current server and does not wrap around. With three servers
    // and the second off, index 0 is followed by 2, and then by -1, which ends the query.
    whoisServerIndex_ = enabledServerFrom(whoisServerIndex_ + 1);
    if (whoisServerIndex_ >= 0) {
        // The old process is let go first. This runs inside its finished signal, and assigning a
        // new one to task_ would delete it on the spot.
        releaseTask();
        whoTask();
        return;
    }
    showPlainText(monitoring("No information was found for this domain."));
    endQuery();
}

void FLWhoisMonitoringController::showAnswer(const QString& answer)
{
    const auto rules = formatDictionary_.constFind(currentServer().name);
    form_.IBwhoisOutput_->setHtml(
        formatWhoisAnswer(answer, rules != formatDictionary_.cend() ? *rules : std::vector<WhoisMarkingRule>{}));
    // A successful find selects the match. The view scrolls to it, and the selection is then
    // cleared so that the word does not stay highlighted.
    if (form_.IBwhoisOutput_->find("Registrant:", QTextDocument::FindCaseSensitively)) {
        form_.IBwhoisOutput_->ensureCursorVisible();
        QTextCursor cursor = form_.IBwhoisOutput_->textCursor();
        cursor.clearSelection();
        form_.IBwhoisOutput_->setTextCursor(cursor);
    }
}

void FLWhoisMonitoringController::showPlainText(const QString& message)
{
    form_.IBwhoisOutput_->setPlainText(message);
}

void FLWhoisMonitoringController::showSheet(const QString& title, const QString& message)
{
    // The namespace is needed because the member of the same name hides the free function.
    fenlock::showSheet(&form_, {.title = title, .message = message, .style = Alert::Informational});
}

void FLWhoisMonitoringController::endQuery()
{
    form_.IBwhoisButton_->setEnabled(true);
    form_.IBworkInProgress_->hide();
    form_.IBprogressBar_->stopAnimation();
    releaseTask();
    serverList_ = {};
    whoisStatus_ = false;
}

void FLWhoisMonitoringController::releaseTask()
{
    if (!task_)
        return;
    task_->disconnect(this);
    // Deletion waits for the event loop, as the callers are usually reached from a signal of this
    // very process.
    task_.release()->deleteLater();
}

int FLWhoisMonitoringController::enabledServerFrom(int index) const
{
    for (; index < int(serverList_.items.size()); ++index) {
        if (serverList_.items[size_t(index)].enabled())
            return index;
    }
    return -1;
}

void FLWhoisMonitoringController::print()
{
    // The lambda owns a copy of the document, so a new answer in the view does not change what is
    // printed.
    std::shared_ptr<QTextDocument> answer(form_.IBwhoisOutput_->document()->clone());
    runPrintOperation(&form_, text("Whois", "Monitoring"), [answer](QPrinter& printer) {
        answer->print(&printer);
        return true;
    });
}

} // namespace fenlock
