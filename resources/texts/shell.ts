<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>Fenlock</name>
    <message>
        <source>Change not applied</source>
        <translation>Your change was not applied, because it did not reach the firewall daemon. When the daemon is back, Fenlock will show the settings that are in force.</translation>
    </message>
    <message>
        <source>Daemon reply damaged</source>
        <translation>The firewall daemon's reply was damaged</translation>
    </message>
    <message>
        <source>Change not applied, reply damaged</source>
        <translation>The firewall daemon answered, but its reply could not be read, so Fenlock did not send your change. When the daemon answers properly, Fenlock will show the settings that are in force.</translation>
    </message>
</context>
<context>
    <name>Monitoring</name>
    <message>
        <source>whois alert</source>
        <translation>The whois tool is not installed.</translation>
    </message>
    <message>
        <source>traceroute alert</source>
        <translation>The traceroute tool is not installed.</translation>
    </message>
    <message>
        <source>BSD explanation</source>
        <translation>This pane uses a command-line tool of the system. Install its package, then start Fenlock again.</translation>
    </message>
</context>
</TS>
