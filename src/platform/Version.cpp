/*
 * Returns two version macros, which must be string literals because QStringLiteral builds the text
 * at compile time.
 */
#include "platform/Version.h"

namespace fenlock {

QString productVersion()
{
    return QStringLiteral(FENLOCK_VERSION);
}

QString buildVersion()
{
    return QStringLiteral(FENLOCK_BUILD_VERSION);
}

} // namespace fenlock
