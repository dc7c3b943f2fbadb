<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
    <context>
        <name>Cards24</name>
        <message>
            <source>NO SOLUTION</source>
            <translation>SIN SOLUCIÓN</translation>
        </message>
        <message>
            <source>Click to
Deal Cards</source>
            <translation>Haz clic para
repartir</translation>
        </message>
    </context>
    <context>
        <name>Elimination</name>
        <message>
            <source>Message</source>
            <translation>Mensaje</translation>
        </message>
        <message>
            <source>Congratulations! You won!</source>
            <translation>¡Enhorabuena! ¡Has ganado!</translation>
        </message>
        <message>
            <source>No hint any more. It's up to you now!
<byte value="xd" />Try to add some squares to continue.</source>
            <translation>Ya no quedan pistas. ¡Ahora te toca a ti!
<byte value="xd" />Añade algunas casillas para seguir.</translation>
        </message>
        <message>
            <source>No hints any more. It's up to you now!
<byte value="xd" />Try to add some squares to continue.</source>
            <translation>Ya no quedan más pistas. ¡Ahora te toca a ti!
<byte value="xd" />Añade algunas casillas para seguir.</translation>
        </message>
    </context>
    <context>
        <name>Mission</name>
        <message>
            <source>CONGRATULATIONS</source>
            <translation>¡ENHORABUENA!</translation>
        </message>
        <message>
            <source>MISSION %1 
COMPLETE</source>
            <translation>MISIÓN %1 
