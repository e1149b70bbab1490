/*
 * Edits one rule in a modal form, together with the networks, services and interfaces it refers
 * to. The rule belongs to the caller and is changed in place: the pop-ups and the expiration write
 * to it at once, while the name and the check boxes are read by getCurrentRuleValue(), which can
 * refuse them. Objects of the warehouse are edited as copies; currentMode_ and saved_ remember
 * what a copy is for, and finishEditingSubPanel() puts it into the warehouse and rebuilds the
 * pop-ups. The warehouse can be fetched anew while any window is open, so objects are found again
 * by index and name instead of being held by pointer.
 */
#include "firewall/rules/FLRuleEditorController.h"

#include "firewall/rules/RulePopUps.h"
#include "firewall/rules/list/RuleEdits.h"
#include "kit/menus/Command.h"
#include "kit/prompts/Alert.h"
#include "platform/Clock.h"
#include "platform/DateFormat.h"

#include <limits>

namespace fenlock {
namespace {

/// Where the pop-up of the side that asked stands after a network has been deleted: the last predefined network.
constexpr int positionAfterNetworkDeletion = 3;
/// The pictures of new objects in the list "Firewall Icons".
constexpr quint16 newNetworkIcon = 4;
constexpr quint16 newServiceIcon = 9;

/// The tag of the item shown, or `fallback` while the pop-up shows none: the rule names an object that is missing.
int tagOr(const PopUpButton& popUp, int fallback)
{
    // Together with showTag() this keeps a reference to a missing object intact: the pop-up shows
    // nothing, and the rule keeps the number it had.
    return popUp.currentIndex() < 0 ? fallback : popUp.selectedTag();
}

// Showing no item is deliberate when the tag is unknown: leaving the former item would present an
// object that the rule does not use.
void showTag(PopUpButton& popUp, int tag)
{
    if (!popUp.selectItemWithTag(tag))
        popUp.setCurrentIndex(-1);
}

/// The last item of each pop-up makes a new object.
std::vector<TaggedItem> withAddItem(std::vector<TaggedItem> items, const char* key)
{
    // Two items are added, so the last object stands at count() - 3. Six items become eight, with
    // the separator at 6 and the item that makes an object at 7.
    items.push_back(TaggedItem::separator());
    items.push_back({text(key, "RulesEditor"), PopUpButton::noTag});
    return items;
}

bool isAddItem(const PopUpButton& popUp)
{
    // The item is known by its position, so nothing may be appended after it.
    return popUp.count() > 0 && popUp.currentIndex() == popUp.count() - 1;
}

QString statusPicture(const FLRule& rule)
{
    return rule.flags.has(RuleFlag::Allow) ? "Go 40px" : "Stop 40px";
}

/// The edited copy takes the place of the object it was made from, which keeps the use count that was fetched last.
template <class Object>
void putBack(RecordList<Object>& objects, const Object* saved, Object& edited)
{
    // The object is looked up by its address, which turns the const pointer into an element that
    // can be written. `saved` must therefore point into this very list; when it is null nothing
    // matches and the edited copy is dropped.
    Object* object = objects.at(objects.indexOf([&](const Object& each) { return &each == saved; }));
    if (!object)
        return;
    // The count in the copy dates from the opening of the editor and may be out of date, so it is
    // replaced before the copy is moved in.
    edited.useCount = object->useCount;
    *object = std::move(edited);
}

// The wording for each kind of object in removeObject(). A null refusedMessage means that the
// refusal has a title only.
struct RemovalTexts {
    const char* refusedTitle;
    const char* refusedMessage;
    const char* question;
};

constexpr RemovalTexts networkRemoval{"This network can not be deleted.", "This network is used in another rule.",
                                      "Do you really want to delete this network?"};
constexpr RemovalTexts serviceRemoval{"This service can not be deleted.", "This service is used in another rule.",
                                      "Do you really want to delete this service?"};
constexpr RemovalTexts interfaceRemoval{"This interface can not be deleted.", nullptr,
                                        "Do you really want to delete this interface?"};

} // namespace

FLRuleEditorController::FLRuleEditorController(PaneContext& context)
    : context_(context),
      records_(context.records),
      networkEditorController_(context),
      serviceEditorController_(context),
      interfaceEditorController_(context),
      interfacePanelController_(context)
{
    using Self = FLRuleEditorController;
    connect(form_.IBstatus_, &RadioGroup::clicked, this, &Self::switchStatus);
    connect(form_.IBlog_, &QCheckBox::clicked, this, &Self::switchLog);
    connect(form_.IBstopProcessing_, &QCheckBox::clicked, this, &Self::switchStopProcessing);
    connect(form_.IBmenuSource_, &PopUpButton::chosen, this, [this] { selectNetwork(Side::Source); });
    connect(form_.IBmenuDestination_, &PopUpButton::chosen, this, [this] { selectNetwork(Side::Destination); });
    connect(form_.IBmenuService_, &PopUpButton::chosen, this, &Self::selectService);
    connect(form_.IBmenuInterface_, &PopUpButton::chosen, this, &Self::selectInterface);
    connect(form_.IBeditSource_, &QPushButton::clicked, this, [this] { editNetwork(Side::Source); });
    connect(form_.IBeditDestination_, &QPushButton::clicked, this, [this] { editNetwork(Side::Destination); });
    connect(form_.IBeditService_, &QPushButton::clicked, this, &Self::editService);
    connect(form_.IBeditInterface_, &QPushButton::clicked, this, &Self::editInterface);
    connect(form_.IBremoveSource_, &QPushButton::clicked, this, [this] { removeNetwork(Side::Source); });
    connect(form_.IBremoveDestination_, &QPushButton::clicked, this, [this] { removeNetwork(Side::Destination); });
    connect(form_.IBremoveService_, &QPushButton::clicked, this, &Self::removeService);
    connect(form_.IBremoveInterface_, &QPushButton::clicked, this, &Self::removeInterface);
    connect(form_.IBexpirationMode_, &PopUpButton::chosen, this, &Self::switchExpirationMode);
    connect(form_.IBexpirationButton_, &QPushButton::clicked, this, &Self::setExpirationDate);
    addCommand(form_.interfaceMenu_, text("Show Available Interfaces...", "RulesEditor"),
               std::bind_front(&Self::showAvailableInterfaces, this));
    // The form's validator does two things: it moves the values of the widgets into the rule and
    // says whether they are acceptable. The rule can thus be changed even though it is refused.
    form_.setValidator([this] { return getCurrentRuleValue(); });
}

// Runs the editor until it is closed and returns whether it was accepted. The rule is written
// during the edit, also when the user cancels in the end, so the caller passes a copy. It must
// outlive the call, as must the parent, which is asked whether the rule is new.
bool FLRuleEditorController::showRuleEditorPanelForRule(FLRule& rule, int number, RuleEditorParent& parent,
                                                        QWidget* over)
{
    parent_ = &parent;
    rule_ = &rule;
    // The controller is used again for each rule, so what an earlier edit left behind is cleared
    // before the form is filled.
    currentMode_ = RuleEditorMode::Idle;
    saved_.reset();
    currentNetwork_.reset();
    currentService_.reset();
    currentInterface_.reset();
    // The pop-ups need their items before initValueForCurrentRule(), which selects among them by
    // tag.
    createMenus();
    form_.IBruleNumber_->setText(QString::number(number));
    initValueForCurrentRule();
    form_.IBname_->setFocus();
    const bool accepted = form_.runModal(over);
    // A sheet or a message from the daemon can still arrive after the form has closed. The null
    // pointer tells those methods that no rule is being edited.
    rule_ = nullptr;
    parent_ = nullptr;
    return accepted;
}

void FLRuleEditorController::createMenus()
{
    const FLNAndSWarehouse& warehouse = *records_.gWarehouse;
    form_.IBmenuSource_->setItems(withAddItem(networkItems(warehouse), "Add Network"));
    form_.IBmenuDestination_->setItems(withAddItem(networkItems(warehouse), "Add Network"));
    form_.IBmenuService_->setItems(withAddItem(serviceItems(warehouse), "Add Service"));
    form_.IBmenuInterface_->setItems(withAddItem(interfaceItems(warehouse), "Add Interface"));
    // The generation of the warehouse in the pop-ups is noted, so that warehouseDidChange() can
    // tell whether they are out of date.
    shownWarehouse_ = records_.gWarehouse.generation();
}

void FLRuleEditorController::warehouseDidChange()
{
    // Nothing is done without an open rule or when the pop-ups already show this warehouse.
    // Otherwise they are rebuilt and set from the rule, which loses no choice, since each choice
    // is written to the rule at once. The name, the check boxes and the status are left as the
    // user has them.
    if (!rule_ || shownWarehouse_ == records_.gWarehouse.generation())
        return;
    createMenus();
    showNetwork();
    showTag(*form_.IBmenuService_, rule_->service);
    showTag(*form_.IBmenuInterface_, rule_->interface);
    updateObjectButtons();
}

void FLRuleEditorController::initValueForCurrentRule()
{
    const FLRule& rule = *rule_;
    const bool allows = rule.flags.has(RuleFlag::Allow);
    const bool logs = rule.flags.has(RuleFlag::Log);
    form_.IBexpirationMode_->selectItemWithTag(int(rule.expirationMode));
    if (rule.expirationMode != ExpirationMode::Never)
        addExpirationWidgets();
    else
        removeExpirationWidgets();
    showExpirationDate();
    form_.IBname_->setText(rule.name.toString());
    form_.IBactive_->setChecked(rule.flags.has(RuleFlag::Active));
    form_.IBlog_->setChecked(logs);
    // The box says the opposite of the flag: it is checked when Continue is not set. It can be
    // changed only for a rule that both allows and logs, the same condition that switchStatus()
    // and switchLog() keep up.
    form_.IBstopProcessing_->setChecked(!rule.flags.has(RuleFlag::Continue));
    form_.IBstopProcessing_->setEnabled(logs && allows);
    showNetwork();
    showTag(*form_.IBmenuService_, rule.service);
    showTag(*form_.IBmenuInterface_, rule.interface);
    updateObjectButtons();
    form_.IBstatus_->selectCellWithTag(allows ? RuleEditorForm::Allow : RuleEditorForm::Deny);
    form_.IBstatusImage_->setPicture(statusPicture(rule));
}

PopUpButton& FLRuleEditorController::popUp(Side side)
{
    return side == Side::Source ? *form_.IBmenuSource_ : *form_.IBmenuDestination_;
}

// Network 0, this computer, stands on the side that does not hold the rule's network.
void FLRuleEditorController::showNetwork()
{
    // For a rule with network 7 and the flag set, the source shows 0 and the destination 7; with
    // the flag clear it is the other way round.
    const bool isDestination = rule_->flags.has(RuleFlag::NetworkIsDestination);
    showTag(*form_.IBmenuSource_, isDestination ? 0 : rule_->network);
    showTag(*form_.IBmenuDestination_, isDestination ? rule_->network : 0);
}

void FLRuleEditorController::updateObjectButtons()
{
    const FLNAndSWarehouse& warehouse = *records_.gWarehouse;
    // The test takes a null pointer for a missing object, which cannot be removed any more than a
    // predefined one.
    const auto removable = [](const auto* object) { return object && !object->isPredefined(); };
    const auto shows = [](const PopUpButton& popUp, const auto& objects) {
        return popUp.currentIndex() >= 0 && objects.at(popUp.selectedTag()) != nullptr;
    };
    const bool isDestination = rule_->flags.has(RuleFlag::NetworkIsDestination);
    const bool networkRemovable = removable(warehouse.networks.at(rule_->network));
    // Only the side that holds the rule's network can offer its removal, as the other side shows
    // this computer.
    form_.IBremoveSource_->setEnabled(!isDestination && networkRemovable);
    form_.IBremoveDestination_->setEnabled(isDestination && networkRemovable);
    form_.IBremoveService_->setEnabled(removable(warehouse.services.at(rule_->service)));
    form_.IBremoveInterface_->setEnabled(removable(warehouse.interfaces.at(rule_->interface)));
    // Editing goes by what the pop-up shows, not by the rule: it needs a selected item whose
    // object still exists. Both sides can thus be enabled at once.
    form_.IBeditSource_->setEnabled(shows(*form_.IBmenuSource_, warehouse.networks));
    form_.IBeditDestination_->setEnabled(shows(*form_.IBmenuDestination_, warehouse.networks));
    form_.IBeditService_->setEnabled(shows(*form_.IBmenuService_, warehouse.services));
    form_.IBeditInterface_->setEnabled(shows(*form_.IBmenuInterface_, warehouse.interfaces));
}

// The pop-ups and their objects

void FLRuleEditorController::selectNetwork(Side side)
{
    currentNetwork_.reset();
    currentMode_ = RuleEditorMode::Idle;
    // The item that makes an object carries no object's tag, so it must be caught before the tag
    // is written to the rule.
    if (isAddItem(popUp(side))) {
        createNewNetworkInEditor(side);
        return;
    }
    FLRule& rule = *rule_;
    const bool sideIsDestination = side == Side::Destination;
    const int tag = popUp(side).selectedTag();
    // True when the pop-up that was used is the one showing the rule's network. With network 5 as
    // the source, it is true for Source and false for Destination.
    const bool networkIsHere = rule.flags.has(RuleFlag::NetworkIsDestination) == sideIsDestination;
    if (tag == 0) {
        // Choosing this computer where the network stood swaps the two sides.
        if (networkIsHere)
            rule.flags.set(RuleFlag::NetworkIsDestination, !sideIsDestination);
    } else {
        // A network chosen on either side takes the place of the former one and moves the rule to
        // that side. With source 5 and destination 0, choosing 8 as the destination gives source 0
        // and destination 8.
        rule.flags.set(RuleFlag::NetworkIsDestination, sideIsDestination);
        rule.network = quint16(tag);
    }
    // Both pop-ups are set again, because a choice on one side may change what the other has to
    // show.
    showNetwork();
    updateObjectButtons();
}

void FLRuleEditorController::selectService()
{
    currentService_.reset();
    currentMode_ = RuleEditorMode::Idle;
    if (isAddItem(*form_.IBmenuService_)) {
        createNewService();
        return;
    }
    // The choice goes into the rule at once, so a later rebuild of the pop-ups finds it there. The
    // buttons follow, since the new service may be predefined.
    rule_->service = quint16(form_.IBmenuService_->selectedTag());
    updateObjectButtons();
}

void FLRuleEditorController::selectInterface()
{
    currentInterface_.reset();
    currentMode_ = RuleEditorMode::Idle;
    if (isAddItem(*form_.IBmenuInterface_)) {
        createNewInterface();
        return;
    }
    rule_->interface = quint16(form_.IBmenuInterface_->selectedTag());
    updateObjectButtons();
}

void FLRuleEditorController::createNewNetworkInEditor(Side side)
{
    // The mode remembers the side that asked, from which finishEditingSubPanel() later sets the
    // direction of the rule.
    createObject(records_.gWarehouse->networks, rule_->network,
                 side == Side::Source ? RuleEditorMode::NewSource : RuleEditorMode::NewDestination, currentNetwork_,
                 {.parts = {FLNetworkPart{}}, .icon = newNetworkIcon, .name = text("New Network", "RulesEditor")},
                 networkEditor());
}

void FLRuleEditorController::createNewService()
{
    createObject(records_.gWarehouse->services, rule_->service, RuleEditorMode::NewService, currentService_,
                 {.parts = {FLServicePart{}}, .icon = newServiceIcon, .name = text("New Service", "RulesEditor")},
                 serviceEditor());
}

void FLRuleEditorController::createNewInterface()
{
    createObject(
        records_.gWarehouse->interfaces, rule_->interface, RuleEditorMode::NewInterface, currentInterface_,
        {.parts = {FLInterfaceEditorController::newInterfacePart()}, .name = text("New Interface", "RulesEditor")},
        interfaceEditor());
}

// Opens an editor on a new object, which is kept in `current` and not yet in the warehouse. The
// rule's own reference stays as it is until the object has been added, so after a cancel the
// pop-up returns to the object used before.
template <class Object>
void FLRuleEditorController::createObject(const RecordList<Object>& objects, quint16 previous, RuleEditorMode mode,
                                          std::optional<Object>& current, Object made,
                                          const std::function<bool(Object&)>& showEditor)
{
    currentMode_ = mode;
    // The object that the rule has used until now is noted by index and name; nothing is noted
    // when it is missing.
    if (const Object* object = objects.at(previous))
        saved_ = SavedObject{previous, object->name};
    current = std::move(made);
    finishEditingSubPanel(showEditor(*current));
}

void FLRuleEditorController::editNetwork(Side side)
{
    editObject(records_.gWarehouse->networks, popUp(side),
               side == Side::Source ? RuleEditorMode::EditSource : RuleEditorMode::EditDestination, currentNetwork_,
               networkEditor());
}

void FLRuleEditorController::editService()
{
    editObject(records_.gWarehouse->services, *form_.IBmenuService_, RuleEditorMode::EditService, currentService_,
               serviceEditor());
}

void FLRuleEditorController::editInterface()
{
    editObject(records_.gWarehouse->interfaces, *form_.IBmenuInterface_, RuleEditorMode::EditInterface,
               currentInterface_, interfaceEditor());
}

// The warehouse may be fetched anew while the object editor is open: nothing of it is held across.
template <class Object>
void FLRuleEditorController::editObject(const RecordList<Object>& objects, const PopUpButton& shown,
                                        RuleEditorMode mode, std::optional<Object>& current,
                                        const std::function<bool(Object&)>& showEditor)
{
    // A pop-up without a selection gives no tag to look up, and a tag may name an object that is
    // gone. Both end here without opening an editor.
    const Object* object = shown.currentIndex() < 0 ? nullptr : objects.at(shown.selectedTag());
    if (!object)
        return;
    // A predefined object is only shown; nothing of it is taken back.
    if (object->isPredefined()) {
        // The mode stays Idle and the editor works on a local copy, so its result can be ignored.
        // The closing step still runs with false, to bring the pop-ups up to date after a possible
        // fetch.
        currentMode_ = RuleEditorMode::Idle;
        Object shownCopy = *object;
        showEditor(shownCopy);
        finishEditingSubPanel(false);
        return;
    }
    currentMode_ = mode;
    // The name is the one from before the edit: savedNetwork() and its like need it to find the
    // object again, even if the user gives the copy a new name.
    saved_ = SavedObject{shown.selectedTag(), object->name};
    current = *object;
    finishEditingSubPanel(showEditor(*current));
}

std::function<bool(FLNetwork&)> FLRuleEditorController::networkEditor()
{
    // The three kinds of object editor are wrapped as functions of one shape, which lets
    // createObject() and editObject() serve them all. The editor is given this controller as its
    // parent and opens over the form.
    return [this](FLNetwork& network) {
        return networkEditorController_.showNetworkEditorPanelForNetwork(network, *this, &form_);
    };
}

std::function<bool(FLService&)> FLRuleEditorController::serviceEditor()
{
    return [this](FLService& service) {
        return serviceEditorController_.showServiceEditorPanelForService(service, *this, &form_);
    };
}

std::function<bool(FLInterface&)> FLRuleEditorController::interfaceEditor()
{
    return [this](FLInterface& interface) {
        return interfaceEditorController_.showInterfaceEditorPanelForInterface(interface, *this, &form_);
    };
}

// The object is looked up in the present warehouse at each call, so a fetch in between does no
// harm. The result is null when nothing was saved or the object is gone, and it is good only until
// the list changes or is fetched again.
const FLNetwork* FLRuleEditorController::savedNetwork() const
{
    const auto& networks = records_.gWarehouse->networks;
    return saved_ ? networks.at(findObjectAgain(networks, saved_->index, saved_->name)) : nullptr;
}

const FLService* FLRuleEditorController::savedService() const
{
    const auto& services = records_.gWarehouse->services;
    return saved_ ? services.at(findObjectAgain(services, saved_->index, saved_->name)) : nullptr;
}

const FLInterface* FLRuleEditorController::savedInterface() const
{
    const auto& interfaces = records_.gWarehouse->interfaces;
    return saved_ ? interfaces.at(findObjectAgain(interfaces, saved_->index, saved_->name)) : nullptr;
}

// The closing step of every object editor, accepted or not. Which list and which field of the rule
// are concerned follows from currentMode_, so the mode must not be reset before this call.
void FLRuleEditorController::finishEditingSubPanel(bool accepted)
{
    FLNAndSWarehouse& warehouse = *records_.gWarehouse;
    FLRule& rule = *rule_;
    bool changed = false;
    // Adds a new object at the end of its list and lets the rule refer to it: the thirteenth
    // object gets reference 12. If the list refuses it, there is a beep and the rule keeps its
    // former reference.
    const auto appended = [&](auto& objects, auto& object, quint16& reference) {
        if (!objects.add(std::move(object))) {
            beep();
            return false;
        }
        reference = quint16(objects.count() - 1);
        return true;
    };
    // A cancelled editor is treated as Idle, which matches no case, so the warehouse stays as it
    // is.
    switch (accepted ? currentMode_ : RuleEditorMode::Idle) {
    case RuleEditorMode::EditSource:
    case RuleEditorMode::EditDestination:
        // An edited object keeps its place in the list, so the rule's reference and direction need
        // no change, and both sides are handled alike.
        putBack(warehouse.networks, savedNetwork(), *currentNetwork_);
        changed = true;
        break;
    case RuleEditorMode::EditService:
        putBack(warehouse.services, savedService(), *currentService_);
        changed = true;
        break;
    case RuleEditorMode::EditInterface:
        putBack(warehouse.interfaces, savedInterface(), *currentInterface_);
        changed = true;
        break;
    case RuleEditorMode::NewSource:
    case RuleEditorMode::NewDestination:
        changed = appended(warehouse.networks, *currentNetwork_, rule.network);
        // The direction changes only when the network was added. Otherwise the rule's former
        // network would be moved to the other side.
        if (changed)
            rule.flags.set(RuleFlag::NetworkIsDestination, currentMode_ == RuleEditorMode::NewDestination);
        break;
    case RuleEditorMode::NewService:
        changed = appended(warehouse.services, *currentService_, rule.service);
        break;
    case RuleEditorMode::NewInterface:
        changed = appended(warehouse.interfaces, *currentInterface_, rule.interface);
        break;
    default:
        break;
    }
    // The copies may have been moved from and are of no further use. saved_ is cleared only now,
    // because the cases above find the edited object through it.
    currentNetwork_.reset();
    currentService_.reset();
    currentInterface_.reset();
    saved_.reset();
    currentMode_ = RuleEditorMode::Idle;
    // The warehouse is sent without waiting for the rule to be accepted, so a new or changed
    // object stays even if the rule editor is then cancelled.
    if (changed)
        records_.MPSetWarehouse();
    // The pop-ups show the warehouse as it is now, which a fetch may also have replaced during the edit.
    createMenus();
    showNetwork();
    showTag(*form_.IBmenuService_, rule.service);
    showTag(*form_.IBmenuInterface_, rule.interface);
    updateObjectButtons();
}

void FLRuleEditorController::removeNetwork(Side side)
{
    removeObject(&FLNAndSWarehouse::networks, &FLRule::network, popUp(side),
                 side == Side::Source ? *form_.IBremoveSource_ : *form_.IBremoveDestination_);
}

void FLRuleEditorController::removeService()
{
    removeObject(&FLNAndSWarehouse::services, &FLRule::service, *form_.IBmenuService_, *form_.IBremoveService_);
}

void FLRuleEditorController::removeInterface()
{
    removeObject(&FLNAndSWarehouse::interfaces, &FLRule::interface, *form_.IBmenuInterface_, *form_.IBremoveInterface_);
}

// Deletes the object shown in a pop-up, for all three kinds. `list` and `reference` are pointers
// to members: the first picks the list in the warehouse, the second the field of the rule that
// refers to it. They must belong to the same kind of object as the pop-up.
template <class Object>
void FLRuleEditorController::removeObject(RecordList<Object> FLNAndSWarehouse::*list, quint16 FLRule::*reference,
                                          PopUpButton& popUp, QPushButton& button)
{
    constexpr bool isNetwork = std::same_as<Object, FLNetwork>;
    constexpr bool isService = std::same_as<Object, FLService>;
    const RemovalTexts& texts = isNetwork ? networkRemoval : isService ? serviceRemoval : interfaceRemoval;
    // The kind is known at compile time, and it picks both the wording and the request that the
    // daemon gets.
    const auto request = isNetwork   ? &DaemonClient::FLMPDeleteNetworkAtIndex
                         : isService ? &DaemonClient::FLMPDeleteServiceAtIndex
                                     : &DaemonClient::FLMPDeleteInterfaceAtIndex;

    // An empty pop-up gives -1, for which the list has no object, so the method returns at the
    // test below.
    const int index = popUp.currentIndex() < 0 ? -1 : popUp.selectedTag();
    const Object* object = ((*records_.gWarehouse).*list).at(index);
    if (!object || object->isPredefined())
        return;
    // An object in use is refused before the question is asked, since rules refer to objects by
    // number and would be left pointing at something else.
    if (isObjectInUse(*object, index, *records_.gFirewall)) {
        showSheet(&form_, {.title = text(texts.refusedTitle, "RulesEditor"),
                           .message = texts.refusedMessage ? text(texts.refusedMessage, "RulesEditor") : QString()});
        return;
    }
    // The name is copied because the answer comes later, when the pointer to the object may no
    // longer be valid.
    const FixedText<64> name = object->name;
    const bool sideIsDestination = &popUp == form_.IBmenuDestination_;
    confirm(&form_, irreversible(text(texts.question, "RulesEditor"), text("Delete")),
            [this, list, reference, request, index, name, sideIsDestination, &button] {
                // The editor may have been closed while the question was open, and the code below
                // needs its rule.
                if (!rule_)
                    return;
                // The warehouse may have been fetched anew while the question was open.
                warehouseDidChange();
                // Index and name are both handed over, as the index alone could mean another
                // object after a fetch. Without a result nothing has been deleted, and the daemon
                // is not told.
                const std::optional<int> deleted =
                    deleteObject((*records_.gWarehouse).*list, *records_.gFirewall, index, name);
                if (!deleted) {
                    beep();
                    return;
                }
                currentMode_ = RuleEditorMode::Idle;
                // The daemon is told of this one deletion instead of being sent the whole
                // warehouse. It gets the index that deleteObject() returned, not the one noted
                // before the question.
                records_.command(request, quint16(*deleted));
                // The deletion has shifted or removed items, so the pop-ups are rebuilt before a
                // position in them is chosen.
                createMenus();
                PopUpButton& asking = isNetwork ? (sideIsDestination ? *form_.IBmenuDestination_ : *form_.IBmenuSource_)
                                      : isService ? *form_.IBmenuService_
                                                  : *form_.IBmenuInterface_;
                // The position is held at the last item before the separator and the item that
                // makes an object. With two networks left the pop-up has four items, and min(3, 1)
                // selects position 1.
                asking.setCurrentIndex(std::min(isNetwork ? positionAfterNetworkDeletion : 0, asking.count() - 3));
                // The rule referred to the object that is now gone, so it takes the object on
                // which the pop-up has come to stand.
                rule_->*reference = quint16(asking.selectedTag());
                if (isNetwork)
                    showNetwork();
                else
                    showTag(asking, rule_->*reference);
                updateObjectButtons();
                // This must follow updateObjectButtons(), which could enable the button again for
                // the object now shown.
                button.setEnabled(false);
            });
}

void FLRuleEditorController::showAvailableInterfaces()
{
    if (!rule_)
        return;
    // The mode says that the list of interfaces is open and is reset by the callback when it
    // closes. Nothing in the rule changes here.
    currentMode_ = RuleEditorMode::InterfaceList;
    interfacePanelController_.showInterfaceSheetForWindow(&form_, [this] { currentMode_ = RuleEditorMode::Idle; });
}

// Allow, deny and the options

void FLRuleEditorController::switchStatus(int tag)
{
    const bool allows = tag == RuleEditorForm::Allow;
    // The flag is written at once, because the picture and switchLog() read it from the rule.
    rule_->flags.set(RuleFlag::Allow, allows);
    // A rule that denies cannot continue, so the box is checked and locked. Going back to Allow
    // unlocks it only if logging is on, and it stays checked until the user clears it.
    if (!allows)
        form_.IBstopProcessing_->setChecked(true);
    form_.IBstopProcessing_->setEnabled(allows && form_.IBlog_->isChecked());
    form_.IBstatusImage_->setPicture(statusPicture(*rule_));
}

void FLRuleEditorController::switchLog()
{
    // For a rule that denies, the box is already checked and locked, whether it logs or not.
    if (!rule_->flags.has(RuleFlag::Allow))
        return;
    const bool logs = form_.IBlog_->isChecked();
    // Continuing is offered only together with logging. The box is checked again before it is
    // locked, or getCurrentRuleValue() would still read a cleared box as Continue.
    if (!logs)
        form_.IBstopProcessing_->setChecked(true);
    form_.IBstopProcessing_->setEnabled(logs);
}

void FLRuleEditorController::switchStopProcessing()
{
    // Only clearing the box brings the warning. The rule is not touched here; the box is read when
    // the form is validated.
    if (!form_.IBstopProcessing_->isChecked())
        showSheet(&form_, {.title = text("Warning Stop Processing", "RulesEditor")});
}

bool FLRuleEditorController::getCurrentRuleValue()
{
    FLRule& rule = *rule_;
    // The flags are built from nothing, so each one that should last has to be set again below
    // from its widget.
    rule.flags = {};
    // Source 0 means that the network is the destination: source 0 and destination 5 give network
    // 5 with the flag set, source 5 gives network 5 with the flag clear. If the network is
    // missing, its pop-up is empty and the number already in the rule is used.
    const int source = tagOr(*form_.IBmenuSource_, rule.network);
    if (source == 0) {
        rule.network = quint16(tagOr(*form_.IBmenuDestination_, rule.network));
        rule.flags.set(RuleFlag::NetworkIsDestination);
    } else {
        rule.network = quint16(source);
    }
    // An empty pop-up leaves the number as it was, so a rule with a missing service or interface
    // can be accepted without losing the reference.
    rule.service = quint16(tagOr(*form_.IBmenuService_, rule.service));
    rule.interface = quint16(tagOr(*form_.IBmenuInterface_, rule.interface));
    rule.flags.set(RuleFlag::Allow, form_.IBstatus_->selectedTag() == RuleEditorForm::Allow);
    rule.flags.set(RuleFlag::Active, form_.IBactive_->isChecked());
    rule.flags.set(RuleFlag::Log, form_.IBlog_->isChecked());
    rule.flags.set(RuleFlag::Continue, !form_.IBstopProcessing_->isChecked());

    const QString name = form_.IBname_->text();
    if (name.isEmpty()) {
        refuse(&form_, text("The rule has no name.", "RulesEditor"),
               text("Please set a name for the rule.", "RulesEditor"));
        return false;
    }
    // The name is compared as it will be stored: cut to its field.
    const FixedText<128> stored(name);
    // Only a new rule is compared with the list, since an edited rule would collide with its own
    // entry there. The parent is asked now, not when the form opens, because an edit turns into an
    // addition when its rule disappears.
    const bool taken =
        parent_->currentGeneralMode() == GeneralMode::NewRule &&
        std::ranges::any_of(records_.gFirewall->rules, [&](const FLRule& other) { return other.name == stored; });
    rule.name = stored;
    if (taken) {
        refuse(&form_, text("This rule name is already in use.", "RulesEditor"),
               text("Please set another name for the rule.", "RulesEditor"));
        return false;
    }

    // A rule without expiration is done here; the date matters only for the other modes.
    if (rule.expirationMode == ExpirationMode::Never)
        return true;
    // Zero stands for a date that was not set. It is tested first, as it would otherwise be
    // reported as a date in the past.
    if (rule.expirationDate == 0) {
        refuse(&form_, text("The date of expiration is not set.", "RulesEditor"),
               text("Please set a date of expiration for the rule.", "RulesEditor"));
        return false;
    }
    // A date equal to the present moment is refused too, which agrees with firewallChanged(),
    // where such a rule counts as expired.
    if (rule.expirationDate <= currentTime()) {
        refuse(&form_, text("The date of expiration is not correct.", "RulesEditor"),
               text("The date must be set in the future, not in the past.", "RulesEditor"));
        return false;
    }
    return true;
}

// Expiration

void FLRuleEditorController::switchExpirationMode(int tag)
{
    FLRule& rule = *rule_;
    rule.expirationMode = ExpirationMode(tag);
    // Choosing Never forgets the date, so going back to another mode asks for a new one. A change
    // between two modes that expire keeps a date that is still to come.
    if (rule.expirationMode == ExpirationMode::Never) {
        removeExpirationWidgets();
        rule.expirationDate = 0;
    } else {
        addExpirationWidgets();
        // A date that has passed is turned into one that is not set, so the form asks for a date
        // instead of showing one it would refuse.
        if (rule.expirationDate <= currentTime())
            rule.expirationDate = 0;
    }
    showExpirationDate();
}

void FLRuleEditorController::addExpirationWidgets()
{
    form_.IBexpirationLabel_->setVisible(true);
    form_.IBexpirationDate_->setVisible(true);
    form_.IBexpirationButton_->setEnabled(true);
}

void FLRuleEditorController::removeExpirationWidgets()
{
    form_.IBexpirationLabel_->setVisible(false);
    form_.IBexpirationDate_->setVisible(false);
    // The button stays in its place and is only disabled, whereas the label and the date are
    // hidden.
    form_.IBexpirationButton_->setEnabled(false);
}

/// A date that is not set shows "Date to be set", greyed.
void FLRuleEditorController::showExpirationDate()
{
    const qint32 date = rule_->expirationDate;
    form_.IBexpirationDate_->setText(date == 0 ? QString() : formatDate(date, dateAndTimeFormat(context_.defaults)));
}

void FLRuleEditorController::setExpirationDate()
{
    if (!rule_ || rule_->expirationMode == ExpirationMode::Never)
        return;
    const qint64 now = currentTime();
    // The calendar opens on the rule's date, but never before the present: a date of 0 opens it on
    // the current time.
    const qint64 start = rule_->expirationDate >= now ? rule_->expirationDate : now;
    // The mode marks the sheet as open until expirationDateSheetDidEnd() resets it, on acceptance
    // and on cancel alike.
    currentMode_ = RuleEditorMode::DateSheet;
    calendarPanel_.beginSheetForDate(
        QDateTime::fromSecsSinceEpoch(start), &form_, [this](const QDateTime& date) { return isValidDate(date); },
        [this](bool accepted) { expirationDateSheetDidEnd(accepted); });
}

bool FLRuleEditorController::isValidDate(const QDateTime& date)
{
    // Strictly later than now, the same limit that getCurrentRuleValue() applies. That check is
    // still needed, because time goes on between the choice of the date and the OK in the form.
    if (date.toSecsSinceEpoch() > currentTime())
        return true;
    beep();
    runAlert(&calendarPanel_, {.title = text("The date of expiration is not correct.", "RulesEditor"),
                               .message = text("The date must be set in the future, not in the past.", "RulesEditor")});
    return false;
}

void FLRuleEditorController::expirationDateSheetDidEnd(bool accepted)
{
    // A cancelled sheet leaves the rule's date alone, and a sheet that ends after the editor has
    // closed finds no rule to write to.
    if (accepted && rule_) {
        // The field is 32 bits wide: a later date is held at its end, in January 2038.
        constexpr qint64 first = std::numeric_limits<qint32>::min();
        constexpr qint64 last = std::numeric_limits<qint32>::max();
        // The value is limited while it is still 64 bits wide. 2200000000 becomes 2147483647; a
        // plain conversion would give -2094967296, a date long past.
        rule_->expirationDate = qint32(std::clamp(calendarPanel_.date().toSecsSinceEpoch(), first, last));
        showExpirationDate();
    }
    currentMode_ = RuleEditorMode::Idle;
}

// Takes the expiration out of both the rule and the form. After an expiry this is needed for the
// copy to be accepted at all, as getCurrentRuleValue() refuses a date that has passed.
void FLRuleEditorController::clearExpiration()
{
    rule_->expirationMode = ExpirationMode::Never;
    rule_->expirationDate = 0;
    form_.IBexpirationMode_->selectItemWithTag(int(ExpirationMode::Never));
    removeExpirationWidgets();
    showExpirationDate();
}

/// Shows the alert over the open date sheet, which closes, unchanged, once the alert has been read.
void FLRuleEditorController::closeDateSheetAfter(const Alert& alert)
{
    showSheet(&calendarPanel_, alert, [this](int) {
        // The sheet may have been closed while the alert was showing, and is then left alone.
        // Rejecting it leaves the rule's date as it is.
        if (calendarPanel_.isVisible())
            calendarPanel_.reject();
    });
}

// Called by firewallChanged() once the edited rule is no longer in the list and the edit has
// become an addition. The editor stays open with the user's values, so that the rule can be added
// again or given up.
void FLRuleEditorController::ruleDidExpire()
{
    if (!rule_)
        return;
    beep();
    const Alert alert{
        .title = text("This rule has expired and was removed from the list of rules.", "RulesEditor"),
        .message = text("If you click on the OK button in the Rule Editor, the rule will be added to the list of "
                        "rules.",
                        "RulesEditor")};
    // The alert goes over the window in front: the date sheet if it is open, otherwise the form.
    if (isDateSheetOpen())
        closeDateSheetAfter(alert);
    else
        showSheet(&form_, alert);
    clearExpiration();
}

void FLRuleEditorController::ruleDidDisable()
{
    if (!rule_)
        return;
    // The alert appears only when a date sheet has to be closed. Otherwise the change shows in the
    // form alone, where the expiration goes and the Active box is cleared.
    if (isDateSheetOpen())
        closeDateSheetAfter({.title = text("This rule has expired and got disabled.", "RulesEditor"),
                             .message = text("The Date & Time editor sheet will now close.", "RulesEditor")});
    clearExpiration();
    // The box has to be cleared, not just the flag: getCurrentRuleValue() takes Active from the
    // box, and OK would otherwise switch the expired rule on again.
    form_.IBactive_->setChecked(false);
}

} // namespace fenlock
