#pragma once

#include "kit/controls/TALCDNumberView.h"
#include "kit/forms/Layout.h"
#include "protection/antivandal/FLSensitivityView.h"

#include <QCheckBox>
#include <QPushButton>

#include <array>

namespace fenlock {

struct OptionsForm : QWidget {
    /// The nine detection switches, by tag.
    std::array<QCheckBox*, 9> IBmatrix_;
    FL_WIDGET(FLSensitivityView, IBpingSensitivity_);
    FL_WIDGET(FLSensitivityView, IBscanSensitivity_);
    FL_WIDGET(FLSensitivityView, IBsynSensitivity_);
    FL_WIDGET(TALCDNumberView, IBattackCounter_);
    FL_WIDGET(QLabel, IBattackCountStart_);
    FL_WIDGET(QLabel, IBattackLastType_);
    FL_WIDGET(QLabel, IBattackLastDate_);
    FL_WIDGET(QPushButton, IBresetCounter_, text("Reset…", "Antivandal"));
    /// Says that the settings could not be read.
    FL_WIDGET(QLabel, IBnotRead_);

    OptionsForm();
};

} // namespace fenlock
