#pragma once

#include "platform/Result.h"
#include "protection/cookies/formats/CookieModel.h"

// The Apple cookie property list: an array with one dictionary for each cookie.

namespace fenlock {

Result<CookieModel> readSherlockCookies(const QByteArray& bytes);
Result<QByteArray> writeSherlockCookies(const CookieModel& model);

} // namespace fenlock
