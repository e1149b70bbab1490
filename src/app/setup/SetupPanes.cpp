/*
 * Builds the forms of the setup assistant's panes and carries their answers into the cached
 * records; nothing is sent from here. A pane's processWithEngine reads its form and writes
 * settings or the traffic threshold, while nextPaneName names the pane to jump to when an answer
 * makes the ones between needless, and is empty otherwise. Some panes refine what an earlier one
 * wrote: the computer pane sets defaults that the server pane then changes, so they must be
 * processed in that order.
 */
#include "app/setup/SetupPanes.h"

#include "kit/forms/FormattedField.h"

namespace fenlock {
namespace {

constexpr quint64 megabyte = 1024 * 1024;
// The product is computed in 64 bits because `megabyte` already is a quint64.
constexpr quint64 gigabyte = 1024 * megabyte;
// Offered when the record holds no threshold yet, that is, 0.
constexpr quint64 proposedMegabytes = 200;
constexpr int largestThreshold = 999;
constexpr int longestMailText = 127;
/// The SYN sensitivities, from 1 to 10, that suit a computer that serves and one that does not.
constexpr quint16 serverSensitivity = 6;
constexpr quint16 clientSensitivity = 9;
/// The direction of the traffic alert: incoming.
constexpr quint8 incoming = 1;

// Looks a text up in the table that the assistant's description names as well.
QString words(const char* key)
{
    return text(key, "SUALocalizable");
}

} // namespace

// The units here are 0 for megabytes and 1 for gigabytes. They are not those of ThresholdDisplay
// in the preferences, where 0 is kilobytes, so the two must not be mixed.
CableThreshold cableThresholdDisplay(quint64 threshold)
{
    if (threshold == 0)
        return {proposedMegabytes, 0};
    // Rounds down to whole gigabytes: 1,610,612,736 bytes, one and a half, show as 1 with unit 1.
    if (threshold >= gigabyte)
        return {threshold / gigabyte, 1};
    // Less than a megabyte would divide to 0 and look like no threshold, so it is lifted to 1:
    // 500,000 bytes show as 1 MB.
    return {qMax<quint64>(threshold / megabyte, 1), 0};
}

// The radio group is made in the initializer list because its choices are known only to the
// constructor's caller.
ChoiceForm::ChoiceForm(const QString& question, const std::vector<RadioGroup::Choice>& choices, const QString& note)
    : IBmatrix_(adopt(this, "IBmatrix_", new RadioGroup(choices)))
{
    IBquestion_->setText(question);
    IBquestion_->setWordWrap(true);
    // The question is a separate label, so the group gets it as its accessible name too.
    accessible(IBmatrix_, question);
    std::vector<LayoutItem> items{IBquestion_, IBmatrix_};
    if (!note.isEmpty())
        items.push_back(Note{note});
    // The stretch comes last and takes the spare height, which keeps question and choices at the
    // top.
    items.push_back(Stretch{});
    Column(items).attachTo(this, CardMargins);
}

MessageForm::MessageForm(const QStringList& paragraphs)
{
    std::vector<LayoutItem> items;
    for (const QString& paragraph : paragraphs)
        items.push_back(Paragraph{paragraph});
    items.push_back(Stretch{});
    Column(items).attachTo(this, CardMargins);
}

SUAStartPaneController::SUAStartPaneController(RecordCache& records)
    : SetupPane(records,
                QStringList{words("Fenlock Q3 guards this computer: a firewall decides what may pass between it and "
                                  "the network, and Fenlock watches for attacks."),
                            words("A few questions about how you use this computer set it up to suit you. Nothing "
                                  "changes until you click Finish, and you can change every answer later."),
                            words("Click Next to begin.")})
{
}

SUAComputerInformationController::SUAComputerInformationController(RecordCache& records)
    : SetupPane(
          records, words("How do you use this computer on the network?"),
          std::vector<RadioGroup::Choice>{
              {words("I only use the network: I browse, read mail and download."), ClientOnly},
              {words("I also share files or a printer with the computers of my local network."), ClientAndLocalServer},
              {words("It is a server: other computers connect to its services."), ServerOnly}},
          words("This chooses the firewall's rules. Only what you use can pass."))
{
}

QString SUAComputerInformationController::nextPaneName() const
{
    // A computer that only uses the network offers no services, so the question of who may reach
    // them is passed over.
    return form_.IBmatrix_->selectedTag() == ClientOnly ? "Connection" : QString();
}

void SUAComputerInformationController::processWithEngine()
{
    FLSettings& settings = *records_.gSettings;
    // The server's value is the default for both choices that offer something, and only ClientOnly
    // replaces it: 6 for sharing or serving, 9 for a plain client.
    settings.synSensitivity = serverSensitivity;
    // Cleared for every choice, because the server pane that may set it is passed over for
    // ClientOnly; otherwise an earlier setting would survive. Run after the server pane, this line
    // would undo that pane's answer.
    settings.options.set(SettingsOption::Detection5, false);
    // There is no default case: a tag other than these three leaves the firewall mode as it was.
    switch (form_.IBmatrix_->selectedTag()) {
    case ClientOnly:
        settings.firewallMode = FirewallMode::ClientOnly;
        settings.synSensitivity = clientSensitivity;
        break;
    case ClientAndLocalServer:
        settings.firewallMode = FirewallMode::ClientLocalServer;
        break;
    case ServerOnly:
        settings.firewallMode = FirewallMode::ServerOnly;
        break;
    }
}

SUAComputerServerController::SUAComputerServerController(RecordCache& records)
    : SetupPane(records, words("Which computers use the services of this computer?"),
                std::vector<RadioGroup::Choice>{{words("Computers anywhere on the Internet"), Internet},
                                                {words("Only the computers of my local network"), LocalNetwork}},
                words("A server that the whole Internet can reach is watched more closely for attacks."))
{
}

void SUAComputerServerController::processWithEngine()
{
    // Writes both ways: choosing the local network clears the option, so going back and changing
    // the answer leaves nothing behind.
    records_.gSettings->options.set(SettingsOption::Detection5, form_.IBmatrix_->selectedTag() == Internet);
}

SUAConnectionTypeController::SUAConnectionTypeController(RecordCache& records)
    : SetupPane(
          records, words("How is this computer connected to the Internet?"),
          std::vector<RadioGroup::Choice>{{words("By cable, DSL or fibre, always on"), Cable},
                                          {words("By a modem that dials in"), Modem},
                                          {words("Through another computer or a router of my network"), LocalNetwork}})
{
}

QString SUAConnectionTypeController::nextPaneName() const
{
    // Only the always-on connection leads on to the pane with the monthly amount; the other two
    // answers jump over it to the alerts.
    return form_.IBmatrix_->selectedTag() == Cable ? QString() : "Alert Notification";
}

std::vector<TaggedItem> CableForm::units()
{
    // The tags match the unit in CableThreshold, and processWithEngine takes tag 1 for gigabytes
    // and anything else for megabytes.
    return {{words("MB"), 0}, {words("GB"), 1}};
}

CableForm::CableForm()
{
    IBthresholdValue_->setFixedWidth(64);
    accessible(IBthresholdValue_, words("Threshold"));
    accessible(IBthresholdUnit_, words("Unit of the threshold"));
    setFormatter(IBthresholdValue_, TFUnsignedShortFormatter(0, largestThreshold));
    Column{
        Paragraph{words("Many providers of an always-on connection limit how much may be received each month.")},
        Row{IBnotify_, IBthresholdValue_, IBthresholdUnit_, Stretch{}},
        Note{words("Fenlock then tells you when the traffic that comes in passes this amount, counted since the "
                   "traffic counters were last reset.")},
        Stretch{},
    }
        .attachTo(this, CardMargins);
}

// The form starts from the cached record, so a threshold set earlier is offered again. A record
// with 0 shows 200 MB, which is stored only if the box is checked when the answers are processed.
SUACableConnectionController::SUACableConnectionController(RecordCache& records) : SetupPane(records)
{
    const CableThreshold shown = cableThresholdDisplay(records.gTrafficThresholdStruct->threshold);
    form_.IBthresholdValue_->setText(QString::number(shown.value));
    form_.IBthresholdUnit_->selectItemWithTag(shown.unit);
    form_.IBnotify_->setChecked(records.gTrafficThresholdStruct->warning.has(FLTrafficThresholdStruct::Flag::Warn));
}

void SUACableConnectionController::processWithEngine()
{
    FLTrafficThresholdStruct& threshold = *records_.gTrafficThresholdStruct;
    // Without the notice only the flag changes; amount and direction in the record stay for a
    // later use. The `return` passes on a call without a value, which C++ allows in a void
    // function.
    if (!form_.IBnotify_->isChecked())
        return threshold.warning.set(FLTrafficThresholdStruct::Flag::Warn, false);
    // 5 with GB gives 5 × 1,073,741,824 = 5,368,709,120 bytes. The multipliers are 64 bits wide,
    // so even 999 GB fit.
    threshold.threshold = form_.IBthresholdValue_->text().toULongLong() *
                          (form_.IBthresholdUnit_->selectedTag() == 1 ? gigabyte : megabyte);
    // The pane asks about what is received, so the direction is set to incoming whatever the
    // record held before.
    threshold.direction = incoming;
    threshold.warning.set(FLTrafficThresholdStruct::Flag::Warn);
}

std::vector<RadioGroup::Choice> AlertNotificationForm::choices()
{
    return {{words("Block the attacker for a while, without an alert"), SUAAlertNotificationController::Quiet},
            {words("Show me an alert at once"), SUAAlertNotificationController::Dialog}};
}

AlertNotificationForm::AlertNotificationForm()
{
    Column{
        Paragraph{words("When someone attacks this computer, what should Fenlock do?")},
        accessible(IBmatrix_, words("When someone attacks this computer")),
        Indent{IBemail_},
        Stretch{},
    }
        .attachTo(this, CardMargins);
    // The alert is the preselected answer, whatever the settings hold: this form does not read the
    // records.
    IBmatrix_->selectCellWithTag(SUAAlertNotificationController::Dialog);
}

SUAAlertNotificationController::SUAAlertNotificationController(RecordCache& records) : SetupPane(records) {}

QString SUAAlertNotificationController::nextPaneName() const
{
    // Without mail alerts there is no address to ask for, so the assistant goes straight to its
    // last pane.
    return form_.IBemail_->isChecked() ? QString() : "Conclusion";
}

void SUAAlertNotificationController::processWithEngine()
{
    Bits<SettingsOption>& options = records_.gSettings->options;
    // Any tag but Quiet turns the dialog on. The mail option is independent of it, so a quiet
    // block can still be reported by mail.
    options.set(SettingsOption::AlertDialog, form_.IBmatrix_->selectedTag() != Quiet);
    options.set(SettingsOption::AlertMail, form_.IBemail_->isChecked());
}

MailForm::MailForm()
{
    // A placeholder is only a hint: text() stays empty until something is typed, so the examples
    // never reach the settings.
    IBmailAddress_->setPlaceholderText(words("name@example.com"));
    IBsmtpServer_->setPlaceholderText(words("smtp.example.com"));
    setFormatter(IBmailAddress_, TFLimitedStringFormatter(longestMailText));
    setFormatter(IBsmtpServer_, TFLimitedStringFormatter(longestMailText));
    Column{
        Paragraph{words("Where should the alerts go, and which server sends them?")},
        Form{Field{words("Your e-mail address:"), IBmailAddress_},
             Field{words("Outgoing mail server:"), IBsmtpServer_}},
        Note{words("The alerts come from this address too. Your provider tells you the name of its outgoing (SMTP) "
                   "server.")},
        Stretch{},
    }
        .attachTo(this, CardMargins);
}

SUAMailInfoController::SUAMailInfoController(RecordCache& records) : SetupPane(records) {}

void SUAMailInfoController::processWithEngine()
{
    FLSettings& settings = *records_.gSettings;
    // One answer fills both fields: the alerts go out from the address that receives them, as the
    // pane's note tells the user.
    settings.mailSender = form_.IBmailAddress_->text();
    settings.mailRecipients = form_.IBmailAddress_->text();
    settings.smtpServer = form_.IBsmtpServer_->text();
}

SUAStopPaneController::SUAStopPaneController(RecordCache& records)
    : SetupPane(records, QStringList{words("Fenlock Q3 is ready to guard this computer."),
                                     words("Click Finish to put your answers in force. The Overview then shows what "
                                           "is on; each of its lines leads to the settings that it names."),
                                     words("Every answer can be changed later, in the pane of its setting.")})
{
}

} // namespace fenlock
