/*
 * Makes an `Error` from errno, which is copied first because building the text could change it.
 */
#include "platform/Result.h"

#include <cerrno>

namespace fenlock {

Error systemError(const QString& what)
{
    const int code = errno;
    return {what + ": " + qt_error_string(code)};
}

} // namespace fenlock
