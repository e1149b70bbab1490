/*
 * Pairs plain form widgets with the controllers that drive them. SetupPane holds its form by value
 * and the record cache by reference, so controllers given the same cache share it while each keeps
 * its own widgets. The two message panes override nothing. The others declare a route through
 * nextPaneName, a write through processWithEngine, or both.
 */
#pragma once

// The panes of the setup assistant. Each writes its answer into the cached records when the assistant is finished,
// and only when it lies on the user's way to the end.

#include "kit/forms/Layout.h"
#include "kit/forms/PopUpButton.h"
#include "kit/forms/RadioGroup.h"
#include "model/daemon/RecordCache.h"
#include "panes/assistant/AKPaneController.h"

#include <QCheckBox>
#include <QLineEdit>

namespace fenlock {

/// The cable pane's units: 0 megabytes, 1 gigabytes.
struct CableThreshold {
    quint64 value = 0;
    int unit = 0;

    // Compares number and unit as they are shown, so a value in megabytes never equals one in
    // gigabytes, even for the same amount.
    bool operator==(const CableThreshold&) const = default;
};

/// What the cable pane proposes: 200 megabytes without a threshold, else the threshold in the unit that shows it
/// best, 1 megabyte at least.
CableThreshold cableThresholdDisplay(quint64 threshold);

/// A pane with its form.
template <class Form>
class SetupPane : public AKPaneController {
public:
    // What follows the cache reaches the form's constructor as lvalues: a temporary is bound or
    // copied there, not moved from.
    explicit SetupPane(RecordCache& records, auto&&... formArguments) : records_(records), form_(formArguments...) {}

    QWidget& relativeRootView() override { return form_; }
    Form& form() { return form_; }

protected:
    // Not owned: the cache must outlive the pane.
    RecordCache& records_;
    // A member, not a heap object: the pane must be destroyed before any widget that has become
    // the form's parent, since Qt deletes the children of a widget that goes.
    Form form_;
};

struct ChoiceForm : QWidget {
    FL_WIDGET(QLabel, IBquestion_);
    // Made in the constructor, since the choices come from the caller; AlertNotificationForm has
    // fixed ones and can build its group in place.
    RadioGroup* const IBmatrix_;

    ChoiceForm(const QString& question, const std::vector<RadioGroup::Choice>& choices, const QString& note = {});
};

struct MessageForm : QWidget {
    explicit MessageForm(const QStringList& paragraphs);
};

class SUAStartPaneController : public SetupPane<MessageForm> {
public:
    explicit SUAStartPaneController(RecordCache& records);
};

class SUAComputerInformationController : public SetupPane<ChoiceForm> {
public:
    enum Use { ClientOnly, ClientAndLocalServer, ServerOnly };

    explicit SUAComputerInformationController(RecordCache& records);
    QString nextPaneName() const override;
    void processWithEngine() override;
};

class SUAComputerServerController : public SetupPane<ChoiceForm> {
public:
    enum Reach { Internet, LocalNetwork };

    explicit SUAComputerServerController(RecordCache& records);
    void processWithEngine() override;
};

// Only the route is overridden here; this class adds no write of its own.
class SUAConnectionTypeController : public SetupPane<ChoiceForm> {
public:
    enum Connection { Modem, Cable, LocalNetwork };

    explicit SUAConnectionTypeController(RecordCache& records);
    QString nextPaneName() const override;
};

struct CableForm : QWidget {
    FL_WIDGET(QCheckBox, IBnotify_, text("Warn me when the traffic passes", "SUALocalizable"));
    FL_WIDGET(QLineEdit, IBthresholdValue_);
    FL_WIDGET(PopUpButton, IBthresholdUnit_, units());

    CableForm();

private:
    // Static, since it is called to initialise IBthresholdUnit_, before the constructor's body
    // runs.
    static std::vector<TaggedItem> units();
};

class SUACableConnectionController : public SetupPane<CableForm> {
public:
    explicit SUACableConnectionController(RecordCache& records);
    void processWithEngine() override;
};

struct AlertNotificationForm : QWidget {
    FL_WIDGET(RadioGroup, IBmatrix_, choices());
    FL_WIDGET(QCheckBox, IBemail_, text("Also send me an e-mail about it", "SUALocalizable"));

    AlertNotificationForm();

private:
    static std::vector<RadioGroup::Choice> choices();
};

class SUAAlertNotificationController : public SetupPane<AlertNotificationForm> {
public:
    enum Alert { Quiet, Dialog };

    explicit SUAAlertNotificationController(RecordCache& records);
    QString nextPaneName() const override;
    void processWithEngine() override;
};

struct MailForm : QWidget {
    FL_WIDGET(QLineEdit, IBmailAddress_);
    FL_WIDGET(QLineEdit, IBsmtpServer_);

    MailForm();
};

class SUAMailInfoController : public SetupPane<MailForm> {
public:
    explicit SUAMailInfoController(RecordCache& records);
    void processWithEngine() override;
};

class SUAStopPaneController : public SetupPane<MessageForm> {
public:
    explicit SUAStopPaneController(RecordCache& records);
};

} // namespace fenlock
