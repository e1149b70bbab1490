<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>Filters</name>
    <message>
        <source>Modifications browser</source>
        <translation>A browser's cookies cannot be changed while it is running. Quit this browser, then try again:
</translation>
    </message>
    <message>
        <source>Modifications browsers</source>
        <translation>A browser's cookies cannot be changed while it is running. Quit these browsers, then try again:
</translation>
    </message>
    <message>
        <source>Unstorable text</source>
        <translation>The name, value or path holds a character that this browser cannot store. Depending on the browser, that can be a space, a tab, a line break or a character outside Western European alphabets.</translation>
    </message>
    <message>
        <source>Cookies read again</source>
        <translation>%@.

What is stored was left as it is, and has been read again.</translation>
    </message>
</context>
</TS>
