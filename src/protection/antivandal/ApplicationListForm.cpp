/*
 * Prepares and arranges the pane that filters applications: the on/off choice on top, then the
 * table with its buttons, then what applies to other programs. No signal is connected here.
 */
#include "protection/antivandal/ApplicationListForm.h"

namespace fenlock {

ApplicationListForm::ApplicationListForm()
{
    // The number belongs to the wording beside it, so entries that change places must take their
    // numbers along.
    IBdefaultBehavior_->setItems({
        {text("Ask what to do", "Antivandal"), 0},
        {text("Allow the connection", "Antivandal"), 1},
        {text("Refuse the connection", "Antivandal"), 2},
    });
    IBarray_->setDrawingRowsAlternated(true);
    IBarray_->setNumberOfSelectedRowForContextualMenu(1);
    IBarray_->setAccessibleName(text("Filtered applications", "Antivandal"));
    IBarray_->setEmptyHint(text("Add the applications whose connections you want to control.", "Antivandal"));
    Column{
        IBnotRead_,
        IBmatrix_,
        Grow{IBarray_},
        Row{IBadd_, IBdelete_, Stretch{}},
        Form{
            Field{text("Other applications:", "Antivandal"), Row{IBdefaultBehavior_, Stretch{}}},
            Field{{}, IBsystemBehavior_},
            Field{{}, IBclassicBehavior_},
        },
    }
        .attachTo(this);
}

} // namespace fenlock
