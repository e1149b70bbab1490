// The input is a settings file without its digest, which no mutation would get right.

#include "standin/Evaluation.h"
#include "standin/state/Expiry.h"
#include "standin/state/StateFiles.h"
#include "standin/state/WarehouseEdits.h"

#include <QCryptographicHash>

using namespace fenlock;
using namespace fenlock::standin;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray content(reinterpret_cast<const char*>(data), qsizetype(size));
    Result<State> state =
        decodeSettingsFile(content + QCryptographicHash::hash(content, QCryptographicHash::Sha256), {1, 3, 5});
    if (!state)
        return 0;

    // Whatever is accepted must be safe to work with, and must not leave a store that cannot be opened.
    applyExpiry(state->active(), 0);
    recountUses(*state);
    allows(*state, {}, {});
    if (!decodeStore(encodeStore(*state)))
        std::abort();
    return 0;
}
