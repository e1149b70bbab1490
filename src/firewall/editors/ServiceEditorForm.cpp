#include "firewall/editors/ServiceEditorForm.h"

namespace fenlock {
namespace {

constexpr int numberWidth = 80;

} // namespace

ServiceEditorForm::ServiceEditorForm() : ObjectEditorForm(text("Service", "RulesEditor"))
{
    IBprotocol_->setItems({
        {text("Any protocol", "RulesEditor"), int(Protocol::Any)},
        {text("TCP", "RulesEditor"), int(Protocol::TCP)},
        {text("UDP", "RulesEditor"), int(Protocol::UDP)},
        {text("ICMP", "RulesEditor"), int(Protocol::ICMP)},
        {text("IGMP", "RulesEditor"), int(Protocol::IGMP)},
    });
    accessible(IBfirst_, text("Port or type", "RulesEditor"));
    accessible(IBsecond_, text("Last port or code", "RulesEditor"));
    IBlabel1_->setBuddy(IBfirst_);
    IBlabel2_->setBuddy(IBsecond_);
    layOut(Form{
        Field{text("Protocol:", "RulesEditor"), IBprotocol_},
        Field{{}, Panel{IBportGroup_, Column{
                                          IBtype_,
                                          Row{Panel{IBgroup1_, Row{IBlabel1_, Width{numberWidth, IBfirst_}}},
                                              Panel{IBgroup2_, Row{IBcode_, IBlabel2_, Width{numberWidth, IBsecond_}}},
                                              Stretch{}},
                                          Form{Field{text("Known as:", "RulesEditor"), IBport_}},
                                      }}},
        Field{{}, IBbroadcast_},
    });
}

} // namespace fenlock
