<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
    <context>
        <name>QuizorbApp</name>
        <message>
            <source>Warning</source>
            <translation>Aviso</translation>
        </message>
        <message>
            <source>Screen resolution is too low, 
please set it to 1024*768 or higher!</source>
            <translation>A resolução da tela é baixa demais, 
coloque-a em 1024*768 ou mais!</translation>
        </message>
        <message>
            <source>Load artpack.dll fail!</source>
            <translation>Não foi possível carregar o artpack.dll!</translation>
        </message>
    </context>
    <context>
        <name>quizorb::MainWindow</name>
        <message>
            <source>Restore(&amp;R)</source>
            <translation>Restaurar(&amp;R)</translation>
        </message>
        <message>
            <source>Minimize(&amp;N)</source>
            <translation>Minimizar(&amp;N)</translation>
        </message>
        <message>
            <source>Maximize(&amp;X)</source>
            <translation>Maximizar(&amp;X)</translation>
        </message>
        <message>
            <source>Close(&amp;C)     Alt+F4</source>
            <translation>Fechar(&amp;C)     Alt+F4</translation>
        </message>
    </context>
</TS>
