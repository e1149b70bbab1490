#pragma once

#include "platform/Result.h"
#include "protection/cookies/formats/CookieModel.h"

// The OmniWeb XML cookie file: domain elements that hold cookie elements, with everything in attributes.

namespace fenlock {

Result<CookieModel> readOmniWebCookies(const QByteArray& bytes);
Result<QByteArray> writeOmniWebCookies(const CookieModel& model);

} // namespace fenlock
