<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>Assistant</name>
    <message>
        <source>Window Title</source>
        <translation>Rule Assistant</translation>
    </message>
</context>
</TS>
