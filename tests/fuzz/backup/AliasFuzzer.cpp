#include "backup-reminder/scripts/SLAliasMgr.h"
#include "platform/Alias.h"

#include <QFileInfo>

#include <cstdlib>

using namespace fenlock;

// Alias records as a script stores them. What is found must be there, and the script model finds the same or, for a
// path too long for it, nothing.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray alias(reinterpret_cast<const char*>(data), qsizetype(size));
    const auto path = resolveAlias(alias);
    if (path && !(QFileInfo(*path).isAbsolute() && QFileInfo::exists(*path)))
        std::abort();
    if (const auto stored = SLAliasMgr::filePathForData(alias); stored && stored != path)
        std::abort();
    return 0;
}
