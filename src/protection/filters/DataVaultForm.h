#pragma once

#include "panes/FLTabViewFilterController.h"

namespace fenlock {

struct DataVaultForm : FilterListForm {
    FL_WIDGET(QLabel, IBinfo_,
              text("The data filter is off: the texts of the vault can leave this computer.", "Filters"));

    DataVaultForm();
};

} // namespace fenlock
