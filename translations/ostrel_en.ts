<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>CDesignerWindow</name>
    <message numerus="yes">
        <source>%Ln trias</source>
        <translation>
            <numerusform>%Ln tria</numerusform>
            <numerusform>%Ln trias</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln ways</source>
        <translation>
            <numerusform>%Ln way</numerusform>
            <numerusform>%Ln ways</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CRandomPuzzleDlg</name>
    <message numerus="yes">
        <source>%1 × %2 cells (%n trias)</source>
        <translation>
            <numerusform>%1 × %2 cells (%n tria)</numerusform>
            <numerusform>%1 × %2 cells (%n trias)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CRecordsDlg</name>
    <message numerus="yes">
        <source>Daily puzzles: %n days solved, streak %1</source>
        <translation>
            <numerusform>Daily puzzles: %n day solved, streak %1</numerusform>
            <numerusform>Daily puzzles: %n days solved, streak %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LevelToolTips</name>
    <message numerus="yes">
        <source>%n rows</source>
        <translation>
            <numerusform>%n row</numerusform>
            <numerusform>%n rows</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n columns</source>
        <translation>
            <numerusform>%n column</numerusform>
            <numerusform>%n columns</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pieces</source>
        <translation>
            <numerusform>%n piece</numerusform>
            <numerusform>%n pieces</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PuzzleOnBoard</name>
    <message numerus="yes">
        <source>Random %1×%2, %n pieces</source>
        <translation>
            <numerusform>Random %1×%2, %n piece</numerusform>
            <numerusform>Random %1×%2, %n pieces</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Designed %1×%2, %n pieces</source>
        <translation>
            <numerusform>Designed %1×%2, %n piece</numerusform>
            <numerusform>Designed %1×%2, %n pieces</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Puzzle code %1×%2, %n pieces</source>
        <translation>
            <numerusform>Puzzle code %1×%2, %n piece</numerusform>
            <numerusform>Puzzle code %1×%2, %n pieces</numerusform>
        </translation>
    </message>
</context>
</TS>
