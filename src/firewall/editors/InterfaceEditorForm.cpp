/*
 * Builds the form for an interface part: a menu of the two kinds, whose tags are the values of
 * Kind, and below it a panel with name and unit.
 */
#include "firewall/editors/InterfaceEditorForm.h"

#include "kit/forms/FormattedField.h"
#include "kit/forms/Room.h"
#include "model/records/Warehouse.h"

namespace fenlock {
namespace {

constexpr int interfaceNameLength = 9;
constexpr int unitWidth = 80;

} // namespace

InterfaceEditorForm::InterfaceEditorForm() : ObjectEditorForm(text("Interface", "RulesEditor"))
{
    IBinterfaceType_->setItems({
        {text("Any interface", "RulesEditor"), int(FLInterfacePart::Kind::Any)},
        {text("Named interface", "RulesEditor"), int(FLInterfacePart::Kind::Named)},
    });
    setFormatter(IBinterfaceName_, TFLimitedStringFormatter(interfaceNameLength));
    setFormatter(IBinterfaceIndex_, TFUnsignedShortFormatter());
    layOut(Column{
        Form{Field{text("Kind:", "RulesEditor"), IBinterfaceType_}},
        Panel{IBgroup_, Form{Field{text("Interface name:", "RulesEditor"), IBinterfaceName_},
                             Field{text("Unit:", "RulesEditor"), Width{unitWidth, IBinterfaceIndex_}}}},
    });
    // IBgroup_ is what comes and goes with the kind, so it is the one arrangement to keep room
    // for. It has its content only after layOut().
    keepRoomFor(*IBpartArea_, {{IBgroup_}});
}

} // namespace fenlock
