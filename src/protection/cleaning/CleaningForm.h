#pragma once

#include "kit/controls/FLRoundedTextField.h"
#include "kit/forms/PictureLabel.h"
#include "protection/outline/BrowserSummary.h"
#include "protection/outline/OutlineForm.h"

#include <QPushButton>

namespace fenlock {

struct CleaningForm : OutlineForm {
    FL_WIDGET(QWidget, IBobjectView_);
    FL_WIDGET(PictureLabel, IBobjectIcon_, "DefaultApplicationIcon", browserIconSide);
    FL_WIDGET(QLabel, IBobjectName_);
    FL_WIDGET(FLRoundedTextField, IBobjectSizeOnDiskLabel_, text("Size on disk", "Filters"));
    FL_WIDGET(QLabel, IBobjectSizeOnDisk_);
    FL_WIDGET(QLabel, IBobjectLastDeleteLabel_);
    FL_WIDGET(QLabel, IBobjectLastDelete_);
    FL_WIDGET(QPushButton, IBobjectCleanButton_);

    FL_WIDGET(QWidget, IBtaskView_);
    FL_WIDGET(QLabel, IBtaskName_);
    FL_WIDGET(QLabel, IBtaskDescription_);

    CleaningForm();
};

} // namespace fenlock
