<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>Antivandal</name>
    <message>
        <source>Warning Options</source>
        <translation>While this computer stays hidden, other computers can no longer check that it is reachable: some network tools, games and your provider's diagnostics stop working.</translation>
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
