/*
 * Puts the input through the shared round-trip check as OmniWeb cookies.
 */
#include "RoundTrip.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    return fenlock::checkRoundTrip("OmniWeb", data, size);
}
