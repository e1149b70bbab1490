#pragma once

// The readers behind parsePropertyList, one to a form.

#include "platform/Result.h"

#include <QVariant>

namespace fenlock::detail {

/// Readers and writer recurse, so the depth of a list must not be up to whoever wrote the file.
inline constexpr int maximumListDepth = 128;

Result<QVariant> parseXmlPropertyList(const QByteArray& bytes);
Result<QVariant> parseBinaryPropertyList(const QByteArray& bytes);
Result<QVariant> parseTextPropertyList(const QByteArray& bytes);

} // namespace fenlock::detail
