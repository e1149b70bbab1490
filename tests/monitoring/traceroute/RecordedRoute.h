/*
 * Supplies one recorded trace and the location reply that goes with it, so that tests can play a
 * whole visual route without a network. The trace is text for a shell printf, and the reply is a
 * complete HTTP answer for a local server. The two belong together: the addresses in the reply
 * must be those of the trace. Hops 1 and 2 have private addresses and hop 5 is silent, so places
 * exist for hops 3, 4, 6, 7, 8 and 9.
 */
#pragma once

#include <QByteArray>

namespace fenlock::test {

/// A trace from a home in Paris to a server in Sydney, as the traceroute tool prints it, for `printf`.
inline constexpr char recordedRoute[] =
    "traceroute to 203.0.113.80 (203.0.113.80), 30 hops max, 60 byte packets\\n"
    " 1  router.home.test (192.168.1.1)  0.512 ms  0.430 ms  0.401 ms\\n"
    " 2  10.12.0.1 (10.12.0.1)  4.110 ms  3.982 ms  4.020 ms\\n"
    " 3  par1.isp.example.net (198.51.100.3)  8.204 ms  7.992 ms  8.110 ms\\n"
    " 4  fra2.isp.example.net (198.51.100.4)  14.730 ms  15.018 ms  14.552 ms\\n"
    " 5  * * *\\n"
    " 6  lon1.ix.example.org (198.51.100.6)  19.448 ms  19.901 ms  20.310 ms\\n"
    " 7  nyc3.transit.example.org (192.0.2.7)  88.006 ms  87.877 ms  88.240 ms\\n"
    " 8  lax1.transit.example.org (192.0.2.8)  151.620 ms  150.980 ms  151.300 ms\\n"
    " 9  syd1.example.com.au (203.0.113.9)  301.114 ms  300.870 ms  301.002 ms\\n"
    "10  www.example.com.au (203.0.113.80)  302.554 ms  302.410 ms  302.718 ms\\n";

/// What the location service answers for the public hops of that route: the last hop has no place.
inline QByteArray recordedRoutePlaces()
{
    struct Place {
        const char *address, *city, *state, *country, *latitude, *longitude;
    };
    // No length is announced, so the body ends where the server closes the connection.
    QByteArray body = "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n<html><body><h1>Locations</h1>\n";
    for (const Place& place : {
             // South and west are negative, so Sydney's latitude is -33.87 and New York's
             // longitude is -74.01.
             Place{"198.51.100.3", "PARIS", "ILE-DE-FRANCE", "FR", "48.86", "2.35"},
             Place{"198.51.100.4", "FRANKFURT", "HESSEN", "DE", "50.11", "8.68"},
             Place{"198.51.100.6", "LONDON", "ENGLAND", "GB", "51.51", "-0.13"},
             Place{"192.0.2.7", "NEW YORK", "NY", "US", "40.71", "-74.01"},
             Place{"192.0.2.8", "LOS ANGELES", "CA", "US", "34.05", "-118.24"},
             Place{"203.0.113.9", "SYDNEY", "NSW", "AU", "-33.87", "151.21"},
         })
        body += QByteArray("<p>TARGET: ") + place.address + "<BR>\nSTATUS: OK<BR>\nCITY: " + place.city +
                "<BR>\nSTATE: " + place.state + "<BR>\nCOUNTRY: " + place.country + "<BR>\nLAT: " + place.latitude +
                "<BR>\nLONG: " + place.longitude + "<BR>\n";
    // Hop 10 is answered but not placed, which lets a test see that it alone is asked for again.
    return body + "<p>TARGET: 203.0.113.80<BR>\nSTATUS: NO_MATCH<BR>\n</body></html>\n";
}

} // namespace fenlock::test
