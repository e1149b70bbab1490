#pragma once

// What the update daemon takes and answers. See docs/daemon-protocol.md.

#include "model/daemon/Protocol.h"

namespace fenlock {

enum class UpdateMessageId : qint32 { StartCheck = 2, GetProductInfo = 100 };

inline constexpr char updateCheckDoneNotification[] = "com.tolvane.renewick.CheckDone";

/// The product code of the filter services. The application's is `codes::firewallDaemon`.
inline constexpr quint32 filterServicesProduct = fourCharacterCode("F2LC");

struct ProductUpdateInfo {
    /// (year - 2000) * 10000 + month * 100 + day; 0 for no date.
    quint32 dateCode = 0;
    FixedText<64> text;
    FixedText<64> secondText;
};

void layout(auto& wire, RecordOf<ProductUpdateInfo> auto& info)
{
    wire(info.dateCode, info.text, info.secondText);
}

} // namespace fenlock
