#include "platform/Version.h"

namespace fenlock {

QString productVersion()
{
    return QStringLiteral(FENLOCK_VERSION);
}

} // namespace fenlock
