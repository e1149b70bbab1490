#include "firewall/assistant/RuleAssistantPanes.h"

#include "firewall/rules/list/RuleEdits.h"
#include "kit/forms/FormattedField.h"
#include "kit/prompts/Alert.h"
#include "model/records/Predefined.h"

namespace fenlock {
namespace {

constexpr int nameLength = 63;

QString warehouseName(const auto& objects, int index)
{
    const auto* object = objects.at(index);
    return object ? object->name.toString() : QString();
}

} // namespace

IntroductionPaneForm::IntroductionPaneForm()
{
    Column{
        Paragraph{text("This assistant makes one rule for the custom firewall, step by step.", "Assistant")},
        Paragraph{text("A rule lets through, or stops, the traffic of one service between this computer and a "
                       "network. You will choose the network and who starts the connection, the service, whether "
                       "the traffic is logged, and how long the rule lasts.",
                       "Assistant")},
        Paragraph{text("The new rule goes at the top of the list, so it is applied before the others. You can edit "
                       "it later like any other rule.",
                       "Assistant")},
        Stretch{},
    }
        .attachTo(this);
}

NamePaneForm::NamePaneForm()
{
    setFormatter(IBname_, TFLimitedStringFormatter(nameLength));
    IBbehavior_->setAccessibleName(text("What the rule does", "Assistant"));
    Column{
        Paragraph{text("Give the rule a name by which you will know it in the list, and say whether it lets the "
                       "traffic through or stops it.",
                       "Assistant")},
        Form{Field{text("Name:", "Assistant"), IBname_}, Field{text("The rule:", "Assistant"), IBbehavior_}},
        Stretch{},
    }
        .attachTo(this);
}

void AKNamePaneController::initPaneWithEngine()
{
    form_.IBbehavior_->selectCellWithTag(engine_.allow ? NamePaneForm::Allow : NamePaneForm::Deny);
    if (engine_.ruleName.isEmpty())
        form_.IBname_->setText(uniqueRuleName(*engine_.records().gFirewall, text("New Rule", "RulesEditor")));
    form_.IBname_->setFocus();
    form_.IBname_->selectAll();
}

bool AKNamePaneController::checkPaneValuesWithEngine()
{
    const QString name = form_.IBname_->text();
    if (name.isEmpty()) {
        form_.IBname_->setText(uniqueRuleName(*engine_.records().gFirewall, text("New Rule", "RulesEditor")));
        return refuse(*form_.IBname_, text("Rule name empty", "Assistant"),
                      text("Please set a name for the rule.", "RulesEditor"));
    }
    const FixedText<128> cut(name);
    if (std::ranges::any_of(engine_.records().gFirewall->rules, [&](const FLRule& rule) { return rule.name == cut; }))
        return refuse(*form_.IBname_, text("This rule name is already in use.", "RulesEditor"),
                      text("Please set another name for the rule.", "RulesEditor"));
    engine_.ruleName = name;
    engine_.allow = form_.IBbehavior_->selectedTag() == NamePaneForm::Allow;
    return true;
}

PickTable::PickTable()
    : TableModel({{.identifier = "Name", .title = text("Name", "Assistant"), .width = 300, .grows = true}})
{
}

void PickTable::setItems(const std::vector<FLRuleProcessEngine::PickItem>* items, bool selectable)
{
    items_ = items;
    selectable_ = selectable;
    reloadData();
}

ListPaneForm::ListPaneForm(const QString& explanation, const std::vector<RadioGroup::Choice>& choices,
                           const QString& listName, const std::vector<RadioGroup::Choice>& initiators)
    : IBchoice_(adopt(this, "IBchoice_", new RadioGroup(choices))),
      IBinitier_(initiators.empty() ? nullptr : adopt(this, "IBinitier_", new RadioGroup(initiators)))
{
    IBchoice_->setAccessibleName(listName);
    IBarray_->setMinimumHeight(120);
    IBarray_->setEmptyHint(text("None of your own", "Assistant"));
    const Row choice{IBchoice_, Grow{accessible(IBarray_, listName)}};
    if (!IBinitier_) {
        Column{Paragraph{explanation}, Grow{choice}}.attachTo(this);
        return;
    }
    IBinitier_->setAccessibleName(text("Who starts the connection", "Assistant"));
    Column{Paragraph{explanation}, Grow{choice}, Group{text("Who starts the connection?", "Assistant"), IBinitier_}}
        .attachTo(this);
}

ListPaneController::ListPaneController(FLRuleProcessEngine& engine, Kind kind,
                                       const std::vector<RadioGroup::Choice>& initiators)
    : AKFormPane(engine, kind.explanation, kind.choices, kind.listName, initiators), kind_(std::move(kind))
{
    form_.IBarray_->setTableModel(&table_);
    connect(form_.IBchoice_, &RadioGroup::clicked, this, &ListPaneController::switchChoice);
    connect(form_.IBarray_, &ListView::selectionDidChange, this, &ListPaneController::tableViewSelectionDidChange);
}

void ListPaneController::showChoice()
{
    forgetNotification_ = true;
    table_.setItems(&items(), objectCount() > kind_.threshold);
    form_.IBchoice_->selectCellWithTag(choice());
    if (choice() == kind_.listChoice)
        form_.IBarray_->selectRow(index());
    else
        form_.IBarray_->deselectAll();
    forgetNotification_ = false;
}

void ListPaneController::switchChoice(int tag)
{
    forgetNotification_ = true;
    if (tag == kind_.listChoice && objectCount() > kind_.threshold && table_.numberOfRows() > 0)
        form_.IBarray_->selectRow(std::clamp(index(), 0, table_.numberOfRows() - 1));
    else if (tag != kind_.listChoice)
        form_.IBarray_->deselectAll();
    forgetNotification_ = false;
}

// Picking an object of the list chooses the list.
void ListPaneController::tableViewSelectionDidChange()
{
    if (forgetNotification_)
        return;
    if (const std::optional<int> row = form_.IBarray_->selectedRow()) {
        index() = *row;
        form_.IBchoice_->selectCellWithTag(kind_.listChoice);
    }
}

bool ListPaneController::checkPaneValuesWithEngine()
{
    const int tag = form_.IBchoice_->selectedTag();
    if (tag == kind_.listChoice) {
        const std::optional<int> row = form_.IBarray_->selectedRow();
        if (objectCount() <= kind_.threshold || !row)
            return refuse(*form_.IBarray_, kind_.refusalTitle, kind_.refusalMessage);
        index() = *row;
    }
    choice() = tag;
    return true;
}

AKSourceDestinationPaneController::AKSourceDestinationPaneController(FLRuleProcessEngine& engine)
    : ListPaneController(
          engine,
          {.explanation = text("Which network does the rule apply to? The other side of the traffic is always this "
                               "computer. The list holds the networks that you made in the rule editor.",
                               "Assistant"),
           .listName = text("Your networks", "Assistant"),
           .choices = {{warehouseName(engine.records().gWarehouse->networks, PredefinedNetwork::Any),
                        FLRuleProcessEngine::Anywhere},
                       {warehouseName(engine.records().gWarehouse->networks, PredefinedNetwork::LocalNetwork),
                        FLRuleProcessEngine::LocalNetwork},
                       {warehouseName(engine.records().gWarehouse->networks, PredefinedNetwork::Internet),
                        FLRuleProcessEngine::Internet},
                       {text("One of your networks:", "Assistant"), FLRuleProcessEngine::NetworkFromList}},
           .listChoice = FLRuleProcessEngine::NetworkFromList,
           .threshold = PredefinedNetwork::Count,
           .refusalTitle = text("No network selected", "Assistant"),
           .refusalMessage = text("Please select a Network", "Assistant")},
          {{text("This computer: the traffic goes out to the network", "Assistant"), FLRuleProcessEngine::ThisComputer},
           {text("The network: the traffic comes in to this computer", "Assistant"), FLRuleProcessEngine::TheNetwork}})
{
}

void AKSourceDestinationPaneController::initPaneWithEngine()
{
    showChoice();
    form_.IBinitier_->selectCellWithTag(engine_.initier);
}

bool AKSourceDestinationPaneController::checkPaneValuesWithEngine()
{
    engine_.initier = form_.IBinitier_->selectedTag();
    return ListPaneController::checkPaneValuesWithEngine();
}

AKServicesPaneController::AKServicesPaneController(FLRuleProcessEngine& engine)
    : ListPaneController(engine,
                         {.explanation = text("Which service does the rule apply to? A service is a set of ports and "
                                              "protocols, such as those of the web or of mail.",
                                              "Assistant"),
                          .listName = text("Other services", "Assistant"),
                          .choices = {{warehouseName(engine.records().gWarehouse->services, PredefinedService::Any),
                                       FLRuleProcessEngine::AllServices},
                                      {warehouseName(engine.records().gWarehouse->services, PredefinedService::Web),
                                       FLRuleProcessEngine::Web},
                                      {text("Another service:", "Assistant"), FLRuleProcessEngine::ServiceFromList}},
                          .listChoice = FLRuleProcessEngine::ServiceFromList,
                          .threshold = 2,
                          .refusalTitle = text("No service selected", "Assistant"),
                          .refusalMessage = text("Please select a Service", "Assistant")})
{
}

OptionsPaneForm::OptionsPaneForm()
{
    Column{
        Paragraph{text("A logged rule writes a line in the firewall log each time it matches. An inactive rule "
                       "stays in the list but is not applied until you make it active.",
                       "Assistant")},
        IBlog_,
        IBdisable_,
        Stretch{},
    }
        .attachTo(this);
}

void AKOptionsPaneController::initPaneWithEngine()
{
    form_.IBlog_->setChecked(engine_.log);
    form_.IBdisable_->setChecked(engine_.disable);
}

bool AKOptionsPaneController::checkPaneValuesWithEngine()
{
    engine_.log = form_.IBlog_->isChecked();
    engine_.disable = form_.IBdisable_->isChecked();
    return true;
}

LifeTimePaneForm::LifeTimePaneForm()
{
    IBmatrix_->setAccessibleName(text("When the rule expires", "Assistant"));
    Column{
        Paragraph{text("A rule can last for good, or only until a date: then the firewall removes it, or makes it "
                       "inactive.",
                       "Assistant")},
        IBmatrix_,
        Indent{Column{IBdate_, IBcheckBox_}},
    }
        .attachTo(this);
}

AKLifeTimePaneController::AKLifeTimePaneController(FLRuleProcessEngine& engine) : AKFormPane(engine)
{
    connect(form_.IBmatrix_, &RadioGroup::clicked, this, &AKLifeTimePaneController::switchExpiration);
}

void AKLifeTimePaneController::initPaneWithEngine()
{
    form_.IBdate_->setDate(engine_.date);
    form_.IBcheckBox_->setChecked(engine_.expiration == ExpirationMode::Disable);
    const bool expires = engine_.expiration != ExpirationMode::Never;
    form_.IBmatrix_->selectCellWithTag(expires ? LifeTimePaneForm::Expires : LifeTimePaneForm::Never);
    switchExpiration(form_.IBmatrix_->selectedTag());
}

void AKLifeTimePaneController::switchExpiration(int tag)
{
    const bool expires = tag == LifeTimePaneForm::Expires;
    if (!expires)
        form_.IBcheckBox_->setChecked(false);
    form_.IBcheckBox_->setEnabled(expires);
    form_.IBdate_->setEnabled(expires);
}

// A date in the past is taken as it is: the rule then expires at once.
bool AKLifeTimePaneController::checkPaneValuesWithEngine()
{
    form_.IBdate_->validateEditing();
    if (form_.IBmatrix_->selectedTag() == LifeTimePaneForm::Never)
        engine_.expiration = ExpirationMode::Never;
    else
        engine_.expiration = form_.IBcheckBox_->isChecked() ? ExpirationMode::Disable : ExpirationMode::Remove;
    engine_.date = form_.IBdate_->date();
    return true;
}

StopPaneForm::StopPaneForm()
{
    IBname_->setTextFormat(Qt::PlainText);
    Column{
        Paragraph{text("Finish puts this rule at the top of the list:", "Assistant")},
        Form{Field{text("Rule:", "Assistant"), IBname_}},
        Paragraph{text("Traffic often flows both ways. With the rule for the opposite direction, the same network "
                       "and service are also let through, or stopped, when the other side starts the connection. "
                       "It is named after this rule, with \"Inv\" at the end.",
                       "Assistant")},
        IBreverse_,
        Stretch{},
    }
        .attachTo(this);
}

void AKStopPaneController::initPaneWithEngine()
{
    form_.IBname_->setText(engine_.ruleName);
}

bool AKStopPaneController::checkPaneValuesWithEngine()
{
    engine_.reverse = form_.IBreverse_->isChecked();
    return true;
}

} // namespace fenlock
