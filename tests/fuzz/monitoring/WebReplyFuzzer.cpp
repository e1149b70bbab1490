#include "monitoring/network/web/HttpReply.h"
#include "monitoring/traceroute/geolocation/GeolocationReply.h"
#include "monitoring/whois/query/WhoisAnswer.h"

using namespace fenlock;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The location service's records miss labels in most inputs, and each missing one is logged.
    static const bool quiet = [] {
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
        return true;
    }();
    (void)quiet;

    const QByteArray reply(reinterpret_cast<const char*>(data), qsizetype(size));
    const std::optional<QByteArray> body = httpReplyBody(reply);
    // A body is a part of the reply, or its chunks put together.
    if (body && body->size() > reply.size())
        std::abort();

    const QString text = decodeToolOutput(body.value_or(reply));
    const std::vector<MapLocation> places = parseServerOutput(text);
    if (qsizetype(places.size()) > text.count(u"<p>"))
        std::abort();
    for (const MapLocation& place : places) {
        if (place.latitude == 0.0F && place.longitude == 0.0F)
            std::abort();
    }
    return 0;
}
