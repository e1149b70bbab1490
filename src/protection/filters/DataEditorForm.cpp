#include "protection/filters/DataEditorForm.h"

namespace fenlock {

DataEditorForm::DataEditorForm() : EditorDialog(text("Protected Data", "DataEditor"))
{
    IBdata_->setPlaceholderText(text("At least 4 characters", "DataEditor"));
    IBarray_->setAccessibleName(text("Ports through which the data may be sent", "DataEditor"));
    IBarray_->setEmptyHint(text("No port: the data is never sent.", "DataEditor"));
    IBarray_->setMinimumHeight(140);
    Column{
        Form{
            Field{text("Label:", "DataEditor"), IBlabel_},
            Field{text("Data:", "DataEditor"), IBdata_},
        },
        Heading{text("Allowed ports", "DataEditor")},
        Grow{IBarray_},
        buttonRow(Row{IBadd_, IBedit_, IBremove_}),
    }
        .attachTo(this);
    setMinimumWidth(440);
}

PortEditorForm::PortEditorForm() : EditorDialog(text("Allowed Port", "DataEditor"))
{
    IBpopUpButton_->setAccessibleName(text("Service", "DataEditor"));
    Column{
        Form{
            Field{text("Service:", "DataEditor"), IBpopUpButton_},
            Field{text("Port:", "DataEditor"), Row{Width(80, IBport_), Stretch{}}},
        },
        buttonRow(),
    }
        .attachTo(this);
}

} // namespace fenlock
