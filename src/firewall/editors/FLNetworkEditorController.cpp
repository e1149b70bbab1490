/*
 * Shows one part of a network in the editor and reads it back, with a panel that changes with the
 * part's kind. switchPanelInterface() decides which groups are visible and editable, and
 * initValueForCurrentSubNetwork() then fills them; showPart() runs both, and so does
 * networkInterfaceChanged() for the kinds that stand for this computer. For those kinds both
 * functions go by interfaces_.items(): more than one entry means a table, otherwise the address
 * fields are used. They have to agree on this, or the values would go to hidden widgets.
 */
#include "firewall/editors/FLNetworkEditorController.h"

#include "firewall/editors/parts/NetworkPartFields.h"
#include "kit/forms/Beep.h"
#include "kit/forms/Room.h"
#include "model/address/TFIPAddress.h"
#include "model/address/TFIPConversion.h"

namespace fenlock {
namespace {

const ObjectEditorTexts networkTexts{
    "This network contains incorrect data.",
    "Check that the IP addresses are correct.",
    "The network has no name.",
    "Please set a name for the network.",
    "This network name is already in use.",
    "Please set another name for the network.",
};

QString dotted(quint32 address)
{
    return TFIPAddress(address).stringValue();
}

// A field that is not editable still shows its text, but neither Tab nor a click gives it the
// focus.
void setEditable(QLineEdit* field, bool editable)
{
    field->setReadOnly(!editable);
    field->setFocusPolicy(editable ? Qt::StrongFocus : Qt::NoFocus);
}

} // namespace

FLNetworkEditorController::FLNetworkEditorController(PaneContext& context)
    : ObjectEditor(context.records, form_, networkTexts),
      interfaces_(context.interfaces),
      addresses_(context.interfaces, OwnAddressTable::Shows::Addresses),
      networks_(context.interfaces, OwnAddressTable::Shows::Networks)
{
    attachForm();
    using Self = FLNetworkEditorController;
    form_.IBarray_->setTableModel(&addresses_);
    form_.IBarray2_->setTableModel(&networks_);
    connect(form_.IBnetworkType_, &PopUpButton::chosen, this, &Self::switchType);
    connect(form_.IBdnrButton1_, &QPushButton::clicked, this, [this] { resolve(*form_.IBaddress1_); });
    connect(form_.IBdnrButton2_, &QPushButton::clicked, this, [this] { resolve(*form_.IBaddress2_); });
    connect(&context, &PaneContext::networkInterfaceChanged, this, &Self::networkInterfaceChanged);
}

void FLNetworkEditorController::setPartControlsEnabled(bool enabled)
{
    for (QWidget* control :
         std::initializer_list<QWidget*>{form_.IBnetworkType_, form_.IBlabelAddress1_, form_.IBlabelAddress2_,
                                         form_.IBlabelAddress3_, form_.IBaddress1_, form_.IBaddress2_})
        control->setEnabled(enabled);
}

void FLNetworkEditorController::showPart()
{
    form_.IBnetworkType_->selectItemWithTag(int(part().type));
    switchPanelInterface(part().type);
    initValueForCurrentSubNetwork();
}

// The kinds that show tables of this computer's addresses show them only when it has more than one; the tables are
// hidden when they are not measured.
void FLNetworkEditorController::keepRoomForEveryKind(bool tables)
{
    // roomWithTables_ is empty at first and so differs from both values, which makes the first
    // call measure. After that only a change of `tables` does, as when the number of entries goes
    // from 1 to 2.
    if (std::exchange(roomWithTables_, tables) == tables)
        return;
    std::vector<std::vector<QWidget*>> arrangements{{form_.IBgroup1_, form_.IBgroup2_}};
    // Each table stands alone in its arrangement, as neither is shown together with another group.
    if (tables)
        arrangements.insert(arrangements.end(), {{form_.IBgroup3_}, {form_.IBgroup4_}});
    keepRoomFor(*form_.IBpartArea_, arrangements);
}

void FLNetworkEditorController::switchPanelInterface(Type type)
{
    const size_t own = interfaces_.items().size();
    const bool table = own > 1;
    const bool locked = isPredefined();
    QLineEdit* first = form_.IBaddress1_;
    QLineEdit* second = form_.IBaddress2_;
    // The captions used here are also listed in NetworkEditorForm, which measures them for the
    // label width. A new one has to be added there too, or the fields may not line up.
    const auto label = [](QLabel* caption, const char* key) { caption->setText(text(key, "RulesEditor")); };

    bool group1 = false, group2 = false, editable = false;
    switch (type) {
    case Type::Any:
        break;
    case Type::OwnAddress:
        // With no entry at all the group is shown as well, and then reads that the address is not
        // available.
        group1 = !table;
        label(form_.IBlabelAddress1_, "My Address:");
        break;
    case Type::OwnNetwork:
        group1 = group2 = !table;
        label(form_.IBlabelAddress1_, "From address:");
        label(form_.IBlabelAddress2_, "To address:");
        break;
    case Type::Address:
        group1 = editable = true;
        label(form_.IBlabelAddress1_, "IP address:");
        break;
    case Type::AddressWithMask:
        group1 = group2 = editable = true;
        label(form_.IBlabelAddress1_, "IP address:");
        label(form_.IBlabelAddress2_, "Subnet mask:");
        break;
    case Type::Range:
        group1 = group2 = editable = true;
        label(form_.IBlabelAddress1_, "From address:");
        label(form_.IBlabelAddress2_, "To address:");
        break;
    }
    form_.IBgroup1_->setVisible(group1);
    form_.IBgroup2_->setVisible(group2);
    form_.IBgroup3_->setVisible(type == Type::OwnAddress && table);
    form_.IBgroup4_->setVisible(type == Type::OwnNetwork && table);
    setEditable(first, editable);
    setEditable(second, editable);
    // Predefined networks are never looked up: that would change what they hold.
    form_.IBdnrButton1_->setEnabled(editable && !locked);
    // Only a range has a second address to look up; with AddressWithMask that field holds the
    // mask.
    form_.IBdnrButton2_->setEnabled(type == Type::Range && !locked);
    keepRoomForEveryKind(table);
    form_.fitContent();
}

void FLNetworkEditorController::initValueForCurrentSubNetwork()
{
    const FLNetworkPart& shown = part();
    const FLNetworkInterface& own = interfaces_.items();
    const QString notAvailable = text("Not available");
    switch (shown.type) {
    case Type::Any:
        break;
    case Type::OwnAddress:
        if (own.size() > 1)
            addresses_.reloadData();
        else
            form_.IBaddress1_->setText(own.empty() ? notAvailable : dotted(own.front().address));
        break;
    case Type::OwnNetwork:
        if (own.size() > 1) {
            networks_.reloadData();
        } else {
            const quint32 address = own.empty() ? 0 : own.front().address;
            const quint32 mask = own.empty() ? 0 : own.front().netmask;
            // The network runs from the address with its host bits cleared to the address with
            // them set. With a mask whose last byte is 0, an address whose last byte is 20 gives a
            // range from 0 to 255 in that byte.
            form_.IBaddress1_->setText(own.empty() ? notAvailable : dotted(address & mask));
            form_.IBaddress2_->setText(own.empty() ? notAvailable : dotted(address | ~mask));
        }
        break;
    case Type::Address:
        form_.IBaddress1_->setText(dotted(shown.first));
        break;
    case Type::AddressWithMask:
    case Type::Range:
        form_.IBaddress1_->setText(dotted(shown.first));
        form_.IBaddress2_->setText(dotted(shown.second));
        break;
    }
}

bool FLNetworkEditorController::readPart()
{
    QString first = form_.IBaddress1_->text();
    QString second = form_.IBaddress2_->text();
    const bool valid = storeNetworkPart(part(), Type(form_.IBnetworkType_->selectedTag()), first, second);
    // storeNetworkPart() can change the two strings. A field is set only when its text differs,
    // since setText() moves the cursor to the end and drops the selection.
    if (first != form_.IBaddress1_->text())
        form_.IBaddress1_->setText(first);
    if (second != form_.IBaddress2_->text())
        form_.IBaddress2_->setText(second);
    return valid;
}

void FLNetworkEditorController::switchType(int tag)
{
    if (!isEditing() || !hasPart() || isPredefined())
        return;
    const Type type = Type(tag);
    switchPanelInterface(type);
    // The type has to be in the part before the fields are filled, because
    // initValueForCurrentSubNetwork() goes by part().type and not by the menu.
    part().type = type;
    // The other kinds keep what the fields hold, so that typed addresses survive a change of kind.
    if (type == Type::OwnAddress || type == Type::OwnNetwork)
        initValueForCurrentSubNetwork();
}

void FLNetworkEditorController::resolve(QLineEdit& field)
{
    if (field.text().isEmpty()) {
        beep();
        return;
    }
    // Without an answer the field keeps what was typed.
    if (const std::optional<QString> answer = TFIPConversion::convertIP(field.text()))
        field.setText(*answer);
}

void FLNetworkEditorController::networkInterfaceChanged()
{
    // Predefined networks are not left out here, unlike in switchType(), since only the display
    // changes and the part stays as it is.
    if (!isEditing() || !hasPart())
        return;
    if (part().type == Type::OwnAddress || part().type == Type::OwnNetwork) {
        switchPanelInterface(part().type);
        initValueForCurrentSubNetwork();
    }
}

} // namespace fenlock
