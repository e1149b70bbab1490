/*
 * Checks how an entry is split into a host and a port, with 80 given as the port to fall back on.
 */
#include "model/address/ServiceHost.h"

#include "support/Testing.h"

namespace fenlock {
namespace {

// A port that is empty, not a number, zero or above 65535 is dropped along with its colon. Two or
// more colons mean an IPv6 address, and a colon with no host before it leaves the entry whole.
TEST(ServiceHost, APortIsTheNumberAfterTheOneColonOrElseTheServicesOwn)
{
    const std::vector<std::pair<QString, ServiceHost>> cases{
        {"echo.example.net", {"echo.example.net", 80}},
        {"echo.example.net:8080", {"echo.example.net", 8080}},
        {"127.0.0.1:4343", {"127.0.0.1", 4343}},
        {"echo.example.net:", {"echo.example.net", 80}},
        {"echo.example.net:http", {"echo.example.net", 80}},
        {"echo.example.net:0", {"echo.example.net", 80}},
        {"echo.example.net:70000", {"echo.example.net", 80}},
        {"2001:db8::1", {"2001:db8::1", 80}},
        {":8080", {":8080", 80}},
    };
    for (const auto& [entry, expected] : cases) {
        const ServiceHost split = serviceHost(entry, 80);
        EXPECT_EQ(split.host, expected.host) << entry.toStdString();
        EXPECT_EQ(split.port, expected.port) << entry.toStdString();
    }
}

} // namespace
} // namespace fenlock
