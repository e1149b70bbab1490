#pragma once

#include "panes/FLTabViewFilterController.h"

namespace fenlock {

struct BannerForm : FilterListForm {
    BannerForm();
};

} // namespace fenlock
