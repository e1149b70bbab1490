/*
 * Checks the form controls inside one small form: tab order, tagged choices, formatters that judge
 * typing, and the checker that finds layout faults. Input goes through helpers that act like a
 * user, while direct calls on the widgets stand for the program. Much of what is checked is the
 * difference between the two, seen in signals and in beeps. The beeps are counted by Prompts.
 */
#include "kit/forms/FormattedField.h"
#include "kit/forms/Layout.h"
#include "kit/forms/PopUpButton.h"
#include "kit/forms/RadioGroup.h"
#include "support/widgets/Driving.h"
#include "support/widgets/Prompts.h"
#include "support/widgets/Screenshot.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>

namespace fenlock::test {
namespace {

// The members are deliberately declared in another order than the layout places them, so the tab
// order shows which of the two it follows.
struct SampleForm : QWidget {
    FL_WIDGET(QPushButton, IBok_, "OK");
    FL_WIDGET(QLabel, IBhost_);
    FL_WIDGET(PopUpButton, IBunit_, {{"Hours", 2}, TaggedItem::separator(), {"Days", 3}});
    FL_WIDGET(QLineEdit, IBaddress_);
    FL_WIDGET(RadioGroup, IBmode_, {{"Allow", 4}, {"Block", 7}});

    SampleForm()
    {
        Column{Group{"Host", Form{Field{text("Address:"), IBaddress_}}}, Row{text("Unit:"), IBunit_}, IBok_, IBmode_,
               IBhost_}
            .attachTo(this);
    }
};

struct Forms : testing::Test {
    Forms() { showWindow(form); }

    // Declared before the form, so it is built first and destroyed last.
    Prompts prompts;
    SampleForm form;
};

} // namespace

TEST_F(Forms, TabFollowsTheLayoutAndLabelsArePlain)
{
    QStringList order;
    // Tab is pressed after the name is read, so the first entry is the widget that has the focus
    // when the form opens.
    for (int step = 0; step < 3; ++step, press(form, "Tab"))
        order << form.focusWidget()->objectName();
    EXPECT_THAT(order, testing::ElementsAre("IBaddress_", "IBunit_", "IBok_"));
    EXPECT_EQ(form.IBhost_->textFormat(), Qt::PlainText);
}

TEST_F(Forms, TaggedControlsSignalOnlyTheUser)
{
    QSignalSpy clicked(form.IBmode_, &RadioGroup::clicked);
    QSignalSpy chosen(form.IBunit_, &PopUpButton::chosen);
    // An unknown tag leaves no radio button selected. The pop-up button instead returns false and
    // keeps its choice.
    form.IBmode_->selectCellWithTag(99);
    EXPECT_EQ(form.IBmode_->selectedTag(), -1);
    EXPECT_TRUE(form.IBunit_->selectItemWithTag(3));
    EXPECT_FALSE(form.IBunit_->selectItemWithTag(99));
    // The separator takes an index too: Hours is 0, the separator 1 and Days 2.
    EXPECT_EQ(form.IBunit_->currentIndex(), 2);

    clickButton(form, "Block");
    choose(form, "IBunit_", "Hours");
    // One entry each, from the user's two actions. The selections made by the program above would
    // have added more.
    EXPECT_EQ(clicked, QList<QVariantList>{{7}});
    EXPECT_EQ(chosen, QList<QVariantList>{{2}});
}

TEST_F(Forms, AFormatterJudgesTypingButNotFilling)
{
    setFormatter(form.IBaddress_, TFIPFormatter());
    // The comma is entered as a point. The second point in a row is refused, then the 6, since 256
    // is above 255, and then the 9 for the same reason: three beeps.
    type(form, "IBaddress_", "10,1..2569");
    EXPECT_EQ(form.IBaddress_->text(), "10.1.25");
    EXPECT_EQ(prompts.takeBeeps(), 3);

    form.IBaddress_->setText("not, an address");
    press(form, "Tab");
    EXPECT_EQ(form.IBaddress_->text(), "not, an address");
    EXPECT_EQ(prompts.takeBeeps(), 0);

    // A stored text that is too long is no licence for more, and can still be replaced.
    setFormatter(form.IBaddress_, TFLimitedStringFormatter(3));
    QTest::keyClick(form.IBaddress_, 'x');
    EXPECT_EQ(form.IBaddress_->text(), "not, an address");
    // The limit counts characters and not bytes: ñ is one of the three, and the c is refused.
    type(form, "IBaddress_", "añbc");
    EXPECT_EQ(form.IBaddress_->text(), "añb");

    // A field that the user cannot empty is still emptied by the program, also after the user typed into it.
    setFormatter(form.IBaddress_, TFUnsignedShortFormatter(1, 65535));
    type(form, "IBaddress_", "8");
    // Drops the beeps left over from the refused keys above, so that the next count is for the
    // Backspace alone.
    prompts.takeBeeps();
    QTest::keyClick(form.IBaddress_, Qt::Key_Backspace);
    EXPECT_EQ(form.IBaddress_->text(), "8");
    EXPECT_EQ(prompts.takeBeeps(), 1);
    emptyField(form.IBaddress_);
    EXPECT_EQ(form.IBaddress_->text(), "");
    EXPECT_EQ(prompts.takeBeeps(), 0);
}

TEST_F(Forms, TheScreenshotCheckFindsFaults)
{
    // The untouched form has to be free of faults first, or the count of 3 below would prove
    // nothing about the three changes.
    EXPECT_THAT(layoutFaults(form), testing::IsEmpty());
    form.IBhost_->setText("Far too long for its room");
    form.IBhost_->setFixedWidth(20);
    (new QLineEdit(&form))->show();
    form.resize(1400, 300);
    // Lets the new sizes take effect before the form is measured.
    settle();
    EXPECT_EQ(layoutFaults(form).size(), 3);
}

} // namespace fenlock::test
