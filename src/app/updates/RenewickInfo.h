#pragma once

// What the update daemon knows of this product, and what the update tab and the Overview show of it.

#include "model/daemon/UpdateProtocol.h"

#include <QDate>

#include <optional>

namespace fenlock {

class UserDefaults;

/// Notes the last check for updates that the user started, and when it was done.
inline constexpr char lastCheckFile[] = "/Library/Preferences/Tolvane/Fenlock/lastRWCheck";
inline constexpr char lastCheckKey[] = "Last Renewick Check";

/// The update daemon's record of `product`; none when it is not running or did not answer with a whole record.
std::optional<ProductUpdateInfo> RWGetProductUpdateInfo(quint32 sender, quint32 product);

/// Asks the update daemon to look for updates. True when it took the request.
bool RWStartCheck();

/// The date of a date code, (year - 2000) * 10000 + month * 100 + day; none for 0 or a day that does not exist.
std::optional<QDate> dateOfDateCode(quint32 code);

/// A day as the user writes it in full.
QString longDateText(QDate date, const UserDefaults& defaults);

/// The record's text, or "--" when it is not UTF-8.
QString updateText(const ProductUpdateInfo& info);

/// The date code of the filter services that are installed with the firewall daemon.
std::optional<quint32> filterServicesDateCode();

/// Seconds since 1970; none when the file or its key is missing.
std::optional<qint64> readLastCheck();
bool writeLastCheck(qint64 time);

} // namespace fenlock
