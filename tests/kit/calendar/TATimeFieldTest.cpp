/*
 * Types, tabs and clicks in a time field of three parts and checks both what it shows and what it
 * reports. The fixture puts a line edit before the field, as a place for the focus outside it, and
 * a separate stepper after it. User changes arrive in `told`, while times set by the program must
 * not.
 */
#include "kit/calendar/TATimeField.h"

#include "CalendarTesting.h"
#include "kit/forms/Layout.h"

namespace fenlock::test {
namespace {

using testing::ElementsAre;

class TimeField : public testing::Test {
protected:
    TimeField()
    {
        Row{before, field, stepper}.attachTo(&window);
        field->setStepper(*stepper);
        // Connected before the first setTime, so that a report from it would be caught too.
        QObject::connect(field, &TATimeField::timeDidChange, [this](TimeOfDay time) { told.push_back(time); });
        field->setTime({9, 5, 30});
        showWindow(window);
    }

    // Reads the texts on screen, which during an edit can differ from the field's time.
    QString shown() const
    {
        return textOf(window, "hours_") + ':' + textOf(window, "minutes_") + ':' + textOf(window, "seconds_");
    }

    std::vector<TimeOfDay> told;
    QWidget window;
    QLineEdit* before = new QLineEdit;
    TATimeField* field = new TATimeField;
    TimeStepper* stepper = new TimeStepper;
};

TEST_F(TimeField, SettingIsSilentAndSkipsWhatIsOutOfRange)
{
    // Each part is judged alone: 24 and -1 are skipped, while 59 is taken.
    field->setTime({24, 59, -1});
    EXPECT_EQ(shown(), "09:59:30");
    EXPECT_TRUE(told.empty());
}

TEST_F(TimeField, AnEditEndsWithAValidNumberOrIsUndone)
{
    // A letter ends the edit at once: "7x" becomes 07, and "x" alone brings back 09, which is
    // still reported. A number out of range stays visible until Tab and is then undone. 4294967296
    // is 2 to the 32nd, which would pass as hour 0 if it were cut to 32 bits.
    const struct {
        const char* keys;
        const char* whileTyping;
        int hour;
        bool isReported;
    } cases[] = {{"7", "7", 7, true},    {"7x", "07", 7, true}, {"x", "09", 9, true},
                 {"24", "24", 9, false}, {"", "", 9, false},    {"4294967296", "4294967296", 9, false}};
    for (const auto& [keys, whileTyping, hour, isReported] : cases) {
        SCOPED_TRACE(keys);
        // Takes the focus out of the field, so that each case begins a new edit.
        before->setFocus();
        field->setTime({9, 5, 30});
        told.clear();
        type(window, "hours_", keys);
        EXPECT_EQ(textOf(window, "hours_"), whileTyping);
        press(window, "Tab");
        EXPECT_EQ(shown(), QString("0%1:05:30").arg(hour));
        EXPECT_EQ(told, std::vector(isReported ? 1 : 0, TimeOfDay{hour, 5, 30}));
        EXPECT_EQ(find<QLineEdit>(window, "minutes_").selectedText(), "05");
    }
}

TEST_F(TimeField, ReportsTheCourseOfAnEdit)
{
    QStringList events;
    // Destroyed before `events`, which ends the connections while the list they write to still
    // exists.
    QObject owner;
    QObject::connect(field, &TATimeField::controlTextDidBeginEditing, &owner, [&] { events << "begin"; });
    QObject::connect(field, &TATimeField::controlTextDidChange, &owner, [&] { events << "change"; });
    QObject::connect(field, &TATimeField::controlTextDidEndEditing, &owner, [&] { events << "end"; });
    QObject::connect(field, &TATimeField::didFailToValidatePartialString, &owner,
                     [&](const QString& typed) { events << "refused " + typed; });
    type(window, "minutes_", "75");
    press(window, "Tab");
    // The refusal comes only with Tab, between two changes, and the end comes last.
    EXPECT_THAT(events, ElementsAre("begin", "change", "refused 75", "change", "end"));
}

TEST_F(TimeField, ClickingIntoAnotherPartCommits)
{
    type(window, "hours_", "14");
    EXPECT_EQ(field->time().hour, 14);
    click(window, "minutes_");
    EXPECT_EQ(find<QLineEdit>(window, "minutes_").selectedText(), "05");
    type(window, "hours_", "99");
    // Ends the edit without moving the focus; 99 is no hour, so the 14 returns.
    field->validateEditing();
    EXPECT_EQ(shown(), "14:05:30");
}

// Inside an inset of 4 across and 2 down, three parts of a third of what 8 less leaves, 4 apart, over a band of 8
// that holds the caret. The stepper stands outside.
TEST(TimeFieldParts, ShareTheFieldsWidthAsTheRuleSays)
{
    // For a width of 100, (100 - 8 - 8) / 3 = 28, and the parts begin at 4, 4 + 28 + 4 = 36 and
    // 68. A width of 102 gives 28.67, which is rounded down, so the spare pixels stay at the
    // right.
    const struct {
        QSize field;
        int partWidth;
        std::array<int, 3> lefts;
    } cases[] = {{{100, 28}, 28, {4, 36, 68}},
                 {{102, 28}, 28, {4, 36, 68}},
                 {{103, 32}, 29, {4, 37, 70}},
                 {{60, 28}, 14, {4, 22, 40}}};
    for (const auto& [size, partWidth, lefts] : cases) {
        SCOPED_TRACE(size.width());
        TATimeField field;
        field.resize(size);
        showWindow(field);
        for (const auto& [name, left] :
             {std::pair{"hours_", lefts[0]}, {"minutes_", lefts[1]}, {"seconds_", lefts[2]}}) {
            // The height loses 10: the inset of 2 above and the band of 8 below.
            EXPECT_EQ(find(field, name).geometry(), QRect(left, 2, partWidth, size.height() - 10)) << name;
        }
        EXPECT_EQ(field.findChildren<QWidget*>(Qt::FindDirectChildrenOnly).size(), 3)
            << "the stepper is no part of the field";
    }
}

TEST_F(TimeField, TheStepperServesTheMarkedPartAndWraps)
{
    // No part has been clicked yet, so the step goes to the hours: 9 becomes 10.
    click(window, "stepUp_");
    field->setTime({10, 5, 0});
    // Two pixels above the bottom edge lies the band, not the line edit; a click there marks the
    // part above it.
    clickAt(*field, QPointF(find(window, "seconds_").geometry().center().x(), field->height() - 2));
    // The seconds wrap from 0 to 59 and back without touching the minutes.
    click(window, "stepDown_");
    press(window, "Up");
    EXPECT_THAT(told, ElementsAre(TimeOfDay{10, 5, 30}, TimeOfDay{10, 5, 59}, TimeOfDay{10, 5, 0}));
}

} // namespace
} // namespace fenlock::test
