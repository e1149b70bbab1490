#pragma once

#include "model/log/FLLogConverter.h"
#include "protection/antivandal/HostListPane.h"

namespace fenlock {

/// The hosts that the daemon blocks, for a while or for good. The daemon removes those whose time is up.
class FLStopListController : public HostListPane<FLStopListItem> {
public:
    explicit FLStopListController(PaneContext& context);

    /// Moves the selected host to the trusted group, with the time it has left.
    void switchToTrustedGroup();

private:
    void showReason(const FLStopListItem& item) override;
    bool canTrace(const FLStopListItem& item) const override { return !item.isEnabled(); }
    std::optional<QString> refusal(quint32 address, quint32 mask) const override;
    void switchHost(int row, bool on);

    FLLogConverter converter_;
};

} // namespace fenlock
