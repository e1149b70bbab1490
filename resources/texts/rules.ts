<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>RulesEditor</name>
    <message>
        <source>New Rule</source>
        <translation>New Rule %d</translation>
    </message>
    <message>
        <source>Warning Stop Processing</source>
        <translation>When this rule matches, the rules after it are evaluated too.</translation>
    </message>
</context>
</TS>
