#include "firewall/editors/ObjectEditorController.h"

#include "kit/prompts/Alert.h"

namespace fenlock {

ObjectEditorController::ObjectEditorController(ObjectEditorForm& form, const ObjectEditorTexts& texts)
    : form_(form), texts_(texts)
{
}

void ObjectEditorController::attachForm()
{
    connect(form_.IBnext_, &QPushButton::clicked, this, &ObjectEditorController::goToNext);
    connect(form_.IBprevious_, &QPushButton::clicked, this, &ObjectEditorController::goToPrevious);
    connect(form_.IBadd_, &QPushButton::clicked, this, &ObjectEditorController::addPart);
    connect(form_.IBremove_, &QPushButton::clicked, this, &ObjectEditorController::askRemovePart);
    form_.setValidator([this] { return checkObject(); });
}

bool ObjectEditorController::runEditor(QWidget* over)
{
    current_ = 0;
    const bool predefined = isPredefined();
    form_.IBname_->setEnabled(!predefined);
    form_.IBlock_->setVisible(predefined);
    setPartControlsEnabled(!predefined);
    form_.IBname_->setText(objectName());
    showCurrentPart();
    form_.IBname_->setFocus();
    form_.IBname_->selectAll();
    return form_.runModal(over);
}

void ObjectEditorController::showCurrentPart()
{
    if (partCount() == 0)
        insertNewPart(0); // An object always has a part on show.
    current_ = std::clamp(current_, 0, partCount() - 1);
    form_.IBslideInfo_->setTitle(formatText(text("Part of", "RulesEditor"), current_ + 1, partCount()));
    updatePartButtons();
    showPart();
}

void ObjectEditorController::updatePartButtons()
{
    const bool several = partCount() > 1;
    form_.IBadd_->setEnabled(!isPredefined());
    form_.IBremove_->setEnabled(several && !isPredefined());
    form_.IBnext_->setEnabled(several);
    form_.IBprevious_->setEnabled(several);
}

bool ObjectEditorController::checkPart()
{
    if (isPredefined() || readPart())
        return true;
    refuse(&form_, text(texts_.incorrectTitle, "RulesEditor"), text(texts_.incorrectMessage, "RulesEditor"));
    return false;
}

void ObjectEditorController::goToNext()
{
    if (!checkPart())
        return;
    current_ = (current_ + 1) % partCount();
    showCurrentPart();
}

void ObjectEditorController::goToPrevious()
{
    if (!checkPart())
        return;
    current_ = (current_ + partCount() - 1) % partCount();
    showCurrentPart();
}

void ObjectEditorController::addPart()
{
    if (isPredefined() || !checkPart())
        return;
    if (!insertNewPart(current_ + 1)) {
        beep();
        return;
    }
    ++current_;
    showCurrentPart();
}

void ObjectEditorController::askRemovePart()
{
    if (isPredefined() || partCount() < 2)
        return;
    confirm(&form_, irreversible(text("Do you really want to delete this part?", "RulesEditor"), text("Delete")),
            [this] {
                if (partCount() < 2)
                    return;
                removePart(current_);
                showCurrentPart();
            });
}

bool ObjectEditorController::checkObject()
{
    if (isPredefined())
        return true;
    if (!checkPart())
        return false;
    const QString name = form_.IBname_->text();
    if (name.isEmpty()) {
        refuse(&form_, text(texts_.noNameTitle, "RulesEditor"), text(texts_.noNameMessage, "RulesEditor"));
        return false;
    }
    if (isNameTaken(name)) {
        refuse(&form_, text(texts_.nameInUseTitle, "RulesEditor"), text(texts_.nameInUseMessage, "RulesEditor"));
        return false;
    }
    storeName(name);
    return true;
}

} // namespace fenlock
