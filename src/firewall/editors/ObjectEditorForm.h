#pragma once

#include "kit/forms/PictureLabel.h"
#include "kit/prompts/Dialog.h"

#include <QGroupBox>
#include <QLineEdit>

namespace fenlock {

/// What the network, service and interface editors have in common: a name, and parts shown one at a time.
struct ObjectEditorForm : EditorDialog {
    FL_WIDGET(QLineEdit, IBname_);
    FL_WIDGET(PictureLabel, IBlock_, "RuleEditor Lock", 16);
    FL_WIDGET(QGroupBox, IBslideInfo_);
    /// What shows the part on screen; hidden while the object has none.
    FL_WIDGET(QWidget, IBpartArea_);
    FL_WIDGET(QPushButton, IBprevious_, text("Previous", "RulesEditor"));
    FL_WIDGET(QPushButton, IBnext_, text("Next", "RulesEditor"));
    FL_WIDGET(QPushButton, IBadd_, text("Add Part", "RulesEditor"));
    FL_WIDGET(QPushButton, IBremove_, text("Remove Part", "RulesEditor"));

    explicit ObjectEditorForm(const QString& title);

protected:
    /// Called by the subclass once its own widgets exist. What `partArea` shows changes with the part; below it is
    /// room for the tallest that it shows (see `keepRoomFor`), so that the buttons keep their place.
    void layOut(const LayoutItem& partArea);
};

} // namespace fenlock
