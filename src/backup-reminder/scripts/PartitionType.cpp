#include "backup-reminder/scripts/PartitionType.h"

#include "platform/Volumes.h"

namespace fenlock {

QString getPartitionType(const QString& path)
{
    static constexpr std::pair<quint32, const char*> names[] = {
        {0x15013346, "UDF"}, {0x4D44, "MS-DOS"},   {0x00011954, "UFS"},  {0x19540119, "UFS"},
        {0x4244, "HFS"},     {0x9660, "Iso 9660"}, {0x482B, "HFS Plus"},
    };
    const auto type = fileSystemType(path);
    for (const auto& [magic, name] : names) {
        if (type == magic)
            return name;
    }
    return "unknown";
}

} // namespace fenlock
