<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>RulesEditor</name>
    <message>
        <source>Part of</source>
        <translation>Part %d of %d</translation>
    </message>
</context>
</TS>
