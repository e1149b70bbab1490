#include "protection/filters/DataVaultForm.h"

namespace fenlock {

DataVaultForm::DataVaultForm()
{
    IBinfo_->setWordWrap(true);
    IBinfo_->setForegroundRole(QPalette::PlaceholderText);
    IBarray_->setDrawingRowsAlternated(true);
    IBarray_->setNumberOfSelectedRowForContextualMenu(1);
    IBarray_->setAccessibleName(text("Data vault", "Filters"));
    IBarray_->setEmptyHint(text("Add the texts that must not leave this computer, such as a card number.", "Filters"));
    Column{
        IBnotRead_,
        Row{text("Data filter:", "Filters"), IBmatrix_, Stretch{}},
        IBinfo_,
        Grow{IBarray_},
        Row{IBadd_, IBedit_, IBremove_, Stretch{}},
    }
        .attachTo(this);
}

} // namespace fenlock
