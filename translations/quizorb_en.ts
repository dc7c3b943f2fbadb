<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>Progress</name>
    <message numerus="yes">
        <source>%n played since %1</source>
        <translation>
            <numerusform>%n played since %1</numerusform>
            <numerusform>%n played since %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>quizorb::ClassDialog</name>
    <message numerus="yes">
        <source>%1 × %2: %3 of %n children fluent</source>
        <translation>
            <numerusform>%1 × %2: %3 of %n child fluent</numerusform>
            <numerusform>%1 × %2: %3 of %n children fluent</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>quizorb::ProfileChip</name>
    <message numerus="yes">
        <source>%n reviews due today</source>
        <translation>
            <numerusform>%n review due today</numerusform>
            <numerusform>%n reviews due today</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>quizorb::ProfileDialog</name>
    <message numerus="yes">
        <source>%n games and practice runs</source>
        <translation>
            <numerusform>%n game or practice run</numerusform>
            <numerusform>%n games and practice runs</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n answers</source>
        <translation>
            <numerusform>%n answer</numerusform>
            <numerusform>%n answers</numerusform>
        </translation>
    </message>
</context>
</TS>
