/*
 * Declares the widgets of the network pane, which the constructor only arranges; the controller
 * fills in the values and connects the buttons. Captions that carry a menu are
 * `FLRoundedTextField`, plain ones are `QLabel`.
 */
#pragma once

#include "kit/controls/FLRoundedTextField.h"
#include "kit/forms/Layout.h"
#include "kit/tables/FLTableView.h"

#include <QComboBox>
#include <QPushButton>

namespace fenlock {

struct NetworkForm : QWidget {
    FL_WIDGET(FLRoundedTextField, IBaddressLabel_, text("IP Address", "Monitoring"));
    // Its entries must match the context's interfaces one for one, as the controller uses the
    // index for both.
    FL_WIDGET(QComboBox, IBpopUpIPAddress_);
    FL_WIDGET(FLRoundedTextField, IBmaskLabel_, text("Subnet Mask", "Monitoring"));
    // Like the other value labels, it is declared without a text and stays blank until the
    // controller sets one.
    FL_WIDGET(QLabel, IBmask_);
    FL_WIDGET(FLRoundedTextField, IBethernetLabel_, text("Hardware Address", "Monitoring"));
    FL_WIDGET(QLabel, IBethernet_);
    FL_WIDGET(QLabel, IBinterfaceLabel_, text("Interface", "Monitoring"));
    FL_WIDGET(QLabel, IBinterface_);
    FL_WIDGET(FLRoundedTextField, IBcomputerNameLabel_, text("Computer Name", "Monitoring"));
    FL_WIDGET(QLabel, IBmachineName_);
    FL_WIDGET(QLabel, IBuserNameLabel_, text("User", "Monitoring"));
    FL_WIDGET(QLabel, IBuserName_);
    FL_WIDGET(FLRoundedTextField, IBwebSharingLabel_, text("Web Sharing", "Monitoring"));
    FL_WIDGET(QLabel, IBwebSharingStatus_);
    FL_WIDGET(FLRoundedTextField, IBfileSharingLabel_, text("File Sharing", "Monitoring"));
    FL_WIDGET(QLabel, IBfileSharingStatus_);
    FL_WIDGET(QPushButton, IBoutsideAddress_, text("Show Outside Address", "Monitoring"));
    FL_WIDGET(QPushButton, IBipHistory_, text("IP History", "Monitoring"));
    // Parent of everything except the list, so that it can be zoomed over.
    FL_WIDGET(QWidget, IBzoomableView_);
    FL_WIDGET(FLTableView, IBarray_);

    NetworkForm();
};

} // namespace fenlock
