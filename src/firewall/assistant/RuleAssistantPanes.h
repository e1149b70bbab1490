#pragma once

// The panes of the rule assistant. Each sets its controls from the engine when the user arrives with Next, and gives
// the engine its answers when the user goes on; going back shows a pane as the user left it.

#include "firewall/assistant/FLRuleProcessEngine.h"
#include "kit/calendar/DateTimePicker.h"
#include "kit/forms/Layout.h"
#include "kit/forms/RadioGroup.h"
#include "kit/tables/FLTableView.h"
#include "kit/tables/TableModel.h"
#include "panes/assistant/AKPaneController.h"

#include <QCheckBox>

namespace fenlock {

template <class Form>
using RulePane = AKFormPane<Form, FLRuleProcessEngine>;

struct IntroductionPaneForm : QWidget {
    IntroductionPaneForm();
};

/// What the assistant is for. It asks nothing.
class AKIntroductionPaneController : public RulePane<IntroductionPaneForm> {
public:
    using AKFormPane::AKFormPane;
};

struct NamePaneForm : QWidget {
    enum Behavior { Allow = 0, Deny = 1 };

    FL_WIDGET(QLineEdit, IBname_);
    FL_WIDGET(RadioGroup, IBbehavior_,
              {{text("Allow the traffic", "Assistant"), Allow}, {text("Deny the traffic", "Assistant"), Deny}});

    NamePaneForm();
};

class AKNamePaneController : public RulePane<NamePaneForm> {
public:
    using AKFormPane::AKFormPane;
    void initPaneWithEngine() override;
    bool checkPaneValuesWithEngine() override;
};

/// The objects of the warehouse that a list pane offers, beside its fixed choices.
class PickTable : public TableModel {
public:
    PickTable();

    void setItems(const std::vector<FLRuleProcessEngine::PickItem>* items, bool selectable);
    int numberOfRows() const override { return items_ ? int(items_->size()) : 0; }
    Cell cell(int row, const TableColumn&) const override { return {(*items_)[size_t(row)].name}; }
    QString identity(int row) const override { return QString::number((*items_)[size_t(row)].index); }
    bool shouldSelectRow(int) const override { return selectable_; }

private:
    const std::vector<FLRuleProcessEngine::PickItem>* items_ = nullptr;
    bool selectable_ = false;
};

/// A choice among fixed objects and those of a list, as the network and service panes make it.
struct ListPaneForm : QWidget {
    /// Without `initiators`, there is no choice of who opens the connection.
    ListPaneForm(const QString& explanation, const std::vector<RadioGroup::Choice>& choices, const QString& listName,
                 const std::vector<RadioGroup::Choice>& initiators);

    RadioGroup* const IBchoice_;
    FL_WIDGET(FLTableView, IBarray_);
    RadioGroup* const IBinitier_;
};

/// The network and the service panes: one of a few fixed objects, or one picked from a list.
class ListPaneController : public RulePane<ListPaneForm> {
public:
    struct Kind {
        QString explanation;
        QString listName;
        /// The fixed choices, then the list's, by tag.
        std::vector<RadioGroup::Choice> choices;
        int listChoice;
        /// The list can be used only when the warehouse holds more objects than this.
        int threshold;
        QString refusalTitle;
        QString refusalMessage;
    };

    ListPaneController(FLRuleProcessEngine& engine, Kind kind, const std::vector<RadioGroup::Choice>& initiators = {});
    ListPaneForm& form() { return form_; }
    QWidget& relativeRootView() override { return form_; }

    bool checkPaneValuesWithEngine() override;

protected:
    virtual int objectCount() const = 0;
    virtual const std::vector<FLRuleProcessEngine::PickItem>& items() const = 0;
    /// The engine's choice and its row in the list.
    virtual int& choice() = 0;
    virtual int& index() = 0;

    void showChoice();

private:
    void switchChoice(int tag);
    void tableViewSelectionDidChange();

    Kind kind_;
    PickTable table_;
    bool forgetNotification_ = false;
};

class AKSourceDestinationPaneController : public ListPaneController {
public:
    explicit AKSourceDestinationPaneController(FLRuleProcessEngine& engine);
    void initPaneWithEngine() override;
    bool checkPaneValuesWithEngine() override;

private:
    int objectCount() const override { return engine_.records().gWarehouse->networks.count(); }
    const std::vector<FLRuleProcessEngine::PickItem>& items() const override { return engine_.networkArray(); }
    int& choice() override { return engine_.network; }
    int& index() override { return engine_.networkIndex; }
};

class AKServicesPaneController : public ListPaneController {
public:
    explicit AKServicesPaneController(FLRuleProcessEngine& engine);
    void initPaneWithEngine() override { showChoice(); }

private:
    int objectCount() const override { return engine_.records().gWarehouse->services.count(); }
    const std::vector<FLRuleProcessEngine::PickItem>& items() const override { return engine_.serviceArray(); }
    int& choice() override { return engine_.service; }
    int& index() override { return engine_.serviceIndex; }
};

struct OptionsPaneForm : QWidget {
    FL_WIDGET(QCheckBox, IBlog_, text("Log the traffic that the rule matches", "Assistant"));
    FL_WIDGET(QCheckBox, IBdisable_, text("Make the rule inactive for now", "Assistant"));

    OptionsPaneForm();
};

class AKOptionsPaneController : public RulePane<OptionsPaneForm> {
public:
    using AKFormPane::AKFormPane;
    void initPaneWithEngine() override;
    bool checkPaneValuesWithEngine() override;
};

struct LifeTimePaneForm : QWidget {
    enum Expiry { Never = 0, Expires = 1 };

    FL_WIDGET(RadioGroup, IBmatrix_,
              {{text("The rule never expires", "Assistant"), Never},
               {text("The rule expires at this date:", "Assistant"), Expires}});
    FL_WIDGET(DateTimePicker, IBdate_);
    FL_WIDGET(QCheckBox, IBcheckBox_, text("When it expires, make it inactive instead of removing it", "Assistant"));

    LifeTimePaneForm();
};

class AKLifeTimePaneController : public RulePane<LifeTimePaneForm> {
public:
    explicit AKLifeTimePaneController(FLRuleProcessEngine& engine);
    void initPaneWithEngine() override;
    bool checkPaneValuesWithEngine() override;

private:
    void switchExpiration(int tag);
};

struct StopPaneForm : QWidget {
    FL_WIDGET(QLabel, IBname_);
    FL_WIDGET(QCheckBox, IBreverse_, text("Also make the rule for the opposite direction", "Assistant"));

    StopPaneForm();
};

/// The last pane: Finish makes the rule.
class AKStopPaneController : public RulePane<StopPaneForm> {
public:
    using AKFormPane::AKFormPane;
    void initPaneWithEngine() override;
    bool checkPaneValuesWithEngine() override;
};

} // namespace fenlock
