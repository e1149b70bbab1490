#include "panes/FLTabViewFilterController.h"

#include "support/panes/DaemonTest.h"
#include "support/panes/RecordingNavigator.h"
#include "support/widgets/Lists.h"

namespace fenlock {
namespace {

using namespace test;

// The rows come straight from the string list, so a test that changes it has to call reloadData()
// for the table to follow.
struct Entries : TableModel {
    Entries() : TableModel({{.identifier = "value", .title = "Value", .width = 200, .grows = true}}) {}

    int numberOfRows() const override { return int(values.size()); }
    Cell cell(int row, const TableColumn&) const override { return {values[row]}; }

    QStringList values{"alpha", "beta", "gamma"};
};

struct SampleFilterForm : FilterListForm {
    SampleFilterForm() { Column{IBmatrix_, Grow{IBarray_}, Row{IBadd_, IBedit_, IBremove_, Stretch{}}}.attachTo(this); }
};

struct SampleFilterPane : FLTabViewFilterController {
    explicit SampleFilterPane(PaneContext& context) : FLTabViewFilterController(context)
    {
        form.IBarray_->setTableModel(&entries);
        // The switch is passed separately as a control that zooming hides; the last test relies on
        // this.
        attach(form, {form.IBmatrix_});
    }

    QWidget& view() override { return form; }
    // Looks at isRead() on every filling, so a test can change the flag and fill the pane again.
    void initTabViewValues() override { updateReadState(); }
    bool isRead() const override { return read; }
    void addEntry() override { calls << "add"; }
    // Needs a selected row, as the optional is not checked. The Edit button is enabled for exactly
    // one, and a double click selects the row it hits.
    void editEntry() override { calls << "edit " + entries.values[*form.IBarray_->selectedRow()]; }
    void removeSelectedEntries() override
    {
        calls << "remove " + QString::number(form.IBarray_->numberOfSelectedRows());
    }
    void switchMode(int tag) override { calls << "switch " + QString::number(tag); }

    using FLTabViewController::perform;

    // Declared before the form, so it is destroyed after the table that points to it.
    Entries entries;
    SampleFilterForm form;
    QStringList calls;
    bool read = true;
};

/// The switch is one of the settings, which are read from the stand-in.
class FilterList : public DaemonTest {
protected:
    FilterList()
    {
        // Has to come before the pane is filled, because the switch shows one of these settings.
        context.records.MPGetSettings();
        pane.initTabViewValues();
        showWindow(pane.view());
    }

    // Lists the names in the fixed order of the loop, so the expected lists must keep that order.
    QStringList enabledButtons()
    {
        QStringList enabled;
        for (const char* name : {"IBmatrix_", "IBadd_", "IBedit_", "IBremove_"})
            if (find(pane.view(), name).isEnabled())
                enabled << name;
        return enabled;
    }
    FLTableView& list() { return *pane.form.IBarray_; }

    // The order of these members matters: the context refers to the navigator and the pane to the
    // context, so each is built after what it uses.
    RecordingNavigator navigator;
    PaneContext context{navigator};
    SampleFilterPane pane{context};
};

TEST_F(FilterList, TheButtonsFollowTheSelectionAndTheLock)
{
    EXPECT_EQ(enabledButtons(), QStringList({"IBmatrix_", "IBadd_"}));
    selectRows(list(), {1});
    EXPECT_EQ(enabledButtons(), QStringList({"IBmatrix_", "IBadd_", "IBedit_", "IBremove_"}));
    // Two rows can be removed together but not edited together, so Edit is off.
    selectRows(list(), {0, 2});
    EXPECT_EQ(enabledButtons(), QStringList({"IBmatrix_", "IBadd_", "IBremove_"}));

    pane.setLocked(true);
    // Locking drops the selection, and a click cannot make a new one.
    EXPECT_EQ(list().numberOfSelectedRows(), 0);
    EXPECT_TRUE(enabledButtons().isEmpty());
    clickCell(list(), 0);
    EXPECT_EQ(list().numberOfSelectedRows(), 0);
    // Selecting everything still works under the lock, yet it must not enable a button.
    pane.perform(StandardAction::SelectAll);
    EXPECT_EQ(list().numberOfSelectedRows(), 3);
    EXPECT_TRUE(enabledButtons().isEmpty());
    // Would edit the row in an unlocked pane; the empty list of calls at the end shows that
    // nothing happened.
    doubleClickCell(list(), 1);

    pane.setLocked(false);
    // The rows selected under the lock must not bring Remove back.
    EXPECT_EQ(enabledButtons(), QStringList({"IBmatrix_", "IBadd_"}));
    EXPECT_TRUE(pane.calls.isEmpty());
}

TEST_F(FilterList, NothingCanBeAddedToEntriesThatWereNeverRead)
{
    pane.read = false;
    pane.entries.values.clear();
    list().tableModel()->reloadData();
    pane.initTabViewValues();
    EXPECT_EQ(enabledButtons(), QStringList({"IBmatrix_"}));
    EXPECT_EQ(list().unavailableHint(), "This list could not be read from the firewall daemon.");
    // Unlocking works out the buttons again, and this must not enable Add while the entries are
    // unread.
    pane.setLocked(true);
    pane.setLocked(false);
    EXPECT_EQ(enabledButtons(), QStringList({"IBmatrix_"}));

    // A later successful read enables Add again and takes the hint away.
    pane.read = true;
    pane.initTabViewValues();
    EXPECT_EQ(enabledButtons(), QStringList({"IBmatrix_", "IBadd_"}));
    EXPECT_TRUE(list().unavailableHint().isEmpty());
}

TEST_F(FilterList, AsksBeforeRemovingAndEditsOnADoubleClick)
{
    selectRows(list(), {0, 1});
    // Cancelled, so no "remove 2" may appear among the calls.
    prompts.cancel("Remove many entries");
    click(pane.view(), "IBremove_");
    selectRows(list(), {2});
    prompts.answer("Remove one entry", "Remove");
    click(pane.view(), "IBremove_");
    EXPECT_EQ(prompts.lastAlert().message, "This cannot be undone.");

    doubleClickCell(list(), 0);
    // Hits the blank area near the bottom of the list, below the three rows, so no entry may be
    // edited.
    QTest::mouseDClick(list().viewport(), Qt::LeftButton, {}, list().viewport()->rect().bottomLeft() + QPoint(20, -5));
    click(pane.view(), "IBadd_");
    clickButton(pane.view(), "Off");
    // The number after remove is the count of selected rows, and the one after switch is the tag
    // of the Off button.
    EXPECT_EQ(pane.calls, QStringList({"remove 1", "edit alpha", "add", "switch 1"}));
}

TEST_F(FilterList, ZoomingHidesTheControlsAroundTheListUntilItIsUndone)
{
    click(*list().header()->zoomButton());
    EXPECT_TRUE(pane.isZoomed());
    EXPECT_TRUE(pane.form.IBmatrix_->isHidden());
    // Undoes the zoom without the header's button, and the hidden switch has to come back.
    pane.resetZoom();
    EXPECT_FALSE(pane.isZoomed());
    EXPECT_FALSE(pane.form.IBmatrix_->isHidden());
}

} // namespace
} // namespace fenlock
