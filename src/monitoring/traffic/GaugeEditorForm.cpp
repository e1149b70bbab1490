#include "monitoring/traffic/GaugeEditorForm.h"

namespace fenlock {

GaugeEditorForm::GaugeEditorForm() : EditorDialog(text("Gauge Services", "Gauges"))
{
    IBcancel_->setFocusPolicy(Qt::TabFocus); // A click on it must not end, and so judge, the edit of a cell.
    IBnameArray_->setMinimumHeight(260);
    Column{
        Note{text("A gauge counts the traffic on its service’s ports. Services in bold cannot be changed.", "Gauges")},
        Grow{Row{
            Grow{Column{Grow{accessible(IBnameArray_, text("Services", "Gauges"))},
                        Row{IBnameAdd_, IBnameDelete_, Stretch{}}},
                 3},
            Grow{Column{Grow{accessible(IBportArray_, text("Ports", "Gauges"))},
                        Row{IBportAdd_, IBportDelete_, Stretch{}}},
                 2},
        }
                 .spacing(metrics::sectionSpacing)},
        buttonRow(),
    }
        .attachTo(this);
}

} // namespace fenlock
