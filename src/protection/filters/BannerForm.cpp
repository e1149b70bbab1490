#include "protection/filters/BannerForm.h"

namespace fenlock {

BannerForm::BannerForm()
{
    IBarray_->setDrawingRowsAlternated(true);
    IBarray_->setNumberOfSelectedRowForContextualMenu(1);
    IBarray_->setAccessibleName(text("Forbidden banners", "Filters"));
    IBarray_->setEmptyHint(
        text("Add the hosts and paths of the ads to refuse, or drop a web address here.", "Filters"));
    Column{
        IBnotRead_,
        Row{text("Ad filter:", "Filters"), IBmatrix_, Stretch{}},
        Grow{IBarray_},
        Row{IBadd_, IBedit_, IBremove_, Stretch{}},
    }
        .attachTo(this);
}

} // namespace fenlock
