#pragma once

#include "platform/Result.h"
#include "protection/cookies/formats/CookieModel.h"

// Internet Explorer's cookies, an Internet Config preference: CRLF lines of seven space-separated fields.

namespace fenlock {

Result<CookieModel> readExplorerCookies(const QByteArray& bytes);
Result<QByteArray> writeExplorerCookies(const CookieModel& model);

/// Whether a text is Latin-1 and free of the format's separators.
bool fitsExplorerField(const QString& text);

} // namespace fenlock
