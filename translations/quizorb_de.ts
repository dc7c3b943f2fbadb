<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
    <context>
        <name>QuizorbApp</name>
        <message>
            <source>Warning</source>
            <translation>Warnung</translation>
        </message>
        <message>
            <source>Screen resolution is too low, 
please set it to 1024*768 or higher!</source>
            <translation>Die Bildschirmauflösung ist zu niedrig, 
bitte stelle sie auf 1024*768 oder höher!</translation>
        </message>
        <message>
            <source>Load artpack.dll fail!</source>
            <translation>artpack.dll konnte nicht geladen werden!</translation>
        </message>
    </context>
    <context>
        <name>quizorb::MainWindow</name>
        <message>
            <source>Restore(&amp;R)</source>
            <translation>Wiederherstellen(&amp;R)</translation>
        </message>
        <message>
            <source>Minimize(&amp;N)</source>
            <translation>Minimieren(&amp;N)</translation>
        </message>
        <message>
            <source>Maximize(&amp;X)</source>
            <translation>Maximieren(&amp;X)</translation>
        </message>
        <message>
            <source>Close(&amp;C)     Alt+F4</source>
            <translation>Schließen(&amp;C)     Alt+F4</translation>
        </message>
    </context>
</TS>
