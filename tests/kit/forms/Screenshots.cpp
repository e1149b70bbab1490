/*
 * Builds windows from the kit's form controls and hands them, under a name, to the screenshot
 * helper. One window holds the same set of controls twice, enabled and disabled; the others show a
 * menu, an open pop-up list and sheets of the built-in pictures. The tests assert little: apart
 * from the check that a picture has a size, their result is the image.
 */
#include "kit/forms/ElidedLabel.h"
#include "kit/forms/Layout.h"
#include "kit/forms/PictureLabel.h"
#include "kit/forms/PopUpButton.h"
#include "kit/forms/RadioGroup.h"
#include "kit/forms/Spinner.h"
#include "kit/look/Pictures.h"
#include "support/widgets/Driving.h"
#include "support/widgets/Screenshot.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QTabWidget>

namespace fenlock::test {
namespace {

// The controls are members, so that the constructor can give them a state before the layout places
// them, and so that the set can be made twice for one window.
struct StandardControls : QWidget {
    FL_WIDGET(QLineEdit, IBname_, "Office printer");
    FL_WIDGET(QLineEdit, IBaddress_);
    FL_WIDGET(PopUpButton, IBprotocol_, {{"TCP", 1}, {"UDP", 2}});
    FL_WIDGET(QSpinBox, IBdays_);
    FL_WIDGET(RadioGroup, IBaction_, {{"Allow", 0}, {"Block", 1}});
    FL_WIDGET(QCheckBox, IBlog_, "Write to the log");
    FL_WIDGET(QCheckBox, IBmixed_, "Some hosts");
    FL_WIDGET(QCheckBox, IBoff_, "Play a sound");
    FL_WIDGET(QSlider, IBlevel_, Qt::Horizontal);
    FL_WIDGET(QProgressBar, IBprogress_);
    FL_WIDGET(Spinner, IBspinner_);
    FL_WIDGET(QPlainTextEdit, IBnote_, QString("A note of several lines.\n").repeated(8));
    FL_WIDGET(QPushButton, IBcancel_, "Cancel");
    FL_WIDGET(QPushButton, IBok_, "OK");

    StandardControls()
    {
        IBaddress_->setPlaceholderText("192.0.2.1");
        IBlog_->setChecked(true);
        // Setting the partial state also makes the box a three-state one in Qt, so no separate
        // call is needed for that.
        IBmixed_->setCheckState(Qt::PartiallyChecked);
        IBlevel_->setRange(0, 4);
        IBlevel_->setValue(3);
        // With the range 0 to 4, an interval of 1 gives five ticks, and the value 3 stands on the
        // fourth.
        IBlevel_->setTickInterval(1);
        IBlevel_->setTickPosition(QSlider::TicksBelow);
        IBprogress_->setValue(40);
        IBspinner_->startAnimation();
        // Eight lines of text need more than 64 pixels at usual font sizes, so the note has to
        // scroll.
        IBnote_->setFixedHeight(64);
        IBok_->setDefault(true);
        Column{
            Form{
                Field{text("Name:"), IBname_},
                Field{text("Address:"), IBaddress_},
                Field{text("Protocol:"), IBprotocol_},
                Field{text("Keep for:"), Row{Width{72, IBdays_}, text("days"), Stretch{}}},
                Field{text("Action:"), IBaction_},
                Field{text("Note:"), IBnote_},
            },
            Group{"Alerts",
                  Column{IBlog_, Indent{Note{"Each match adds a line to the firewall log."}}, IBmixed_, IBoff_}},
            Heading{"Sensitivity"},
            IBlevel_,
            Row{IBspinner_, IBprogress_},
            Separator{},
            Row{new ElidedLabel("a-very-long-host-name.of-some-network.example.org"), Stretch{}, IBcancel_, IBok_},
        }
            .attachTo(this);
    }
};

} // namespace

TEST(Screenshots, StandardControls)
{
    auto* disabled = new StandardControls;
    // Disabling the parent disables its children with it, so one call greys the whole second half.
    disabled->setEnabled(false);
    QTabWidget window;
    window.addTab(Row{Grow{new StandardControls}, Grow{disabled}}.toWidget(), "Controls");
    window.addTab(new QWidget, "Second tab");
    window.addTab(new QWidget, "Third");
    window.resize(860, 640);
    showWindow(window);
    // Moves the focus by keyboard before the picture is taken, since many styles draw the focus
    // frame only then.
    press(window, "Tab");
    screenshot(window, "kit-standard-controls");
}

TEST(Screenshots, Menu)
{
    QMenu menu;
    menu.addAction("Copy", QKeySequence::Copy);
    menu.setActiveAction(menu.addAction("Select All", QKeySequence::SelectAll));
    menu.addAction("Remove")->setEnabled(false);
    menu.addSeparator();
    QAction* checked = menu.addAction("Show Host Names");
    checked->setCheckable(true);
    checked->setChecked(true);
    menu.addMenu("Sort By");
    screenshot(menu, "kit-menu");
}

TEST(Screenshots, PopUpList)
{
    QWidget window;
    PopUpButton* popUp = accessible(
        new PopUpButton({{"Unknown", -1}, TaggedItem::separator(-2), {"FTP", 21}, {"SSH", 22}, {"Web", 80}}), "Port");
    // The 3 is a position and not a tag, and the separator counts: "Unknown" is 0, the separator
    // 1, "FTP" 2 and "SSH" 3.
    popUp->setItemEnabled(3, false);
    Row{popUp, Stretch{}}.attachTo(&window);
    window.resize(240, 200);
    showWindow(window);
    popUp->view()->setAccessibleName("Ports");
    popUp->showPopup();
    settle();
    // The open list has a window of its own, so that window is pictured and not the one that holds
    // the button.
    screenshot(*popUp->view()->window(), "kit-pop-up-list");
    popUp->hidePopup();
}

TEST(Screenshots, Pictures)
{
    constexpr size_t perRow = 8;
    constexpr size_t rowsPerSheet = 8;
    // A sheet is a list of rows, and a row is a list of cells.
    std::vector<std::vector<std::vector<LayoutItem>>> sheets;
    for (size_t count = 0; const QFileInfo& file : QDir(":/pictures").entryInfoList()) {
        const QString name = file.completeBaseName();
        EXPECT_FALSE(pictureSize(name).isEmpty()) << name.toStdString();
        // A sheet takes 8 * 8 = 64 pictures: count 0 opens a sheet and a row, 8 only a row, 64
        // both again. The sheet must be opened first, because the row goes into the last sheet.
        if (count % (perRow * rowsPerSheet) == 0)
            sheets.emplace_back();
        if (count++ % perRow == 0)
            sheets.back().emplace_back();
        sheets.back().back().push_back(Column{Row{new PictureLabel(name, 48), new PictureLabel(name, 16), Stretch{}},
                                              Width{140, new ElidedLabel(name)}});
    }
    for (int number = 1; const auto& sheet : sheets) {
        QWidget window;
        Grid(sheet).attachTo(&window);
        screenshot(window, QString("kit-pictures-%1").arg(number++));
    }
}

} // namespace fenlock::test
