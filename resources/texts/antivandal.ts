<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>Antivandal</name>
    <message>
        <source>Warning Options</source>
        <translation>Hosts that ping this computer often on purpose, such as your provider's monitoring or a game server, may now be put in the Stop List.</translation>
    </message>
</context>
<context>
    <name>Filters</name>
    <message>
        <source>First FL launch</source>
        <translation>Fenlock's first start</translation>
    </message>
    <message>
        <source>Cookies Warning Options</source>
        <translation>The servers in the list can no longer leave cookies. Sites that need them to remember you, or the contents of a basket, may stop working for you.</translation>
    </message>
</context>
</TS>
