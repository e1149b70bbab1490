/*
 * Sends one message, converted to UTF-8 once, to both syslog and qWarning, as an argument of "%s"
 * so that percent signs in it stay literal.
 */
#include "platform/SystemLog.h"

#include <syslog.h>

namespace fenlock {

void systemLog(const QString& message)
{
    const QByteArray line = message.toUtf8();
    syslog(LOG_USER | LOG_NOTICE, "%s", line.constData());
    qWarning("%s", line.constData());
}

} // namespace fenlock
