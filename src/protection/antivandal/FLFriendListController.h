#pragma once

#include "protection/antivandal/HostListPane.h"

namespace fenlock {

/// The hosts that the daemon trusts, for a while or for good.
class FLFriendListController : public HostListPane<FLFriendListItem> {
public:
    explicit FLFriendListController(PaneContext& context);

private:
    std::optional<QString> refusal(quint32 address, quint32 mask) const override;
};

} // namespace fenlock
