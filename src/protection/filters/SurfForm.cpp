/*
 * Arranges the cookie and browser-information settings in one column of groups, and names for
 * assistive technology the counter and the table, which have no caption of their own. It connects
 * no signals and loads no values.
 */
#include "protection/filters/SurfForm.h"

namespace fenlock {

SurfForm::SurfForm()
{
    IBcookiesCounter_->setAccessibleName(text("Cookies counted", "Filters"));
    // A QLabel otherwise guesses whether its text is rich text; this shows the characters as they
    // are.
    IBcookiesCountStart_->setTextFormat(Qt::PlainText);
    IBarray_->setDrawingRowsAlternated(true);
    IBarray_->setNumberOfSelectedRowForContextualMenu(1);
    IBarray_->setAccessibleName(text("Cookie servers", "Filters"));
    IBarray_->setEmptyHint(text("Add the servers whose cookies are to be refused.", "Filters"));
    Column{
        IBnotRead_,
        Group{text("Cookies", "Filters"),
              Column{
                  IBcookiesStop_,
                  Grow{IBarray_},
                  Row{IBadd_, IBedit_, IBremove_, Stretch{}},
                  IBcookiesCount_,
                  Indent{Row{IBcookiesCounter_, Form{Field{text("Counted since:", "Filters"), IBcookiesCountStart_}},
                             Stretch{}, IBresetCounter_}},
              }},
        Group{text("Browser information", "Filters"), Column{IBhttpInfo_, IBhttpReferer_}},
    }
        .attachTo(this);
}

} // namespace fenlock
