#include "platform/PropertyList.h"

#include <cstdint>
#include <cstdlib>

using namespace fenlock;

// No input may break a reader, and whatever is written must read back as the same list.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const auto list = parsePropertyList(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    if (const auto written = serializePropertyList(list.valueOr({}))) {
        const auto again = parsePropertyList(*written);
        if (!again || serializePropertyList(*again).valueOr({}) != *written)
            std::abort();
    }
    return 0;
}
