/*
 * Declares the main window with its widgets as public members. The tab buttons announce clicks
 * through a signal, and whoever listens brings the view with showTabView.
 */
#pragma once

#include "app/window/Chrome.h"
#include "kit/forms/Layout.h"
#include "kit/forms/PageStack.h"
#include "panes/Pane.h"
#include "platform/Text.h"

#include <QButtonGroup>
#include <QMenuBar>

namespace fenlock {

class MainWindow : public QWidget {
    Q_OBJECT

public:
    FL_WIDGET(QMenuBar, IBmenuBar_);
    FL_WIDGET(TABackView, IBback_);
    FL_WIDGET(TabButton, IBoverviewButton_, text("Overview"), "Tab Overview");
    FL_WIDGET(TabButton, IBfirewallButton_, text("Firewall"), "Tab Firewall");
    FL_WIDGET(TabButton, IBantivandalButton_, text("Antivandal"), "Tab Antivandal");
    FL_WIDGET(TabButton, IBfiltersButton_, text("Filters"), "Tab Filters");
    FL_WIDGET(TabButton, IBmonitoringButton_, text("Monitoring"), "Tab Monitoring");
    FL_WIDGET(TabButton, IBupdatesButton_, text("Updates"), "Tab Updates");
    // Starts empty and takes in views as showTabView is called.
    FL_WIDGET(PageStack, IBbackRectangle_);

    MainWindow();

    /// Shows a tab's view, and marks its button.
    void showTabView(Tab tab, QWidget& view);

signals:
    // The clicked button is already checked by then, but the view has not changed.
    void tabClicked(Tab tab);
    void closed();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // Exclusive by Qt's default: checking one button unchecks the one before.
    QButtonGroup IBmatrix_;
};

} // namespace fenlock
