#include "app/updates/RenewickInfo.h"

#include <cstdlib>

using namespace fenlock;

// The update daemon's answer about a product: whatever is taken must be shown, and must read back as the same.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    ProductUpdateInfo info;
    if (!DeSerialize(info, QByteArrayView(reinterpret_cast<const char*>(data), qsizetype(size))))
        return 0;
    if (const auto date = dateOfDateCode(info.dateCode); date && !date->isValid())
        std::abort();
    updateText(info);
    const QByteArray written = Serialize(info);
    ProductUpdateInfo again;
    if (!DeSerialize(again, written) || Serialize(again) != written)
        std::abort();
    return 0;
}
