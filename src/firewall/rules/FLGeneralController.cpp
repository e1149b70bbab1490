/*
 * Shows the firewall mode with the rules it puts in force, and turns clicks, menu commands and
 * daemon news into changes of the cached records. A direct change tests canEdit(), alters the
 * cached firewall and sends the records it touched. Longer edits work on a copy or in a window of
 * their own: currentMode_ says which one is running, savedFirewall_ holds the generation of the
 * record it began on, and clearEdition() ends it. Because firewallChanged() can run in the middle
 * of such an edit, it carries the binding over to the record it fetches.
 */
#include "firewall/rules/FLGeneralController.h"

#include "firewall/assistant/FLRuleAssistant.h"
#include "firewall/rules/FLFirewallPrintView.h"
#include "firewall/rules/list/RuleEdits.h"
#include "kit/prompts/Alert.h"
#include "model/records/Predefined.h"
#include "platform/Clock.h"

namespace fenlock {
namespace {

/// Rule counts are 16 bits wide; a standard set needs room for a few.
constexpr int fullestFirewallForSets = 65533;

/// What the names of new rules are made of.
QString newRulePattern()
{
    return text("New Rule", "RulesEditor");
}

} // namespace

// The order of the members matters here. The form is declared before the menu and the pictures,
// which take it or its widgets, and after the table model, so that the view is destroyed before
// the model it shows. The menu is a child of the form, which deletes it.
FLGeneralController::FLGeneralController(PaneContext& context, const QVariant& animationSet,
                                         const QVariant& firewallIcons)
    : FLTabViewController(context),
      table_(records(), firewallIcons),
      IBcontextualMenu_(new QMenu(&form_)),
      pictures_(*form_.IBmac_, *form_.IBarrow_, *form_.IBearth_, animationSet.toStringList(),
                defaults().value("Firewall Animation", true).toBool()),
      setEditorController_(records())
{
    using Self = FLGeneralController;
    FLTableView& table = *form_.IBarray_;
    table.setTableModel(&table_);
    table.header()->setAutosaveName(defaults(), "FirewallArray 2");
    table.setMenuValidator([this](StandardAction action) { return validateMenuAction(action); });
    setZoomedOver({form_.IBmodeBox_});
    connect(table.header()->zoomButton(), &QAbstractButton::clicked, this, &Self::zoomUnZoom);
    connect(&table, &ListView::selectionDidChange, this, &Self::tableViewSelectionDidChange);
    connect(&table, &ListView::doubleAction, this, &Self::editRule);
    connect(&table_, &RuleTable::ruleBehaviorClicked, this,
            [this](int row, bool allow) { switchFlag(row, RuleFlag::Allow, allow); });
    connect(&table_, &RuleTable::ruleMoved, this, &Self::moveRule);
    connect(form_.IBadd_, &QPushButton::clicked, this, &Self::addRule);
    connect(form_.IBedit_, &QPushButton::clicked, this, &Self::editRule);
    connect(form_.IBremove_, &QPushButton::clicked, this, &Self::removeRules);
    connect(form_.IBaddSet_, &QPushButton::clicked, this, &Self::addSet);
    connect(form_.IBassistant_, &QPushButton::clicked, this, &Self::showAssistant);
    connect(form_.IBmatrix_, &RadioGroup::clicked, this, &Self::switchMode);
    createContextualMenu();
    context.observeDaemon(frontEnd::firewallChanged, this, [this] { firewallChanged(); });
}

QString FLGeneralController::uniqueRuleName(const FLFirewall& firewall)
{
    return fenlock::uniqueRuleName(firewall, newRulePattern());
}

// The selection is dropped before the table is loaded anew, since its rows belong to the list
// shown until now. The contextual menu is attached for the custom firewall only, because its
// commands change rules. The rule editor is told only if it exists: going through ruleEditor()
// would create it.
void FLGeneralController::initTabViewValues()
{
    // A mode that was never read is none of them.
    const std::optional<FirewallMode> mode =
        records().gSettings.isLoaded() ? std::optional(records().gSettings->firewallMode) : std::nullopt;
    form_.IBmatrix_->selectCellWithTag(mode ? int(*mode) : -1);
    form_.IBarray_->deselectAll();
    table_.reloadData();
    form_.IBarray_->setMenu(isCustomized() ? IBcontextualMenu_ : nullptr);
    updateButtons();
    pictures_.showMode(mode);
    if (ruleEditorController_)
        ruleEditorController_->warehouseDidChange();
}

FLRuleEditorController& FLGeneralController::ruleEditor()
{
    if (!ruleEditorController_)
        ruleEditorController_ = std::make_unique<FLRuleEditorController>(context());
    return *ruleEditorController_;
}

// The selection goes first, so that no rule stays selected in a list that can no longer be edited.
// The buttons come last, as they are set from the lock and the selection.
void FLGeneralController::lockTabView()
{
    form_.IBarray_->deselectAll();
    table_.setLocked(true);
    updateButtons();
}

void FLGeneralController::unlockTabView()
{
    table_.setLocked(false);
    updateButtons();
}

bool FLGeneralController::validateMenuAction(StandardAction action) const
{
    switch (action) {
    case StandardAction::SelectAll:
        // canEdit() must stand first: it is true only when the table has been read, and only then
        // is the list of rules looked at.
        return canEdit() && !records().gFirewall->rules.isEmpty();
    case StandardAction::Copy:
        return !selectedRows().isEmpty();
    case StandardAction::Print:
        return true;
    }
    return false;
}

void FLGeneralController::copy()
{
    form_.IBarray_->copy();
}

void FLGeneralController::print()
{
    const FLFirewallPrintView view(table_, form_.IBarray_->header()->tableColumns());
    view.runOperation(&form_, text("Firewall Rules", "Firewall"));
}

void FLGeneralController::selectAll()
{
    // The menu's own test is repeated, so a call that comes another way does nothing while the
    // list is locked, empty or not the custom one.
    if (validateMenuAction(StandardAction::SelectAll))
        form_.IBarray_->selectAll();
}

// Modes and the list

void FLGeneralController::switchMode(int tag)
{
    // The settings are written through their cached record and sent whole, so a click is ignored
    // until they have been read. The radio group already shows the clicked mode and need not be
    // set again.
    if (!locked() && records().gSettings.isLoaded())
        setFirewallModeValue(FirewallMode(tag), false);
}

// The caller makes sure that the settings are loaded. The new mode is stored before the menu, the
// table and the buttons are brought up to date, because each of them depends on whether the mode
// is the custom one.
void FLGeneralController::setFirewallModeValue(FirewallMode mode, bool updateGUI)
{
    FLSettings& settings = *records().gSettings;
    if (mode != FirewallMode::Customized)
        form_.IBarray_->deselectAll();
    settings.firewallMode = mode;
    form_.IBarray_->setMenu(isCustomized() ? IBcontextualMenu_ : nullptr);
    table_.reloadData();
    updateButtons();
    records().MPSetSettings();
    if (updateGUI)
        form_.IBmatrix_->selectCellWithTag(int(mode));
    pictures_.showMode(mode);
}

void FLGeneralController::tableViewSelectionDidChange()
{
    updateButtons();
}

// The mode is one of the settings, which would not be sent until they have been read.
void FLGeneralController::updateButtons()
{
    form_.IBmatrix_->setEnabled(!locked() && records().gSettings.isLoaded());
    // The settings choose which list is shown: while they are unread, no list is, however many were read.
    if (records().gSettings.isLoaded())
        showReadState(*form_.IBarray_, table_.isRead());
    else
        showSettingsNotRead(*form_.IBarray_);
    // The number of selected rows decides the last two buttons: with three rows selected, Remove
    // is enabled and Edit is not, since the editor takes one rule.
    const qsizetype selected = selectedRows().size();
    form_.IBadd_->setEnabled(canEdit());
    form_.IBaddSet_->setEnabled(canEdit());
    form_.IBassistant_->setEnabled(canEdit());
    form_.IBedit_->setEnabled(canEdit() && selected == 1);
    form_.IBremove_->setEnabled(canEdit() && selected > 0);
}

// Null when no row is selected or the list cannot be edited, so callers need no canEdit() of their
// own. The pointer leads into the cached record and must not be kept across a fetch or a change of
// the list.
const FLRule* FLGeneralController::selectedRule() const
{
    const std::optional<int> row = form_.IBarray_->selectedRow();
    return row && canEdit() ? records().gFirewall->rules.at(*row) : nullptr;
}

void FLGeneralController::createContextualMenu()
{
    using Self = FLGeneralController;
    QMenu* menu = IBcontextualMenu_;
    // The commands are built once and take the selection when they run. The tests given with them
    // let selectedRule() and canEdit() decide whether they are offered.
    const auto oneRule = [this] { return selectedRule() != nullptr; };
    addCommand(menu, text("Edit...", "Firewall"), std::bind_front(&Self::editRule, this), oneRule);
    addCommand(menu, text("Duplicate", "Firewall"), std::bind_front(&Self::duplicateRule, this), oneRule);
    addCommand(menu, text("Remove...", "Firewall"), std::bind_front(&Self::removeRules, this),
               [this] { return canEdit() && !selectedRows().isEmpty(); });
    addCommand(menu, text("Copy"), std::bind_front(&Self::copy, this), [this] { return !selectedRows().isEmpty(); });

    menu->addSeparator();
    QMenu* sets = menu->addMenu(text("Add Standard Set", "Firewall"));
    // The title is chosen each time the menu opens, as the selection may have changed since: with
    // rows selected the set is inserted among the rules, otherwise it is added.
    connect(menu, &QMenu::aboutToShow, sets, [this, sets] {
        sets->setTitle(text(selectedRows().isEmpty() ? "Add Standard Set" : "Insert Standard Set", "Firewall"));
    });
    // The tag of a mode is also the index of its rules among the predefined firewalls, so the
    // numbers of FirewallMode and the order of that list must agree. The custom mode has no
    // standard set and is left out.
    for (const RadioGroup::Choice& mode : RulesForm::modeChoices()) {
        if (FirewallMode(mode.tag) != FirewallMode::Customized)
            addCommand(sets, mode.title, std::bind_front(&Self::insertStandardSet, this, mode.tag),
                       [this, index = mode.tag] { return canEdit() && records().isPredefinedFirewallRead(index); });
    }

    menu->addSeparator();
    addFlagMenu(text("Action", "Firewall"), RuleFlag::Allow, "Allow", "Deny");
    addFlagMenu(text("Logging", "Firewall"), RuleFlag::Log, "Log", "Don't Log");
    addFlagMenu(text("State", "Firewall"), RuleFlag::Active, "Active", "Inactive");
    addCommand(menu, text("Switch Source and Destination", "Firewall"),
               std::bind_front(&Self::switchSourceDestination, this), oneRule);
}

/// A submenu of two items, which set and clear the flag of the selected rule and show its state.
void FLGeneralController::addFlagMenu(const QString& title, RuleFlag flag, const char* on, const char* off)
{
    QMenu* submenu = IBcontextualMenu_->addMenu(title);
    for (const bool setting : {true, false}) {
        // The row is looked up when the command is chosen, not when the menu is built. For a rule
        // that allows, has(flag) is true, so "Allow" is checked and "Deny" is not; without a rule
        // neither is checked.
        Command* command = addCommand(
            submenu, text(setting ? on : off, "Firewall"),
            [this, flag, setting] {
                if (const std::optional<int> row = form_.IBarray_->selectedRow())
                    switchFlag(*row, flag, setting);
            },
            [this] { return selectedRule() != nullptr; });
        command->setCheckedSource([this, flag, setting] {
            const FLRule* rule = selectedRule();
            return rule && rule->flags.has(flag) == setting;
        });
    }
}

// Editing

void FLGeneralController::addRule()
{
    // One edit at a time: the fields saved below describe a single edition, and a second one would
    // overwrite them while the first is still open.
    if (!canEdit() || currentMode_ != GeneralMode::Idle)
        return;
    const FLFirewall& firewall = *records().gFirewall;
    FLRule rule;
    rule.name = uniqueRuleName(firewall);
    rule.flags = {RuleFlag::Active, RuleFlag::Allow};
    rule.network = PredefinedNetwork::Any;
    // The place is fixed before the editor opens. Rows count from 0 and the number shown from 1,
    // so a rule that goes to row 4 is shown as number 5.
    savedRow_ = insertionRow(selectedRows(), firewall.rules.count());
    currentRule_ = rule;
    currentMode_ = GeneralMode::NewRule;
    savedFirewall_ = records().gFirewall.generation();
    runRuleEditor(savedRow_ + 1);
}

void FLGeneralController::editRule()
{
    const std::optional<int> row = form_.IBarray_->selectedRow();
    if (!row || !selectedRule() || currentMode_ != GeneralMode::Idle)
        return;
    currentMode_ = GeneralMode::EditedRule;
    // The row is kept twice. savedRule_ follows the rule when a fetch moves it and is emptied when
    // the rule is gone; savedRow_ stays, so that the copy can still be inserted where the rule
    // stood.
    savedRule_ = *row;
    currentRule_ = records().gFirewall->rules[*row];
    savedRow_ = *row;
    savedFirewall_ = records().gFirewall.generation();
    runRuleEditor(*row + 1);
}

void FLGeneralController::runRuleEditor(int number)
{
    // The editor is modal and works directly on currentRule_, which must therefore hold its value
    // until the call returns. Meanwhile firewallChanged() may alter currentMode_ and savedRule_,
    // so finishEditingRulePanel() goes by their values at the end, not by those at the start.
    finishEditingRulePanel(ruleEditor().showRuleEditorPanelForRule(*currentRule_, number, *this, &form_));
}

void FLGeneralController::finishEditingRulePanel(bool accepted)
{
    FLFirewall& firewall = *records().gFirewall;
    FLNAndSWarehouse& warehouse = *records().gWarehouse;
    // Acceptance alone is not enough: the record may have been replaced, or the pane locked, while
    // the editor was open. In either case the list of rules is left as it is.
    const bool applies = accepted && isBound() && !locked();
    FLTableView& table = *form_.IBarray_;
    if (applies && currentMode_ == GeneralMode::NewRule) {
        // The use counts are raised only once the rule is in the list, so an insertion that is
        // refused leaves them as they were.
        if (FLFirewallInsertRuleAtIndex(firewall, *currentRule_, savedRow_)) {
            countRule(warehouse, *currentRule_);
            table.deselectAll();
            table_.reloadData();
            // The saved row can lie past the end if the list became shorter during the edit. With
            // savedRow_ 6 and four rules after the insertion, row 3 is selected.
            table.selectRow(std::min(savedRow_, firewall.rules.count() - 1));
        } else {
            beep();
        }
        records().MPSetFirewall();
        records().MPSetWarehouse();
    } else if (applies && currentMode_ == GeneralMode::EditedRule && savedRule_) {
        // The warehouse goes along because the copy may name another network or service than the
        // rule it replaces, which moves the use counts.
        replaceRule(firewall, warehouse, *savedRule_, *currentRule_);
        table_.reloadData();
        table.selectRow(*savedRule_); // The rule may have a new name, by which the selection would lose it.
        records().MPSetFirewall();
        records().MPSetWarehouse();
    } else {
        if (!isBound())
            showEditionDropped();
        // The editor's network, service and interface editors change the warehouse at once.
        records().MPSetWarehouse();
    }
    // This must come last, since the branches above still read the copy and the saved rows. It
    // also returns the mode to Idle, without which no further rule could be added or edited.
    clearEdition();
}

void FLGeneralController::clearEdition()
{
    currentMode_ = GeneralMode::Idle;
    currentRule_.reset();
    savedRule_.reset();
    savedRow_ = 0;
    // With no edition the generation means nothing, so isBound() tells something only while
    // currentMode_ is not Idle.
    savedFirewall_ = 0;
}

void FLGeneralController::showEditionDropped()
{
    showSheet(&form_, {.title = text("The active configuration was switched during the edition."),
                       .message = text("Your modifications have not been taken into account.")});
}

void FLGeneralController::duplicateRule()
{
    const std::optional<int> row = form_.IBarray_->selectedRow();
    const FLRule* rule = selectedRule();
    if (!rule)
        return;
    // The rule is copied into a firewall of its own before the list changes, as the insertion may
    // move what the pointer leads to. This lets a duplicate take the same way as a standard set. A
    // copy of the rule in row 2 goes to row 3.
    const FLFirewall copy{{*rule}, {}};
    const QList<int> inserted =
        insertRules(*records().gFirewall, *records().gWarehouse, copy, *row + 1, newRulePattern());
    records().MPSetFirewall();
    records().MPSetWarehouse();
    table_.reloadData();
    if (!inserted.isEmpty())
        form_.IBarray_->selectRow(inserted.front());
}

void FLGeneralController::removeRules()
{
    const qsizetype selected = selectedRows().size();
    if (!canEdit() || selected == 0)
        return;
    // The removal has a generation of its own, which firewallChanged() does not renew. A record
    // replaced while the sheet is open thus cancels the removal, because the selected rows may
    // then mean other rules.
    removalFirewall_ = records().gFirewall.generation();
    const QString title = text(selected == 1 ? "Remove one entry" : "Remove many entries", "Fenlock");
    showSheet(&form_, irreversible(title, text("Remove")), [this](int button) {
        // The binding is tested before the button, so the user is told of a replaced record
        // whichever button was pressed.
        if (removalFirewall_ != records().gFirewall.generation())
            showEditionDropped();
        else if (button == Alert::defaultButton)
            sheetRemoveDidEnd();
    });
}

void FLGeneralController::sheetRemoveDidEnd()
{
    // The sheet does not stop the rest of the pane: a lock or a change of mode may have come since
    // the question was asked. The selection is also taken anew.
    if (!canEdit())
        return;
    fenlock::removeRules(*records().gFirewall, *records().gWarehouse, selectedRows());
    form_.IBarray_->deselectAll();
    table_.reloadData();
    updateButtons();
    records().MPSetFirewall();
    records().MPSetWarehouse();
}

void FLGeneralController::insertStandardSet(int index)
{
    FLFirewall& firewall = *records().gFirewall;
    // A negative index becomes a very large size_t and fails the comparison like any other index
    // past the end, leaving no set.
    const FLFirewall* set = records().gPredefinedFirewall->size() > size_t(index)
                                ? &(*records().gPredefinedFirewall)[size_t(index)]
                                : nullptr;
    // The limit is tested before the insertion: a list of 65533 rules still takes a set, one of
    // 65534 does not.
    if (!canEdit() || !set || !records().isPredefinedFirewallRead(index) ||
        firewall.rules.count() > fullestFirewallForSets)
        return;
    const int row = insertionRow(selectedRows(), firewall.rules.count());
    const QList<int> inserted = insertRules(firewall, *records().gWarehouse, *set, row, newRulePattern());
    records().MPSetFirewall();
    records().MPSetWarehouse();
    form_.IBarray_->deselectAll();
    table_.reloadData();
    form_.IBarray_->selectRows(inserted);
}

void FLGeneralController::addSet()
{
    if (!canEdit() || currentMode_ != GeneralMode::Idle)
        return;
    const int row = insertionRow(selectedRows(), records().gFirewall->rules.count());
    // The panel inserts the rules itself at the row worked out beforehand and gets the test of the
    // binding with it. Sending the records is left to this method, and is skipped when nothing was
    // added or the binding was lost.
    const bool added = runBound(GeneralMode::RuleSets, [&](std::function<bool()> bound) {
        return setEditorController_.showSetEditorPanelWithParent(&form_, row, std::move(bound));
    });
    if (!added)
        return;
    records().MPSetFirewall();
    records().MPSetWarehouse();
    form_.IBarray_->deselectAll();
    table_.reloadData();
}

// The assistant puts its rules at the top of the list and sends them itself.
void FLGeneralController::showAssistant()
{
    if (!canEdit() || currentMode_ != GeneralMode::Idle)
        return;
    const bool finished = runBound(GeneralMode::Assistant, [this](std::function<bool()> bound) {
        return showRuleAssistant(records(), &form_, std::move(bound));
    });
    if (finished) {
        form_.IBarray_->deselectAll();
        table_.reloadData();
    }
}

bool FLGeneralController::runBound(GeneralMode mode, const std::function<bool(std::function<bool()>)>& run)
{
    currentMode_ = mode;
    savedFirewall_ = records().gFirewall.generation();
    const bool done = run([this] { return isBound(); });
    // The binding is read before clearEdition(), which sets the saved generation to 0 and would
    // make the test meaningless. The message comes after it, when the edition has ended.
    const bool bound = isBound();
    clearEdition();
    if (!bound)
        showEditionDropped();
    return done && bound;
}

void FLGeneralController::switchFlag(int row, RuleFlag flag, bool on)
{
    FLRule* rule = records().gFirewall->rules.at(row);
    // A flag that already has the wanted value sends nothing. Flags do not change which objects a
    // rule uses, so the warehouse is not sent either.
    if (!canEdit() || !rule || rule->flags.has(flag) == on)
        return;
    rule->flags.set(flag, on);
    records().MPSetFirewall();
    table_.refresh();
}

void FLGeneralController::switchSourceDestination()
{
    const std::optional<int> row = form_.IBarray_->selectedRow();
    if (!selectedRule())
        return;
    FLRule& rule = records().gFirewall->rules[*row];
    // A rule names one network, and the flag says on which side it stands. Turning the flag over
    // makes a rule from network 5 to this computer one from this computer to network 5.
    rule.flags.set(RuleFlag::NetworkIsDestination, !rule.flags.has(RuleFlag::NetworkIsDestination));
    records().MPSetFirewall();
    table_.refresh();
}

void FLGeneralController::moveRule(int from, int to)
{
    if (!canEdit())
        return;
    fenlock::moveRule(*records().gFirewall, from, to);
    records().MPSetFirewall();
}

// The daemon announces every change of the firewall, the list's own pushes too.
void FLGeneralController::firewallChanged()
{
    RecordCache& cache = records();
    cache.MPGetWarehouse();

    // The binding, the rule and its occurrence are taken before the fetch, which replaces the
    // record they are read from. An edit that had already lost its binding is not given a new one.
    const bool bound = currentMode_ != GeneralMode::Idle && isBound();
    std::optional<FLRule> edited;
    int occurrence = 0;
    if (bound && currentMode_ == GeneralMode::EditedRule && savedRule_) {
        // The rule is taken from the cached list, not from the editor's copy, as its name there is
        // the one to look for in the fetched list.
        edited = cache.gFirewall->rules[*savedRule_];
        occurrence = occurrenceOfRule(*cache.gFirewall, *savedRule_);
    }

    const quint64 before = cache.gFirewall.generation();
    cache.MPGetFirewall();
    // An unchanged generation means that the record was not replaced, so the saved row and the
    // binding still hold.
    if (bound && cache.gFirewall.generation() != before) {
        if (edited) {
            const bool expired =
                edited->expirationMode != ExpirationMode::Never && edited->expirationDate <= currentTime();
            const bool removed = expired && edited->expirationMode == ExpirationMode::Remove;
            // A rule that was due for removal is not searched for, since another rule of the same
            // name could be taken for it. Otherwise the occurrence tells rules with equal names
            // apart.
            savedRule_ = removed ? std::nullopt : findRule(*cache.gFirewall, edited->name, occurrence);
            if (!savedRule_) {
                // The edit becomes an addition: OK then inserts the copy at savedRow_, and the
                // editor checks that its name is free.
                currentMode_ = GeneralMode::NewRule;
                ruleEditor().ruleDidExpire();
            } else if (expired) {
                ruleEditor().ruleDidDisable();
            }
        }
        // All bound work moves over, not only the edit of a rule: if the generation went from 7 to
        // 8, savedFirewall_ becomes 8 and isBound() holds again.
        savedFirewall_ = cache.gFirewall.generation();
    }
    table_.reloadData();
    updateButtons();
    if (ruleEditorController_)
        ruleEditorController_->warehouseDidChange();
}

} // namespace fenlock
