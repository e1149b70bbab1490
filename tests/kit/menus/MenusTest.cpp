/*
 * Checks the commands of menus and the lists that FLMenuServer fills. The command tests press
 * shortcuts, choose titles or call trigger(), and count the runs to see who took the command and
 * whether its condition was asked first. The server tests read titles and tags through a pop-up
 * button or a menu, and compare a list before and after it is built again.
 */
#include "kit/forms/Layout.h"
#include "kit/forms/PopUpButton.h"
#include "kit/menus/Command.h"
#include "kit/menus/FLMenuServer.h"
#include "platform/Paths.h"
#include "support/widgets/Driving.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QLineEdit>
#include <QPushButton>

namespace fenlock::test {

using testing::ElementsAre;

TEST(Command, IsValidatedBeforeItsShortcutAndWhenItsMenuOpens)
{
    QWidget window;
    QMenu menu(&window);
    bool applies = false;
    int runs = 0;
    // The condition and the title source read the flag by reference, so changing it is enough to
    // change the next validation.
    Command* command = addCommand(
        &menu, "Find", [&] { ++runs; }, [&] { return applies; });
    command->setShortcut(QKeySequence("Ctrl+F"));
    command->setTitleSource([&] { return applies ? "Find" : "Find (running)"; });
    window.addAction(command);

    press(window, "Ctrl+F");
    EXPECT_EQ(runs, 0);
    applies = true;
    press(window, "Ctrl+F");
    EXPECT_EQ(runs, 1);

    applies = false;
    command->trigger(); // As from a menu that has been open for a while.
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(command->text(), "Find (running)");
    // Nothing is called on the command after this change, so its new title and state can come only
    // from the opening of the menu.
    applies = true;
    menu.popup({});
    EXPECT_TRUE(command->isEnabled());
    EXPECT_EQ(command->text(), "Find");
}

TEST(Command, AFocusedTextFieldTakesCopyAndSelectAllFirst)
{
    QWidget window;
    auto* field = new QLineEdit("example.org");
    auto* button = new QPushButton;
    Row{field, button}.attachTo(&window);
    int paneRuns = 0;
    for (const StandardAction action : {StandardAction::Copy, StandardAction::SelectAll, StandardAction::Print})
        window.addAction(newStandardCommand(action, &window, [&] { ++paneRuns; }));
    showWindow(window);

    // With nothing selected there is nothing to copy, which is why Select All has to come before
    // Copy below.
    field->deselect();
    EXPECT_EQ(validateInTextField(StandardAction::Copy), false);
    chooseCommand(window, "Select All");
    chooseCommand(window, "Copy");
    EXPECT_EQ(QApplication::clipboard()->text(), "example.org");
    EXPECT_EQ(paneRuns, 0);

    press(window, "Ctrl+P");
    button->setFocus();
    press(window, "Ctrl+C");
    // One run is Ctrl+P, which the field leaves to the pane even while it has the focus; the other
    // is Ctrl+C with the focus on the button.
    EXPECT_EQ(paneRuns, 2);
}

TEST(Command, CloseWindowClosesTheWindowItIsInAsItsCloseButtonWould)
{
    struct Refusing : QWidget {
        // Refuses the first close and accepts later ones: the count is 1 at the first, which is
        // not above 1, and 2 at the second.
        void closeEvent(QCloseEvent* event) override { event->setAccepted(++closes > 1); }
        int closes = 0;
    } window;
    Row{new QLineEdit("example.org")}.attachTo(&window);
    Command* command = newCloseWindowCommand(window);
    EXPECT_EQ(command->text(), "Close Window");
    EXPECT_EQ(command->shortcut(), QKeySequence("Ctrl+W"));
    showWindow(window);
    // A second window with the same shortcut must not make Ctrl+W ambiguous in the first.
    QWidget other;
    newCloseWindowCommand(other);

    press(window, "Ctrl+W"); // The field has the focus.
    EXPECT_EQ(window.closes, 1);
    EXPECT_TRUE(window.isVisible()) << "the window's own answer to a close holds";
    press(window, "Ctrl+W");
    EXPECT_FALSE(window.isVisible());
}

TEST(MenuServer, PortMenusAreFilledInPlace)
{
    FLMenuServer server;
    PopUpButton popUp;
    // The model is attached while it is still empty, so the button sees the items only if they are
    // filled into this same object.
    popUp.setModel(server.sharedTCPMenu());
    EXPECT_EQ(popUp.count(), 0);

    server.buildMenus();
    const QStringList titles = itemTitles(popUp);
    EXPECT_THAT(titles.first(3), ElementsAre("Unknown", "-", "AFP"));
    EXPECT_THAT((QList{popUp.tagAt(0), popUp.tagAt(1), popUp.tagAt(2)}), ElementsAre(-1, -2, 548));
    // The order ignores case: by character codes the capital M of "IMAP" would come before the
    // small d of "Ident".
    EXPECT_LT(titles.indexOf("Ident"), titles.indexOf("IMAP"));
    EXPECT_EQ(titleOfItemWithTag(*server.sharedUDPMenu(), 123), "NTP");
    EXPECT_EQ(titleOfItemWithTag(*server.sharedTCPUDPMenu(), 80), "HTTP");
    EXPECT_EQ(titleOfItemWithTag(*server.sharedICMPMenu(), 0), "Echo Reply");
    EXPECT_EQ(titleOfItemWithTag(*server.sharedTCPMenu(), 1), std::nullopt);
}

TEST(MenuServer, SoundsOfAllFoldersAreSorted)
{
    qputenv("XDG_DATA_DIRS", homePath("system").toUtf8());
    for (const char* file :
         {"system/sounds/theme/stereo/bell.oga", "system/sounds/theme/index.theme", "system/sounds/zap.wav"})
        putFile(homePath(file));
    putFile(systemPath("/Library/Sounds/bell.aiff"));

    FLMenuServer server;
    PopUpButton popUp;
    popUp.setModel(server.sharedSoundMenu());
    // The two files named bell are both listed, without their suffixes, and index.theme is left
    // out because it is no sound.
    EXPECT_THAT(itemTitles(popUp), ElementsAre("bell", "bell", "Fenlock", "zap"));
    qunsetenv("XDG_DATA_DIRS");
}

TEST(MenuServer, TheGaugeMenuIsRebuiltOnlyOnRequest)
{
    using enum FLMenuServer::Rebuild;
    const FLMonitoredService free{.flags = FLMonitoredService::Flag::Free};
    FLMonitoredServicesBase base{{{.name = "Web"}, free, {}, {.name = "mail"}, free, {.name = "F&TP"}}};
    FLMenuServer server;
    // A tag is the service's index in the base, which sorting by title does not change. The free
    // places 1 and 4 are left out, while the unnamed service 2 stays, with an empty title.
    const std::vector<TaggedItem> items{
        {"", 2}, {"F&TP", 5}, {"mail", 3}, {"Web", 0}, TaggedItem::separator(40000), {"Modify...", 32768}};
    EXPECT_EQ(server.buildGaugeMenu(No, base), items);

    base.services[0].name = "Browsing";
    // The name has changed, but without a request for a rebuild the earlier list is given again.
    EXPECT_EQ(server.buildGaugeMenu(No, base), items);
    QMenu menu;
    int chosen = -1;
    addTaggedCommands(&menu, server.buildGaugeMenu(Yes, base), [&](int tag) { chosen = tag; });
    EXPECT_THAT(itemTitles(menu), ElementsAre("", "Browsing", "F&TP", "mail", "-", "Modify..."));
    chooseCommand(menu, "mail");
    EXPECT_EQ(chosen, 3);
}

} // namespace fenlock::test
