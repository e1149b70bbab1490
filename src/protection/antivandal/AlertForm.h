/*
 * Declares the widgets of the alert pane together with their wording. They are public members, so
 * that the controller can fill, connect and enable them directly, while the constructor only
 * prepares and arranges them.
 */
#pragma once

#include "kit/forms/Layout.h"
#include "kit/forms/PopUpButton.h"
#include "kit/forms/RadioGroup.h"

#include <QCheckBox>
#include <QLineEdit>

namespace fenlock {

struct AlertForm : QWidget {
    // Neither tag is -1, which the controller selects while the settings have not been read.
    enum ReactionTag { StopAttacker = 0, ShowAlert = 1 };

    FL_WIDGET(RadioGroup, IBmatrix_,
              {{text("Block the attacker for:", "Antivandal"), StopAttacker},
               {text("Show an alert", "Antivandal"), ShowAlert}});
    // Shows a number of units, or a word when the unit is Infinite.
    FL_WIDGET(QLineEdit, IBstopPeriodField_);
    FL_WIDGET(PopUpButton, IBstopPeriodMenu_);
    FL_WIDGET(QCheckBox, IBdialogFrontCheck_, text("Bring the alert in front of every window", "Antivandal"));
    FL_WIDGET(QCheckBox, IBadminCheck_, text("Show the alert to administrators only", "Antivandal"));
    FL_WIDGET(QCheckBox, IBspeakCheck_, text("Read the alert aloud", "Antivandal"));
    FL_WIDGET(QCheckBox, IBsoundCheck_, text("Play a sound:", "Antivandal"));
    // Gets its entries from the controller, which sets a shared model.
    FL_WIDGET(PopUpButton, IBsoundMenu_);
    FL_WIDGET(QCheckBox, IBemailCheck_, text("Send an e-mail", "Antivandal"));
    FL_WIDGET(QLineEdit, IBsenderField_);
    FL_WIDGET(QLineEdit, IBrecipientsField_);
    FL_WIDGET(QLineEdit, IBsmtpField_);
    /// Says that the settings could not be read.
    FL_WIDGET(QLabel, IBnotRead_);

    AlertForm();
};

} // namespace fenlock
