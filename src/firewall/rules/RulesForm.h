#pragma once

#include "kit/forms/Layout.h"
#include "kit/forms/PictureLabel.h"
#include "kit/forms/RadioGroup.h"
#include "kit/tables/FLTableView.h"

#include <QPushButton>

namespace fenlock {

/// The firewall modes beside their pictures, above the rules of the mode.
struct RulesForm : QWidget {
    FL_WIDGET(QWidget, IBmodeBox_);
    FL_WIDGET(RadioGroup, IBmatrix_, modeChoices());
    FL_WIDGET(PictureLabel, IBmac_, "mac only", 64);
    FL_WIDGET(PictureLabel, IBarrow_, "Arrow Open 1");
    FL_WIDGET(PictureLabel, IBearth_, "Networks", 64);
    FL_WIDGET(QWidget, IBzoomableView_);
    FL_WIDGET(FLTableView, IBarray_);
    FL_WIDGET(QPushButton, IBadd_, text("Add...", "Firewall"));
    FL_WIDGET(QPushButton, IBedit_, text("Edit...", "Firewall"));
    FL_WIDGET(QPushButton, IBremove_, text("Remove...", "Firewall"));
    FL_WIDGET(QPushButton, IBaddSet_, text("Add Set...", "Firewall"));
    FL_WIDGET(QPushButton, IBassistant_, text("Assistant...", "Firewall"));

    RulesForm();

    /// In the order of the modes' numbers.
    static std::vector<RadioGroup::Choice> modeChoices();
};

} // namespace fenlock
