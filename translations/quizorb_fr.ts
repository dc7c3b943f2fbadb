<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
    <context>
        <name>QuizorbApp</name>
        <message>
            <source>Warning</source>
            <translation>Attention</translation>
        </message>
        <message>
            <source>Screen resolution is too low, 
please set it to 1024*768 or higher!</source>
            <translation>La résolution de l’écran est trop basse, 
règle-la sur 1024*768 ou plus !</translation>
        </message>
        <message>
            <source>Load artpack.dll fail!</source>
            <translation>Impossible de charger artpack.dll !</translation>
        </message>
    </context>
    <context>
        <name>quizorb::MainWindow</name>
        <message>
            <source>Restore(&amp;R)</source>
            <translation>Restaurer(&amp;R)</translation>
        </message>
        <message>
            <source>Minimize(&amp;N)</source>
            <translation>Réduire(&amp;N)</translation>
        </message>
        <message>
            <source>Maximize(&amp;X)</source>
            <translation>Agrandir(&amp;X)</translation>
        </message>
        <message>
            <source>Close(&amp;C)     Alt+F4</source>
            <translation>Fermer(&amp;C)     Alt+F4</translation>
        </message>
    </context>
</TS>
