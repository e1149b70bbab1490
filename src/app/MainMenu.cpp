/*
 * Fills the main window's menu bar and decides when its items apply. Items made by addMenuItem
 * depend on the active tab, an open file chooser and, if so marked, the lock; the standard items
 * ask the active tab instead of the lock. These conditions are functions that read the
 * controller's state at each call, because the menus are built in the constructor, before there is
 * an active tab.
 */
#include "app/MainWindowController.h"
#include "app/about/FLAboutController.h"
#include "app/configurations/FLConfigurationController.h"
#include "platform/Version.h"

#include "firewall/log/FLLogController.h"

#include <QMenu>

namespace fenlock {

void MainWindowController::buildMenus()
{
    using enum Availability;
    QMenuBar& bar = *IBwindow_.IBmenuBar_;

    QMenu* file = bar.addMenu(text("&File"));
    addMenuItem(file, text("Configurations…"), {"Ctrl+Shift+K"}, WhileUnlocked, [this] {
        // The controller lives only as long as this action. It is also the context of the
        // connection below, which therefore ends with it and never calls through a dangling
        // reference.
        FLConfigurationController configurations(context_.records, [this] { initEveryTabWithActiveConfiguration(); });
        // An import may bring other configurations; the dialog hears of a switch by itself.
        connect(&context_, &PaneContext::settingsImported, &configurations,
                [&configurations] { configurations.configurationDidChange(); });
        configurations.showConfigurationEditorPanelWithParent(&IBwindow_);
    });
    file->addSeparator();
    addMenuItem(file, text("Import Settings…"), {"Ctrl+O"}, WhileUnlocked, [this] { settingsFiles_.importSettings(); });
    addMenuItem(file, text("Export Settings…"), {"Ctrl+S"}, WhileUnlocked, [this] { settingsFiles_.exportSettings(); });
    file->addSeparator();
    addStandardItem(file, StandardAction::Print);
    file->addSeparator();
    // The title is left empty because the title source supplies it from the current lock state.
    // The item must be available in both states, since it is also the way to unlock.
    addMenuItem(file, {}, {"Ctrl+Shift+L"}, Always, [this] { lockUnlock(); })->setTitleSource([this] {
        return text(locked_ ? "Unlock Interface" : "Lock Interface", "Fenlock");
    });
    file->addSeparator();
    file->addAction(newCloseWindowCommand(IBwindow_));
    // Added without a condition, so quitting depends neither on an active tab nor on the lock, and
    // works during the wait for the daemon.
    addCommand(file, text("Quit"), [this] { terminate(); })->setShortcut({"Ctrl+Q"});

    QMenu* edit = bar.addMenu(text("&Edit"));
    addStandardItem(edit, StandardAction::Copy);
    addStandardItem(edit, StandardAction::SelectAll);
    edit->addSeparator();
    addMenuItem(edit, text("Preferences…"), {"Ctrl+,"}, WhileUnlocked, [this] { preferences_.showPanel(&IBwindow_); });

    QMenu* windows = bar.addMenu(text("&Window"));
    addMenuItem(windows, text("Minimize"), {"Ctrl+M"}, Always, [this] { IBwindow_.showMinimized(); });
    // The shortcuts are set afterwards, in place of the empty one that addMenuItem sets. Both run
    // the same action; windowShouldZoom picks the small window.
    addMenuItem(windows, text("Zoom"), {}, Always, [this] {
        windowShouldZoom();
    })->setShortcuts({{"F11"}, {"Shift+F11"}});
    windows->addSeparator();
    addMenuItem(windows, {}, {"Ctrl+Shift+H"}, Always, [this] { showIPHistory(); })->setTitleSource([this] {
        return text(ipHistory_.isWindowDisplayed() ? "Hide IP History Window" : "Show IP History Window");
    });

    addMenuItem(windows, {}, {"Ctrl+Shift+G"}, Always, [this] {
        firewall_.logController().showHideSALog();
    })->setTitleSource([this] {
        return text(firewall_.isLogWindowDisplayed() ? "Hide Log Window" : "Show Log Window");
    });

    QMenu* help = bar.addMenu(text("&Help"));
    addCommand(help, text("About Fenlock Q3"),
               [this] { FLAboutController(productVersion(), buildVersion()).showWindow(&IBwindow_); });
}

Command* MainWindowController::addMenuItem(QMenu* menu, const QString& title, const QKeySequence& keys,
                                           Availability availability, std::function<void()> action)
{
    // With the interface locked, a WhileUnlocked item is refused and an Always item still depends
    // on takesCommands; unlocked, both depend on takesCommands alone.
    Command* command = addCommand(menu, title, std::move(action), [this, availability] {
        return takesCommands() && !(locked_ && availability == Availability::WhileUnlocked);
    });
    command->setShortcut(keys);
    return command;
}

void MainWindowController::addStandardItem(QMenu* menu, StandardAction action)
{
    // The active tab is looked up at each use, so the item follows a change of tab. takesCommands
    // comes first in the condition because it rules out a null tab before validateMenuAction is
    // called on it.
    menu->addAction(newStandardCommand(
        action, menu, [this, action] { activeTabController_->perform(action); },
        [this, action] { return takesCommands() && activeTabController_->validateMenuAction(action); }));
}

bool MainWindowController::takesCommands() const
{
    // There is no active tab until showInterface picks the first one, so these commands stay off
    // while the start waits for the daemon.
    return activeTabController_ && !settingsFiles_.sheetDisplayed();
}

} // namespace fenlock
