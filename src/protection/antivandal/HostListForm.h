#pragma once

#include "kit/controls/FLRoundedTextField.h"
#include "kit/forms/Layout.h"
#include "kit/forms/PageStack.h"
#include "kit/tables/FLTableView.h"

#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QTextEdit>

namespace fenlock {

enum class HostListKind { StopList, TrustedGroup };

/// The layout of both host lists: the hosts on the left, what is known of the selected one on the right.
struct HostListForm : QWidget {
    enum Page { NoSelection, OneHost, SeveralHosts };

    FL_WIDGET(FLTableView, IBarray_);
    FL_WIDGET(QPushButton, IBadd_, text("Add…"));
    FL_WIDGET(QPushButton, IBedit_, text("Edit…"));
    FL_WIDGET(QPushButton, IBremove_, text("Remove"));

    FL_WIDGET(PageStack, IBrightView_);
    FL_WIDGET(QLabel, IBnoSelectionView_, text("Select a host to see when it leaves the list.", "Antivandal"));
    FL_WIDGET(QLabel, IBmultipleSelectionView_);
    FL_WIDGET(QWidget, IBobjectView_);
    FL_WIDGET(FLRoundedTextField, IBaddressLabel_, text("Address", "Antivandal"));
    FL_WIDGET(QLineEdit, IBaddress_);
    FL_WIDGET(QPushButton, IBdnrButton_, text("Name", "Antivandal"));
    FL_WIDGET(QLabel, IBreason_);
    FL_WIDGET(QLabel, IBarrival_);
    FL_WIDGET(QLabel, IBdeparture_);
    FL_WIDGET(FLRoundedTextField, IBdurationLabel_, text("Duration", "Antivandal"));
    FL_WIDGET(QLabel, IBduration_);
    FL_WIDGET(QProgressBar, IBprogress_);
    FL_WIDGET(QTextEdit, IBcomment_);

    /// The menus of the two labels, which the controller fills.
    QMenu addressMenu_;
    QMenu durationMenu_;

    explicit HostListForm(HostListKind kind);
};

} // namespace fenlock
