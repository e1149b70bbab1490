#pragma once

#include "platform/Result.h"
#include "protection/cookies/formats/CookieModel.h"

// Opera's tree of domain labels and path components, flattened into the cookie model and merged back.

namespace fenlock {

Result<CookieModel> readOperaCookies(const QByteArray& bytes);
Result<QByteArray> writeOperaCookies(const CookieModel& model);

} // namespace fenlock
