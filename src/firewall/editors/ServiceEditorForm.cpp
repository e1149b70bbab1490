/*
 * Builds the service editor's form: it fills the protocol menu, ties the labels to the number
 * fields, lays out the part area and finally reserves room for it. One pair of number fields
 * serves ports as well as message types and codes.
 */
#include "firewall/editors/ServiceEditorForm.h"

#include "kit/forms/Room.h"

namespace fenlock {
namespace {

constexpr int numberWidth = 80;

} // namespace

ServiceEditorForm::ServiceEditorForm() : ObjectEditorForm(text("Service", "RulesEditor"))
{
    // Each entry carries its Protocol value, so the order of the menu is free to differ from the
    // order of the enum.
    IBprotocol_->setItems({
        {text("Any protocol", "RulesEditor"), int(Protocol::Any)},
        {text("TCP", "RulesEditor"), int(Protocol::TCP)},
        {text("UDP", "RulesEditor"), int(Protocol::UDP)},
        {text("ICMP", "RulesEditor"), int(Protocol::ICMP)},
        {text("IGMP", "RulesEditor"), int(Protocol::IGMP)},
    });
    // The labels get no text here, and what the fields mean depends on the protocol, so the
    // accessible names give both meanings.
    accessible(IBport1_, text("Port or type", "RulesEditor"));
    accessible(IBport2_, text("Last port or code", "RulesEditor"));
    IBlabelPort1_->setBuddy(IBport1_);
    IBlabelPort2_->setBuddy(IBport2_);
    // The mode buttons, numbers and known ports share the panel IBgroup_, so they can be hidden in
    // one step. Broadcast stays outside it, as it is stored for every protocol.
    layOut(Form{
        Field{text("Protocol:", "RulesEditor"), IBprotocol_},
        Field{{},
              Panel{IBgroup_,
                    Column{
                        IBmatrix_,
                        Row{Panel{IBgroup1_, Row{IBlabelPort1_, Width{numberWidth, IBport1_}}},
                            Panel{IBgroup2_, Row{IBcode_, IBlabelPort2_, Width{numberWidth, IBport2_}}}, Stretch{}},
                        Form{Field{text("Known as:", "RulesEditor"), IBportNumber_}},
                        Stretch{},
                    }}},
        Field{{}, IBbroadcast_},
    });
    // The fields of every protocol and mode have their room, which stays when a protocol has none.
    keepRoomFor(*IBgroup_,
                {{IBmatrix_->cellWithTag(Interval), IBgroup1_, IBgroup2_, IBcode_, IBlabelPort1_, IBlabelPort2_}});
    // Without this, hiding the group would give up its height and the Broadcast box below would
    // jump upwards.
    QSizePolicy keepsRoom = IBgroup_->sizePolicy();
    keepsRoom.setRetainSizeWhenHidden(true);
    IBgroup_->setSizePolicy(keepsRoom);
}

} // namespace fenlock
