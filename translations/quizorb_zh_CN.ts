<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
    <context>
        <name>QuizorbApp</name>
        <message>
            <source>Warning</source>
            <translation>警告</translation>
        </message>
        <message>
            <source>Screen resolution is too low, 
please set it to 1024*768 or higher!</source>
            <translation>屏幕分辨率太低，
请设置为 1024*768 或更高！</translation>
        </message>
        <message>
            <source>Load artpack.dll fail!</source>
            <translation>无法加载 artpack.dll！</translation>
        </message>
    </context>
    <context>
        <name>quizorb::MainWindow</name>
        <message>
            <source>Restore(&amp;R)</source>
            <translation>还原(&amp;R)</translation>
        </message>
        <message>
            <source>Minimize(&amp;N)</source>
            <translation>最小化(&amp;N)</translation>
        </message>
        <message>
            <source>Maximize(&amp;X)</source>
            <translation>最大化(&amp;X)</translation>
        </message>
        <message>
            <source>Close(&amp;C)     Alt+F4</source>
            <translation>关闭(&amp;C)     Alt+F4</translation>
        </message>
    </context>
</TS>
