<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>Localizable</name>
    <message>
        <source>Alert Label</source>
        <translation>Last backup: %@

Click OK to open Stowline Q now, or Cancel to be reminded again tomorrow.</translation>
    </message>
</context>
</TS>
