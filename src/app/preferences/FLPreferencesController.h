#pragma once

#include "kit/preferences/TAPreferencesController.h"
#include "panes/PaneContext.h"

namespace fenlock {

/// The preferences window: the status menu, the modems, the log and traffic exports, and the whois servers.
class FLPreferencesController : public TAPreferencesController {
public:
    explicit FLPreferencesController(PaneContext& context);

    /// When the interface is locked.
    void close();

protected:
    QString windowTitle() const override;
};

} // namespace fenlock
