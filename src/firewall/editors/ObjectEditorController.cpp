/*
 * Runs the cycle that the object editors share: runEditor fills the form and blocks, the buttons
 * move current_ through the parts, and OK goes through checkObject. Next, Previous, Add and OK
 * first let checkPart read the fields back into the object, and a refusal keeps the same part on
 * screen. After a move or a change in the number of parts, showCurrentPart redraws the title, the
 * buttons and the part.
 */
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
    // The same editor can be run again for another object, so the position left by the last run is
    // dropped.
    current_ = 0;
    const bool predefined = isPredefined();
    form_.IBname_->setEnabled(!predefined);
    form_.IBlock_->setVisible(predefined);
    form_.IBname_->setText(objectName());
    showCurrentPart();
    form_.IBname_->setFocus();
    form_.IBname_->selectAll();
    return form_.runModal(over);
}

// An object without parts shows none until Add makes the first.
void ObjectEditorController::showCurrentPart()
{
    // After the last of three parts is removed, current_ goes from 2 to 1. The inner max keeps the
    // upper bound at 0 for an empty object, since std::clamp must not get a bound of -1 below its
    // lower one.
    current_ = std::clamp(current_, 0, std::max(partCount() - 1, 0));
    form_.IBslideInfo_->setTitle(formatText(text("Part of", "RulesEditor"), hasPart() ? current_ + 1 : 0, partCount()));
    setPartControlsEnabled(hasPart() && !isPredefined());
    form_.IBpartArea_->setVisible(hasPart());
    updatePartButtons();
    if (hasPart())
        showPart();
}

void ObjectEditorController::updatePartButtons()
{
    const bool several = partCount() > 1;
    form_.IBadd_->setEnabled(!isPredefined());
    // Remove needs a second part, so the user cannot empty an object that has one.
    form_.IBremove_->setEnabled(several && !isPredefined());
    form_.IBnext_->setEnabled(several);
    form_.IBprevious_->setEnabled(several);
}

bool ObjectEditorController::checkPart()
{
    // The order matters: readPart runs only when there is a part to write to and the object may be
    // changed.
    if (isPredefined() || !hasPart() || readPart())
        return true;
    refuse(&form_, text(texts_.incorrectTitle, "RulesEditor"), text(texts_.incorrectMessage, "RulesEditor"));
    return false;
}

void ObjectEditorController::goToNext()
{
    if (!hasPart() || !checkPart())
        return;
    // Wraps at the end: with three parts, index 2 gives 3 % 3 = 0.
    current_ = (current_ + 1) % partCount();
    showCurrentPart();
}

void ObjectEditorController::goToPrevious()
{
    if (!hasPart() || !checkPart())
        return;
    // Adding partCount() first keeps the dividend from going negative: at index 0 of three parts,
    // (0 + 3 - 1) % 3 = 2.
    current_ = (current_ + partCount() - 1) % partCount();
    showCurrentPart();
}

void ObjectEditorController::addPart()
{
    if (isPredefined() || !checkPart())
        return;
    // The new part goes right behind the one on show. current_ follows only after the insertion
    // has worked, so a refused one leaves the screen as it is.
    const int index = hasPart() ? current_ + 1 : 0;
    if (!insertNewPart(index)) {
        beep(); // The count is 16 bits wide.
        return;
    }
    current_ = index;
    showCurrentPart();
}

void ObjectEditorController::askRemovePart()
{
    if (isPredefined() || partCount() < 2)
        return;
    // The fields are not checked here, so a part with invalid entries can still be removed. The
    // answer comes through a callback, which therefore tests the count again.
    confirm(&form_, irreversible(text("Do you really want to delete this part?", "RulesEditor"), text("Delete")),
            [this] {
                if (partCount() < 2)
                    return;
                // current_ stays, so the following part moves into view; showCurrentPart steps
                // back if the last one went.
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
    // The name is stored last, so a refused OK leaves the old name in place, although the part on
    // show may already have been written.
    storeName(name);
    return true;
}

} // namespace fenlock
