<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>Monitoring</name>
    <message>
        <source>No interface whois</source>
        <translation>No network connection</translation>
    </message>
    <message>
        <source>No interface available</source>
        <translation>This computer has no IPv4 address, so no other computer can be reached. Connect to a network and try again.</translation>
    </message>
    <message>
        <source>Whois EX_NOHOST title</source>
        <translation>The whois server “%@” cannot be found.</translation>
    </message>
    <message>
        <source>Whois EX_NOHOST description</source>
        <translation>Check its name in the Whois panel of the preferences, or turn it off there.</translation>
    </message>
    <message>
        <source>No interface traceroute</source>
        <translation>No network connection</translation>
    </message>
    <message>
        <source>Outside IP error</source>
        <translation>The outside address is unknown</translation>
    </message>
    <message>
        <source>Outside IP error Time Out</source>
        <translation>The address echo service did not answer in time. Check the connection to the Internet, then try again.</translation>
    </message>
    <message>
        <source>Outside IP error File Not Found</source>
        <translation>The address echo service has no page for this request. Check the service named under “Address echo host” in the settings.</translation>
    </message>
    <message>
        <source>Outside IP error Generic</source>
        <translation>The address echo service could not be asked, or its answer could not be read.</translation>
    </message>
    <message>
        <source>Outside IP error No Service</source>
        <translation>Show Outside Address asks an address echo service, and none is named yet. Add the setting “Address echo host”, with a host or host:port, to %@ and start Fenlock Q3 again: the user’s guide tells how, under “Settings without a control”.</translation>
    </message>
    <message>
        <source>Default Server Name</source>
        <translation>whois.example.net</translation>
    </message>
    <message>
        <source>No interface visual route</source>
        <translation>No network connection</translation>
    </message>
    <message>
        <source>Location Server No Service</source>
        <translation>Show on Map asks a location service where the hops are, and none is named yet. Add the setting “Geolocation host”, with a host or host:port, to %@ and start Fenlock Q3 again: the user’s guide tells how, under “Settings without a control”.</translation>
    </message>
    <message>
        <source>Coordinate format</source>
        <translation>%.2f°</translation>
    </message>
</context>
</TS>
