<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru">
<context>
    <name>Fixture</name>
    <message>
        <source>Переведено [в скобках]; второе</source>
        <translation>Translated [in brackets]; the second</translation>
    </message>
    <message>
        <source>Убран из источников</source>
        <translation>Gone from the sources</translation>
    </message>
</context>
</TS>
