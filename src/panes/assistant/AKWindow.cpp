/*
 * Arranges the assistant's window, with picture and pane list on the left, and title, pages and
 * buttons on the right.
 */
#include "panes/assistant/AKWindow.h"

#include "kit/look/Fonts.h"

namespace fenlock {

AKWindow::AKWindow()
{
    IBpaneTitle_->setFont(emphasized(scaled(font(), 1.4)));
    IBbox_->setLeastSize({480, 300});
    // Qt makes push buttons in a dialog auto-default, so Enter would otherwise press this one
    // while it has the focus.
    IBcancel_->setAutoDefault(false);
    IBpreviousSlide_->setAutoDefault(false);
    Row{
        Column{Space{metrics::spacing}, IBlogo_, Space{metrics::spacing}, IBlist_, Stretch{}},
        Space{metrics::spacing},
        Grow{Column{
            IBpaneTitle_,
            Grow{Group{QString(), Grow{IBbox_}}},
            Row{IBcancel_, Stretch{}, IBpreviousSlide_, IBnextSlide_, IBfinish_},
        }},
    }
        .attachTo(this);
}

} // namespace fenlock
