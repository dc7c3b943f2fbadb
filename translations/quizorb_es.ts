<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
    <context>
        <name>QuizorbApp</name>
        <message>
            <source>Warning</source>
            <translation>Aviso</translation>
        </message>
        <message>
            <source>Screen resolution is too low, 
please set it to 1024*768 or higher!</source>
            <translation>La resolución de la pantalla es demasiado baja, 
¡ponla en 1024*768 o más!</translation>
        </message>
        <message>
            <source>Load artpack.dll fail!</source>
            <translation>¡No se pudo cargar artpack.dll!</translation>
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
            <translation>Cerrar(&amp;C)     Alt+F4</translation>
        </message>
    </context>
</TS>