CUMPLIDA</translation>
        </message>
        <message>
            <source>GAME OVER</source>
            <translation>FIN DEL JUEGO</translation>
        </message>
    </context>
    <context>
        <name>Practice</name>
        <message>
            <source>Time:</source>
            <translation>Tiempo:</translation>
        </message>
        <message>
            <source>Right:</source>
            <translation>Bien:</translation>
        </message>
        <message>
            <source>Wrong:</source>
            <translation>Mal:</translation>
        </message>
    </context>
    <context>
        <name>Print</name>
        <message>
            <source>24 Points: make 24 with all four cards</source>
            <translation>24 puntos: consigue 24 con las cuatro cartas</translation>
        </message>
        <message>
            <source>Column arithmetic</source>
            <translation>Cuentas en columna</translation>
        </message>
        <message>
            <source>Fill in the blanks</source>
            <translation>Completa los huecos</translation>
        </message>
        <message>
            <source>Print worksheets</source>
            <translation>Imprimir fichas</translation>
        </message>
        <message>
            <source>The worksheets could not be printed.</source>
            <translation>No se han podido imprimir las fichas.</translation>
        </message>
        <message>
            <source>Name:</source>
            <translation>Nombre:</translation>
        </message>
        <message>
            <source>Date:</source>
            <translation>Fecha:</translation>
        </message>
        <message>
            <source>Page %1</source>
            <translation>Página %1</translation>
        </message>
        <message>
            <source>%1: answer key</source>
            <translation>%1: soluciones</translation>
        </message>
    </context>
    <context>
        <name>Profiles</name>
        <message>
            <source>Guest</source>
            <translation>Invitado</translation>
        </message>
    </context>
    <context>
        <name>Progress</name>
        <message>
            <source>Column Drill</source>
            <translation>Cuentas en columna</translation>
        </message>
        <message>
            <source>Expressions</source>
            <translation>Expresiones</translation>
        </message>
        <message>
            <source>Times Mission</source>
            <translation>Misión tablas</translation>
        </message>
        <message>
            <source>Elimination</source>
            <translation>Eliminación</translation>
        </message>
        <message>
            <source>24 Points</source>
            <translation>24 puntos</translation>
        </message>
        <message>
            <source>%1 — not played yet</source>
            <translation>%1 — aún sin jugar</translation>
        </message>
        <message>
            <source>%1 s</source>
            <translation>%1 s</translation>
        </message>
        <message>
            <source>%1 min</source>
            <translation>%1 min</translation>
        </message>
        <message>
            <source>%1 h %2 min</source>
            <translation>%1 h %2 min</translation>
        </message>
        <message>
            <source>Progress of %1</source>
            <translation>Progreso de %1</translation>
        </message>
        <message>
            <source>Quizorb report of %1</source>
            <translation>Informe Quizorb de %1</translation>
        </message>
        <message>
            <source>Totals</source>
            <translation>Totales</translation>
        </message>
        <message>
            <source>Mode</source>
            <translation>Juego</translation>
        </message>
        <message>
            <source>Played</source>
            <translation>Partidas</translation>
        </message>
        <message>
            <source>Answers</source>
            <translation>Respuestas</translation>
        </message>
        <message>
            <source>Right</source>
            <translation>Aciertos</translation>
        </message>
        <message>
            <source>Time</source>
            <translation>Tiempo</translation>
        </message>
        <message>
            <source>Times tables: right / asked</source>
            <translation>Tablas: aciertos / preguntas</translation>
        </message>
        <message>
            <source>Recent mistakes</source>
            <translation>Últimos errores</translation>
        </message>
        <message>
            <source>None — well done!</source>
            <translation>Ninguno — ¡muy bien!</translation>
        </message>
        <message>
            <source>answer shown</source>
            <translation>se mostró la solución</translation>
        </message>
        <message>
            <source>answered %1</source>
            <translation>respondió %1</translation>
        </message>
        <message>
            <source>%1   —   %2, right: %3</source>
            <translation>%1   —   %2, correcta: %3</translation>
        </message>
        <message>
            <source>Nothing played yet</source>
            <translation>Aún no hay partidas</translation>
        </message>
        <message>
            <source>%1 played since %2</source>
            <translation>Partidas desde el %2: %1</translation>
        </message>
        <message>
            <source>played</source>
            <translation>partidas</translation>
        </message>
        <message>
            <source>right</source>
            <translation>aciertos</translation>
        </message>
        <message>
            <source>time</source>
            <translation>tiempo</translation>
        </message>
        <message>
            <source>Nothing played yet.</source>
            <translation>Aún no hay partidas.</translation>
        </message>
        <message>
            <source>%1  →  %2   (right: %3)</source>
            <translation>%1  →  %2   (correcta: %3)</translation>
        </message>
        <message>
            <source>d MMM yyyy</source>
            <comment>the date's format</comment>
            <translation>d MMM yyyy</translation>
        </message>
    </context>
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
        <name>quizorb::CardGameScreen</name>
        <message>
            <source>Do you want to restart?</source>
            <translation>¿Quieres empezar de nuevo?</translation>
        </message>
        <message>
            <source>Question</source>
            <translation>Pregunta</translation>
        </message>
    </context>
    <context>
        <name>quizorb::DrillScreen</name>
        <message>
            <source>Can't see answer.</source>
            <translation>Todavía no se puede ver la respuesta.</translation>
        </message>
    </context>
    <context>
        <name>quizorb::EliminationScreen</name>
        <message>
            <source>Do you want to restart?</source>
            <translation>¿Quieres empezar de nuevo?</translation>
        </message>
        <message>
            <source>Question</source>
            <translation>Pregunta</translation>
        </message>
    </context>
    <context>
        <name>quizorb::ExerciseScreen</name>
        <message>
            <source>Can't see answer!</source>
            <translation>¡Todavía no se puede ver la respuesta!</translation>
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
    <context>
        <name>quizorb::MissionScreen</name>
        <message>
            <source>Do you want to restart?</source>
            <translation>¿Quieres empezar de nuevo?</translation>
        </message>
        <message>
            <source>Question</source>
            <translation>Pregunta</translation>
        </message>
    </context>
    <context>
        <name>quizorb::PracticeScreen</name>
        <message>
            <source>Message</source>
            <translation>Mensaje</translation>
        </message>
    </context>
    <context>
        <name>quizorb::ProfileChip</name>
        <message>
            <source>Choose who is playing</source>
            <translation>Elige quién juega</translation>
        </message>
        <message>
            <source>Who is playing?</source>
            <translation>¿Quién juega?</translation>
        </message>
        <message>
            <source>Progress history</source>
            <translation>Historial de progreso</translation>
        </message>
    </context>
    <context>
        <name>quizorb::ProfileDialog</name>
        <message>
            <source>Who is playing?</source>
            <translation>¿Quién juega?</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>Nombre</translation>
        </message>
        <message>
            <source>A name, up to 20 letters</source>
            <translation>Un nombre de hasta 20 letras</translation>
        </message>
        <message>
            <source>Picture</source>
            <translation>Dibujo</translation>
        </message>
        <message>
            <source>Play as this child</source>
            <translation>Jugar con este perfil</translation>
        </message>
        <message>
            <source>Add a new child</source>
            <translation>Añadir un perfil nuevo</translation>
        </message>
        <message>
            <source>Save name and picture</source>
            <translation>Guardar nombre y dibujo</translation>
        </message>
        <message>
            <source>Remove…</source>
            <translation>Borrar…</translation>
        </message>
        <message>
            <source>Progress…</source>
            <translation>Progreso…</translation>
        </message>
        <message>
            <source>Report as PDF…</source>
            <translation>Informe en PDF…</translation>
        </message>
        <message>
            <source>History as CSV…</source>
            <translation>Historial en CSV…</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Cerrar</translation>
        </message>
        <message>
            <source>playing</source>
            <translation>jugando</translation>
        </message>
        <message>
            <source>%1 is playing now.</source>
            <translation>Ahora juega %1.</translation>
        </message>
        <message>
            <source>Welcome, %1! %1 is playing now.</source>
            <translation>¡Hola, %1! Ahora juega %1.</translation>
        </message>
        <message>
            <source>Saved.</source>
            <translation>Guardado.</translation>
        </message>
        <message>
            <source>Remove the profile “%1”?

