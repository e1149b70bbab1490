/*
 * Prepares the widgets common to the object editors and arranges them around a part area that the
 * subclass supplies. The constructor does what needs no subclass widget; layOut follows once those
 * widgets exist.
 */
#include "firewall/editors/ObjectEditorForm.h"

#include "kit/forms/FormattedField.h"

namespace fenlock {
namespace {

constexpr int nameLength = 31;
constexpr int editorWidth = 440;

} // namespace

ObjectEditorForm::ObjectEditorForm(const QString& title) : EditorDialog(title)
{
    setFormatter(IBname_, TFLimitedStringFormatter(nameLength));
    IBlock_->setAccessibleName(text("Predefined, cannot be changed", "RulesEditor"));
    // The hidden lock keeps its space, so the name field has the same width for predefined and
    // other objects.
    QSizePolicy keepsRoom = IBlock_->sizePolicy();
    keepsRoom.setRetainSizeWhenHidden(true);
    IBlock_->setSizePolicy(keepsRoom);
    setMinimumWidth(editorWidth);
}

void ObjectEditorForm::layOut(const LayoutItem& partArea)
{
    Column{
        Form{Field{text("Name:", "RulesEditor"), Row{IBname_, IBlock_}}},
        Group(IBslideInfo_, Panel{IBpartArea_, Column{partArea, Stretch{}}}),
        Row{IBprevious_, IBnext_, Stretch{}, IBadd_, IBremove_},
        Stretch{},
        buttonRow(),
    }
        .attachTo(this);
}

} // namespace fenlock
