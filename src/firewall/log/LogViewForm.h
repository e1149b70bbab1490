#pragma once

#include "kit/forms/Layout.h"
#include "kit/tables/FLTableView.h"

#include <QCheckBox>
#include <QPushButton>

namespace fenlock {

/// What every log view shows: the classes to show, the table and the play button. Its owner lays it out.
struct LogViewForm : QWidget {
    FL_WIDGET(QCheckBox, IBdisplayGeneral_, text("General", "Firewall"));
    FL_WIDGET(QCheckBox, IBdisplayFirewall_, text("Firewall", "Firewall"));
    FL_WIDGET(QCheckBox, IBdisplayNetworking_, text("Networking", "Firewall"));
    FL_WIDGET(QCheckBox, IBdisplayName_, text("Host names", "Firewall"));
    FL_WIDGET(QCheckBox, IBdisplayAdvanced_, text("Packet details", "Firewall"));
    FL_WIDGET(FLTableView, IBarray_);
    FL_WIDGET(QPushButton, IBplayPauseButton_);

    LogViewForm();

    /// By bit of the displayed information.
    std::array<QCheckBox*, 5> displayBoxes() const
    {
        return {IBdisplayGeneral_, IBdisplayFirewall_, IBdisplayNetworking_, IBdisplayName_, IBdisplayAdvanced_};
    }

    /// The check boxes in a line.
    LayoutItem displayRow() const;
};

} // namespace fenlock
