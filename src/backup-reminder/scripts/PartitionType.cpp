#include "backup-reminder/scripts/PartitionType.h"

#include "platform/Volumes.h"

#include <utility>

namespace fenlock {

QString getPartitionType(const QString& path)
{
    return fileSystemName(fileSystemType(path));
}

QString fileSystemName(std::optional<quint32> type)
{
    // Linux has no driver of its own for an audio CD, an AppleShare volume or MFS, which are never named, and its
    // ISO 9660 driver reads a High Sierra disc under the same type, which is named Iso 9660.
    static constexpr std::pair<quint32, const char*> names[] = {
        {0x15013346, "UDF"}, {0x4D44, "MS-DOS"},   {0x00011954, "UFS"},  {0x19540119, "UFS"},
        {0x4244, "HFS"},     {0x9660, "Iso 9660"}, {0x482B, "HFS Plus"},
    };
    for (const auto& [magic, name] : names) {
        if (type == magic)
            return name;
    }
    return "unknown";
}

} // namespace fenlock
