#pragma once

#include "platform/Result.h"
#include "protection/cookies/formats/CookieModel.h"

// The iCab binary cookie file: "Cook" records, and "Date" records that give the update time of those that follow.

namespace fenlock {

Result<CookieModel> readICabCookies(const QByteArray& bytes);
Result<QByteArray> writeICabCookies(const CookieModel& model);

} // namespace fenlock
