/*
 * Takes the first non-empty PRETTY_HOSTNAME from the given file, and falls back to the host name
 * without one.
 */
#include "platform/ComputerName.h"

#include "platform/Files.h"

#include <QList>
#include <QSysInfo>

namespace fenlock {

QString computerName(const QString& machineInfo)
{
    if (const Result<QByteArray> content = readFile(machineInfo, 64 * 1024)) {
        for (const QByteArray& line : content->split('\n')) {
            if (!line.startsWith("PRETTY_HOSTNAME="))
                continue;
            QString name = QString::fromUtf8(line.mid(16)).trimmed();
            // The length check keeps a lone quote from counting as a pair; "Ada's PC" in double
            // quotes loses only those.
            if (name.size() >= 2 && (name.front() == '"' || name.front() == '\'') && name.back() == name.front())
                name = name.mid(1, name.size() - 2);
            if (!name.isEmpty())
                return name;
        }
    }
    return QSysInfo::machineHostName();
}

} // namespace fenlock
