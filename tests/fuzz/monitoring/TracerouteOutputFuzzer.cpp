/*
 * Decodes the input as a tool's output, parses it whole and then as one line, and aborts when a
 * result contradicts the text or itself.
 */
#include "monitoring/traceroute/hops/TracerouteHop.h"
#include "monitoring/whois/query/WhoisAnswer.h"

using namespace fenlock;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString output = decodeToolOutput(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    const TracerouteOutput parsed = parseTracerouteOutput(output);
    // A hop comes from a line of its own, and each probe is answered or not.
    if (qsizetype(parsed.hops.size()) > output.count('\n') + 1)
        std::abort();
    for (const TracerouteHop& hop : parsed.hops) {
        if (hop.probingSuccess.count(TracerouteHop::answered) + hop.probingSuccess.count(TracerouteHop::unanswered) !=
            hop.probingSuccess.size())
            std::abort();
        // A mean time needs at least one answered probe.
        if (hop.meanTime && !hop.probingSuccess.contains(TracerouteHop::answered))
            std::abort();
    }
    bool complete = false;
    parseTracerouteLine(output, complete);
    // A line may count as complete only if the text holds a line feed.
    if (complete && !output.contains('\n'))
        std::abort();
    return 0;
}
