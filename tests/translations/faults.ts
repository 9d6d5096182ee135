<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- One message for each fault the check must find, and two sound ones. -->
<TS version="2.1" language="ru">
<context>
    <name>Faults</name>
    <message>
        <source>Not yet translated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gone from the sources</source>
        <translation type="vanished">Ушло</translation>
    </message>
    <message>
        <source>Made obsolete</source>
        <translation type="obsolete">Устарело</translation>
    </message>
    <message>
        <source>Lost marker %1 of %2</source>
        <translation>Потерян %1</translation>
    </message>
    <message>
        <source>&amp;Mnemonic lost</source>
        <translation>Без мнемоники</translation>
    </message>
    <message numerus="yes">
        <source>%n empty form</source>
        <translation>
            <numerusform>%n форма</numerusform>
            <numerusform></numerusform>
            <numerusform>%n форм</numerusform>
        </translation>
    </message>
    <message>
        <source>Sound &amp;one %1</source>
        <translation>&amp;Верная %1</translation>
    </message>
    <message numerus="yes">
        <source>%n sound pieces</source>
        <translation>
            <numerusform>одна фигура</numerusform>
            <numerusform>%n фигуры</numerusform>
            <numerusform>%n фигур</numerusform>
        </translation>
    </message>
</context>
</TS>
