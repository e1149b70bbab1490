<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>Configuration</name>
    <message>
        <source>Copy</source>
        <translation> Copy</translation>
    </message>
    <message>
        <source>Remove configuration</source>
        <translation>Remove the configuration &quot;%s&quot;?</translation>
    </message>
</context>
<context>
    <name>Preferences</name>
    <message>
        <source>Interface</source>
        <translation>Status Menu</translation>
    </message>
    <message>
        <source>Modem</source>
        <translation>Modems</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Log Export</translation>
    </message>
</context>
<context>
    <name>SUALocalizable</name>
    <message>
        <source>Window Title</source>
        <translation>Setup Assistant</translation>
    </message>
    <message>
        <source>Alert Notification</source>
        <translation>Alerts</translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation>Welcome to Fenlock Q3</translation>
    </message>
    <message>
        <source>Use Pane Title</source>
        <translation>How this computer is used</translation>
    </message>
    <message>
        <source>Services Pane Title</source>
        <translation>Who uses its services</translation>
    </message>
    <message>
        <source>Connection Pane Title</source>
        <translation>The connection to the Internet</translation>
    </message>
    <message>
        <source>Traffic Pane Title</source>
        <translation>A limit on traffic</translation>
    </message>
    <message>
        <source>Alert Pane Title</source>
        <translation>When someone attacks</translation>
    </message>
    <message>
        <source>Mail Pane Title</source>
        <translation>Alerts by e-mail</translation>
    </message>
    <message>
        <source>Conclusion Pane Title</source>
        <translation>All set</translation>
    </message>
</context>
<context>
    <name>Fenlock</name>
    <message>
        <source>It was not possible to communicate with the Modem port you selected.&#13;This modem port has not been securized.</source>
        <translation>It was not possible to communicate with the Modem port you selected.&#10;This modem port has not been securized.</translation>
    </message>
</context>
</TS>
