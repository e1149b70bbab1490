#pragma once

#include "kit/forms/PictureLabel.h"
#include "kit/forms/RadioGroup.h"
#include "kit/prompts/Dialog.h"
#include "kit/tables/FLTableView.h"

namespace fenlock {

/// The ready-made rule sets, and whether their rules allow or deny.
struct RuleSetsForm : EditorDialog {
    enum Status { Allow = 0, Deny = 1 };

    FL_WIDGET(FLTableView, IBarray_);
    FL_WIDGET(RadioGroup, IBstatus_, {{text("Allow", "Firewall"), Allow}, {text("Deny", "Firewall"), Deny}},
              Qt::Horizontal);
    FL_WIDGET(PictureLabel, IBstatusImage_, "Go 40px", 40);

    RuleSetsForm();
};

} // namespace fenlock