This deletes %1’s progress history (%2 games and practice runs with %3 answers) and %1’s practice settings. It cannot be undone.</source>
            <translation>¿Borrar el perfil “%1”?

Se borrará el historial de progreso de %1 (%2 partidas y ejercicios con %3 respuestas) y los ajustes de práctica de %1. No se puede deshacer.</translation>
        </message>
        <message>
            <source>Remove a profile</source>
            <translation>Borrar un perfil</translation>
        </message>
        <message>
            <source>The profile “%1” was removed.</source>
            <translation>Se ha borrado el perfil “%1”.</translation>
        </message>
        <message>
            <source>The history could not be saved as “%1”.</source>
            <translation>No se pudo guardar el historial como “%1”.</translation>
        </message>
        <message>
            <source>Saved as “%1”.</source>
            <translation>Guardado como “%1”.</translation>
        </message>
        <message>
            <source>The report could not be saved as “%1”.</source>
            <translation>No se pudo guardar el informe como “%1”.</translation>
        </message>
        <message>
            <source>%1 progress report.pdf</source>
            <translation>Informe de progreso de %1.pdf</translation>
        </message>
        <message>
            <source>Save the report as PDF</source>
            <translation>Guardar el informe en PDF</translation>
        </message>
        <message>
            <source>PDF files (*.pdf)</source>
            <translation>Archivos PDF (*.pdf)</translation>
        </message>
        <message>
            <source>%1 progress.csv</source>
            <translation>Progreso de %1.csv</translation>
        </message>
        <message>
            <source>Save history as CSV</source>
            <translation>Guardar el historial en CSV</translation>
        </message>
        <message>
            <source>CSV files (*.csv)</source>
            <translation>Archivos CSV (*.csv)</translation>
        </message>
        <message>
            <source>Language</source>
            <translation>Idioma</translation>
        </message>
        <message>
            <source>Like the computer</source>
            <translation>Como el ordenador</translation>
        </message>
        <message>
            <source>Saved. The new language shows when you close this window.</source>
            <translation>Guardado. El nuevo idioma aparece cuando cierres esta ventana.</translation>
        </message>
    </context>
    <context>
        <name>quizorb::ProgressScreen</name>
        <message>
            <source>The progress history cannot be read now.</source>
            <translation>Ahora no se puede leer el historial de progreso.</translation>
        </message>
    </context>
    <context>
        <name>quizorb::ProgressView</name>
        <message>
            <source>No mistakes yet.</source>
            <translation>Aún no hay errores.</translation>
        </message>
        <message>
            <source>not yet</source>
            <translation>aún no</translation>
        </message>
        <message>
            <source>mostly wrong</source>
            <translation>casi siempre mal</translation>
        </message>
        <message>
            <source>often right</source>
            <translation>a menudo bien</translation>
        </message>
        <message>
            <source>always right</source>
            <translation>siempre bien</translation>
        </message>
        <message>
            <source>In each square: right answers / questions asked</source>
            <translation>En cada casilla: aciertos / preguntas</translation>
        </message>
    </context>
</TS>
