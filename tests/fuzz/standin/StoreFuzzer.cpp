// The input is a store without its digest, which no mutation would get right.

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
    Result<State> state = decodeStore(content + QCryptographicHash::hash(content, QCryptographicHash::Sha256));
    if (!state)
        return 0;

    // What was opened must be safe to work with, and what is stored again must open as the same bytes.
    const QByteArray stored = encodeStore(*state);
    applyExpiry(state->active(), 0);
    recountUses(*state);
    allows(*state, {}, {});
    const Result<State> again = decodeStore(stored);
    if (!again || encodeStore(*again) != stored || !decodeStore(encodeStore(*state)))
        std::abort();
    return 0;
}
