#pragma once

#include "kit/controls/FLRoundedTextField.h"
#include "kit/forms/PictureLabel.h"
#include "kit/tables/FLTableView.h"
#include "protection/outline/BrowserSummary.h"
#include "protection/outline/OutlineForm.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

namespace fenlock {

struct CookiesForm : OutlineForm {
    static constexpr int problemIconSide = 32;

    FL_WIDGET(QWidget, IBbrowserView_);
    FL_WIDGET(PictureLabel, IBbrowserIcon_, "DefaultApplicationIcon", browserIconSide);
    FL_WIDGET(QLabel, IBbrowserName_);
    FL_WIDGET(QWidget, IBbrowserProblemBox_);
    FL_WIDGET(PictureLabel, IBbrowserProblemIcon_, "Alert Warning", problemIconSide);
    FL_WIDGET(QLabel, IBbrowserProblem_);
    FL_WIDGET(QLabel, IBbrowserProblemDetails_);
    FL_WIDGET(QLabel, IBdomainCount_);
    FL_WIDGET(QLabel, IBcookieCount_);
    FL_WIDGET(QLabel, IBbrowserLastDeleteLabel_);
    FL_WIDGET(QLabel, IBbrowserLastDelete_);
    FL_WIDGET(QPushButton, IBbrowserRefreshButton_, text("Refresh", "Filters"));
    FL_WIDGET(QPushButton, IBbrowserDeleteButton_, text("Delete All...", "Filters"));

    FL_WIDGET(QWidget, IBdomainView_);
    FL_WIDGET(QSplitter, IBverticalSplitView_, Qt::Vertical);
    FL_WIDGET(FLTableView, IBarray_);
    FL_WIDGET(QWidget, IBcookieBox_);
    FL_WIDGET(QLineEdit, IBname_);
    FL_WIDGET(QLineEdit, IBvalue_);
    FL_WIDGET(QLineEdit, IBpath_);
    FL_WIDGET(FLRoundedTextField, IBexpirationLabel_, text("Expiration", "Filters"));
    FL_WIDGET(QLineEdit, IBexpiration_);
    FL_WIDGET(QCheckBox, IBsecure_, text("Secure", "Filters"));
    FL_WIDGET(QPushButton, IBdomainDeleteButton_, text("Delete Domain...", "Filters"));
    FL_WIDGET(QPushButton, IBcookieDeleteButton_, text("Delete...", "Filters"));
    FL_WIDGET(QPushButton, IBcookieApplyButton_, text("Apply", "Filters"));

    FL_WIDGET(QWidget, IBmultipleDomainView_);
    FL_WIDGET(QLabel, IBdomainDomainCount_);
    FL_WIDGET(QLabel, IBdomainCookieCount_);
    FL_WIDGET(QPushButton, IBdomainsDeleteButton_, text("Delete Domains...", "Filters"));

    CookiesForm();

    /// The height that the user last gave the box of cookie fields becomes its smallest.
    void measureBox();

private:
    void addBrowserView();
    void addDomainView();
    void addMultipleDomainView();

    int boxHeight_ = 0;
};

} // namespace fenlock
