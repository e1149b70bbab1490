/*
 * Checks the search field's scope menu, its placeholder and its cancel button. The fixture puts a
 * second line edit beside the field, so a test can move the focus away and see what the idle field
 * shows. The program's own changes have to stay silent, while the user's choices and typing are
 * reported.
 */
#include "kit/controls/DVSearchTextField.h"

#include "kit/forms/Layout.h"
#include "support/widgets/Driving.h"

#include <QSignalSpy>

namespace fenlock::test {
namespace {

class SearchField : public testing::Test {
protected:
    SearchField()
    {
        Row{other, field}.attachTo(&window);
        // The blanks around the title are deliberate input: the placeholder has to come out
        // trimmed.
        field->addSearchScope("  Source Address ", 1);
        field->addSearchScope("Protocol", 6);
        showWindow(window);
    }

    QWidget window;
    QLineEdit* other = new QLineEdit;
    DVSearchTextField* field = new DVSearchTextField;
};

TEST_F(SearchField, ShowsTheTickedScopeWhileIdle)
{
    const QSignalSpy changed(field, &DVSearchTextField::searchPopupChanged);
    EXPECT_EQ(field->placeholderText(), "");
    field->setSearchScope(1);
    EXPECT_EQ(field->placeholderText(), "Source Address");
    EXPECT_EQ(changed.size(), 0);

    clickButton(*field, "Choose what to search");
    ASSERT_TRUE(field->menu()->isVisible());
    // Opening the menu takes the placeholder away, and it returns once the focus moves to `other`.
    EXPECT_EQ(field->placeholderText(), "");
    chooseCommand(*field->menu(), "Protocol");
    field->menu()->close();
    ASSERT_EQ(changed.size(), 1);
    EXPECT_EQ(changed[0][0], 6);

    other->setFocus();
    EXPECT_EQ(field->placeholderText(), "Protocol");
    // A ticked scope that is disabled no longer counts as a choice to show.
    findCommand(*field->menu(), "Protocol").setEnabled(false);
    EXPECT_EQ(field->placeholderText(), "");
}

TEST_F(SearchField, ReportsTypingAndIsClearedByItsCancelButton)
{
    const QSignalSpy typed(field, &DVSearchTextField::controlTextDidChange);
    const QSignalSpy cleared(field, &DVSearchTextField::clearSearch);
    type(*field, "80");
    // Showing the button must not disturb the text or the cursor: the next two keys still append,
    // giving four reports and 8080.
    field->showCancelButton(true);
    QTest::keyClicks(field, "80");
    ASSERT_EQ(typed.size(), 4);
    EXPECT_EQ(typed.last()[0], "8080");

    QAbstractButton& cancel = findButton(*field, "Clear the search");
    click(cancel);
    EXPECT_EQ(field->text(), "");
    EXPECT_FALSE(cancel.isVisible());
    EXPECT_EQ(cleared.size(), 1);
    // Clearing is reported by clearSearch alone, so the count of typed changes stays at 4.
    EXPECT_EQ(typed.size(), 4);

    // Escape clears only while the cancel button is visible. Here it is hidden, so the count stays
    // at 1.
    press(window, "Escape");
    EXPECT_EQ(cleared.size(), 1);
    field->showCancelButton(true);
    press(window, "Escape");
    EXPECT_EQ(cleared.size(), 2);
}

} // namespace
} // namespace fenlock::test
