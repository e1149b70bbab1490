#pragma once

#include "platform/Result.h"
#include "protection/cookies/formats/CookieModel.h"

// The Netscape cookie text file: comment lines, an empty line, then seven tab-separated fields for each cookie.

namespace fenlock {

Result<CookieModel> readMozillaCookies(const QByteArray& bytes);
Result<QByteArray> writeMozillaCookies(const CookieModel& model);

/// Whether a text is Latin-1 and free of the format's separators.
bool fitsMozillaField(const QString& text);

} // namespace fenlock
