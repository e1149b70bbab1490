/*
 * Shows one part of an interface object in the form and stores it again when asked. showPart()
 * selects the kind in the menu, lets switchPanelInterface() show or hide the name and unit fields,
 * and then fills them from the part; readPart() goes the other way and hands the field texts to
 * storeInterfacePart(). A choice in the menu goes through switchType(), which writes the new kind
 * to the part at once.
 */
#include "firewall/editors/FLInterfaceEditorController.h"

#include "firewall/editors/parts/InterfacePartFields.h"

namespace fenlock {
namespace {

const ObjectEditorTexts interfaceTexts{
    "This interface contains incorrect data.",
    "Check that the IP addresses are correct.",
    "The interface has no name.",
    "Please set a name for the interface.",
    "This interface name is already in use.",
    "Please set another name for the interface.",
};

} // namespace

FLInterfaceEditorController::FLInterfaceEditorController(PaneContext& context)
    : ObjectEditor(context.records, form_, interfaceTexts)
{
    // The base is constructed before form_, although it is given form_ as an argument, so the form
    // can be attached only here, when both exist.
    attachForm();
    connect(form_.IBinterfaceType_, &PopUpButton::chosen, this, &FLInterfaceEditorController::switchType);
}

void FLInterfaceEditorController::setPartControlsEnabled(bool enabled)
{
    for (QWidget* control :
         std::initializer_list<QWidget*>{form_.IBinterfaceType_, form_.IBinterfaceName_, form_.IBinterfaceIndex_})
        control->setEnabled(enabled);
}

void FLInterfaceEditorController::showPart()
{
    form_.IBinterfaceType_->selectItemWithTag(int(part().kind));
    switchPanelInterface(part().kind);
    initValueForCurrentSubInterface();
}

void FLInterfaceEditorController::switchPanelInterface(Kind kind)
{
    // Another kind leaves the panel as it was.
    if (kind != Kind::Any && kind != Kind::Named)
        return;
    form_.IBgroup_->setVisible(kind == Kind::Named);
    form_.fitContent();
}

void FLInterfaceEditorController::initValueForCurrentSubInterface()
{
    // Both fields are set for every part, so that nothing of the part shown before stays behind.
    form_.IBinterfaceName_->setText(part().name.toString());
    form_.IBinterfaceIndex_->setText(QString::number(part().unit));
}

bool FLInterfaceEditorController::readPart()
{
    return storeInterfacePart(part(), Kind(form_.IBinterfaceType_->selectedTag()), form_.IBinterfaceName_->text(),
                              form_.IBinterfaceIndex_->text());
}

void FLInterfaceEditorController::switchType(int tag)
{
    if (!isEditing() || !hasPart() || isPredefined())
        return;
    switchPanelInterface(Kind(tag));
    part().kind = Kind(tag);
    initValueForCurrentSubInterface();
}

} // namespace fenlock
