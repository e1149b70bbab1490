#include "platform/InternetConfig.h"

#include "platform/Paths.h"

namespace fenlock {

QString internetConfigPath(const QString& key)
{
    return configurationFolder() + "/Internet Config/" + key;
}

} // namespace fenlock
