<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>Art</name>
    <message>
        <source>Fun with numbers!</source>
        <translation>¡Juega con números!</translation>
    </message>
    <message>
        <source>Pick a game
and have fun!</source>
        <translation>Elige un juego
¡y diviértete!</translation>
    </message>
    <message>
        <source>Elimination</source>
        <translation>Eliminación</translation>
    </message>
    <message>
        <source>Left click</source>
        <translation>Clic izquierdo</translation>
    </message>
    <message>
        <source>Right click</source>
        <translation>Clic derecho</translation>
    </message>
    <message>
        <source>Times Mission</source>
        <translation>Misión tablas</translation>
    </message>
    <message>
        <source>Mission</source>
        <translation>Misión</translation>
    </message>
    <message>
        <source>Health</source>
        <translation>Vida</translation>
    </message>
    <message>
        <source>Greens</source>
        <translation>Verdes</translation>
    </message>
    <message>
        <source>Column
Drill</source>
        <translation>Cuentas en
columna</translation>
    </message>
    <message>
        <source>Expressions</source>
        <translation>Expresiones</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Respuesta</translation>
    </message>
    <message>
        <source>Your answer</source>
        <translation>Tu respuesta</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progreso</translation>
    </message>
    <message>
        <source>Times tables</source>
        <translation>Tablas</translation>
    </message>
    <message>
        <source>Recent mistakes</source>
        <translation>Últimos errores</translation>
    </message>
    <message>
        <source>.</source>
        <comment>the decimal mark of the keypad&apos;s point key</comment>
        <translation>,</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>24 Points</source>
        <translation>Juego del 24</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Again</source>
        <translation>Otra vez</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Volver</translation>
    </message>
    <message>
        <source>Column Drill</source>
        <translation>Cuentas en columna</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Terminar</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Pista</translation>
    </message>
    <message>
        <source>No Solution</source>
        <translation>Sin solución</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Reiniciar</translation>
    </message>
    <message>
        <source>SUBMIT</source>
        <translation>COMPROBAR</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Show Answer</source>
        <translation>Ver solución</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Empezar</translation>
    </message>
    <message>
        <source>Web Page</source>
        <translation>Página web</translation>
    </message>
    <message>
        <source>Brackets first, then find the answer!</source>
        <translation>¡Primero los paréntesis, luego resuelve!</translation>
    </message>
    <message>
        <source>Right: 9/10</source>
        <translation>Aciertos: 9/10</translation>
    </message>
    <message>
        <source>Time: 03:15</source>
        <translation>Tiempo: 03:15</translation>
    </message>
    <message>
        <source>Type your answer, then press SUBMIT</source>
        <translation>Escribe tu respuesta y pulsa COMPROBAR</translation>
    </message>
    <message>
        <source>Use all four cards to make 24!</source>
        <translation>¡Consigue 24 con las cuatro cartas!</translation>
    </message>
    <message>
        <source>Make two equal sums and clear the board!</source>
        <translation>¡Haz dos sumas iguales y vacía el tablero!</translation>
    </message>
    <message>
        <source>Both make 8!</source>
        <translation>¡Las dos dan 8!</translation>
    </message>
    <message>
        <source>More games and tips for parents</source>
        <translation>Más juegos y consejos para padres</translation>
    </message>
    <message>
        <source>Add, subtract, multiply and divide in columns</source>
        <translation>Suma, resta, multiplica y divide en columna</translation>
    </message>
    <message>
        <source>Right: 8/10</source>
        <translation>Aciertos: 8/10</translation>
    </message>
    <message>
        <source>Find times-table equations on the board!</source>
        <translation>¡Busca multiplicaciones en el tablero!</translation>
    </message>
    <message>
        <source>Health 250</source>
        <translation>Vida 250</translation>
    </message>
</context>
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
    <message>
        <source>
Score Rules

100 points for the right answer.
-100 points for the wrong answer.
-1 point for a move.</source>
        <translation>
Reglas de puntos

100 puntos si aciertas.
-100 puntos si te equivocas.
-1 punto por cada movimiento.</translation>
    </message>
    <message>
        <source>

Drag and drop the cards to the below
area to form an expression or
right-click to move quickly.</source>
        <translation>

Arrastra las cartas a la zona de
abajo para formar una operación,
o muévelas rápido con clic derecho.</translation>
    </message>
    <message>
        <source>

Show all right answers of current
 question when you submit your
 answer.</source>
        <translation>

Muestra todas las soluciones
 correctas de la pregunta cuando
 compruebas tu respuesta.</translation>
    </message>
    <message>
        <source>

The expression must evaluate to 24.
Right-click on a card to move it to
 home.</source>
        <translation>

La operación tiene que dar 24.
Haz clic derecho en una carta para
 devolverla a su sitio.</translation>
    </message>
    <message>
        <source>

Drag and drop the cards to the above
 area to form an expression or
right-click to move quickly.</source>
        <translation>

Arrastra las cartas a la zona de
 arriba para formar una operación,
o muévelas rápido con clic derecho.</translation>
    </message>
    <message>
        <source>


Click here to switch questions.</source>
        <translation>


Haz clic aquí para otra pregunta.</translation>
    </message>
    <message>
        <source>

The left side of the expression
 must evaluate to 24.</source>
        <translation>

La parte izquierda de la operación
 tiene que dar 24.</translation>
    </message>
    <message>
        <source>

Click on the deck to deal 4 cards,
generating a question.</source>
        <translation>

Haz clic en el mazo para repartir
4 cartas y sacar una pregunta nueva.</translation>
    </message>
    <message>
        <source>

Double-click the right mouse button
on the blank area, you can move all
the cards to home.</source>
        <translation>

Haz doble clic derecho en la zona
vacía y todas las cartas volverán
a su sitio.</translation>
    </message>
    <message>
        <source>TIME:</source>
        <translation>TIEMPO:</translation>
    </message>
    <message>
        <source>SCORE:</source>
        <translation>PUNTOS:</translation>
    </message>
    <message>
        <source>RIGHT:</source>
        <translation>ACIERTOS:</translation>
    </message>
    <message>
        <source>WRONG:</source>
        <translation>FALLOS:</translation>
    </message>
    <message>
        <source>MOVE:</source>
        <translation>JUGADAS:</translation>
    </message>
    <message>
        <source>Arrow keys move, Space picks up
and puts down.</source>
        <translation>Las flechas mueven; Espacio levanta
y deja.</translation>
    </message>
    <message>
        <source>Or press Space on the deck.</source>
        <translation>O pulsa Espacio sobre el mazo.</translation>
    </message>
    <message>
        <source>Press Tab to play with the
arrow keys and Space.</source>
        <translation>Pulsa Tab para jugar con
las flechas y Espacio.</translation>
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
        <source>No hint any more. It&apos;s up to you now!
<byte value="xd"/>Try to add some squares to continue.</source>
        <translation>Ya no quedan pistas. ¡Ahora te toca a ti!
<byte value="xd"/>Añade algunas casillas para seguir.</translation>
    </message>
    <message>
        <source>No hints any more. It&apos;s up to you now!
<byte value="xd"/>Try to add some squares to continue.</source>
        <translation>Ya no quedan más pistas. ¡Ahora te toca a ti!
<byte value="xd"/>Añade algunas casillas para seguir.</translation>
    </message>
    <message>
        <source>Left-click on squares to select / deselect<byte value="xd"/>
them to form an expression.<byte value="xd"/>
Right-click to form another expression.</source>
        <translation>Con clic izquierdo marcas o desmarcas<byte value="xd"/>
casillas para formar una operación.<byte value="xd"/>
Con clic derecho formas otra operación.</translation>
    </message>
    <message>
        <source>Double-click the left / right mouse button<byte value="xd"/>
on the blank area，<byte value="xd"/>
you can deselect all the squares.</source>
        <translation>Haz doble clic izquierdo o derecho<byte value="xd"/>
en la zona vacía para desmarcar<byte value="xd"/>
todas las casillas.</translation>
    </message>
    <message>
        <source><byte value="xd"/>
The Statistics of the remaining digital squares.</source>
        <translation><byte value="xd"/>
Cuántas casillas de números quedan.</translation>
    </message>
    <message>
        <source><byte value="xd"/>
The Statistics of the remaining symbol squares.</source>
        <translation><byte value="xd"/>
Cuántas casillas de signos quedan.</translation>
    </message>
    <message>
        <source><byte value="xd"/>
The equation.</source>
        <translation><byte value="xd"/>
La igualdad.</translation>
    </message>
    <message>
        <source><byte value="xd"/>
Left-click expresstion</source>
        <translation><byte value="xd"/>
Operación del clic izquierdo</translation>
    </message>
    <message>
        <source><byte value="xd"/>
Right-click expresstion</source>
        <translation><byte value="xd"/>
Operación del clic derecho</translation>
    </message>
    <message>
        <source>Eliminating Rules:<byte value="xd"/>
To make the two expressions have the same results.<byte value="xd"/>
Don&apos;t make the two expressions completely the same.<byte value="xd"/>
Their results cannot be 0.</source>
        <translation>Reglas para eliminar:<byte value="xd"/>
Las dos operaciones deben dar lo mismo.<byte value="xd"/>
Pero no pueden ser exactamente iguales.<byte value="xd"/>
El resultado no puede ser 0.</translation>
    </message>
    <message>
        <source>TIME:</source>
        <translation>TIEMPO:</translation>
    </message>
    <message>
        <source>CLICK:</source>
        <translation>CLICS:</translation>
    </message>
    <message>
        <source>SCORE:</source>
        <translation>PUNTOS:</translation>
    </message>
    <message>
        <source>CLEAR:</source>
        <translation>QUITADAS:</translation>
    </message>
    <message>
        <source>TOTAL</source>
        <translation>TOTAL</translation>
    </message>
    <message>
        <source>Keys: arrows choose a square, Space = left-click,<byte value="xd"/>
Shift+Space = right-click.</source>
        <translation>Teclas: las flechas eligen una casilla, Espacio = clic izquierdo,<byte value="xd"/>
Mayús+Espacio = clic derecho.</translation>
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
    <message>
        <source><byte value="xd"/>
Left-click on squares to form<byte value="xd"/>
 a multiplication equation.</source>
        <translation><byte value="xd"/>
Haz clic izquierdo en las casillas<byte value="xd"/>
para formar una multiplicación.</translation>
    </message>
    <message>
        <source><byte value="xd"/>
<byte value="xd"/>
You can select 8 squares at most!</source>
        <translation><byte value="xd"/>
<byte value="xd"/>
¡Puedes elegir 8 casillas como máximo!</translation>
    </message>
    <message>
        <source><byte value="xd"/>
Bingo!<byte value="xd"/>
Click &quot;SUBMIT&quot; button,<byte value="xd"/>
or right-click on squares.</source>
        <translation><byte value="xd"/>
¡Muy bien!<byte value="xd"/>
Pulsa el botón «COMPROBAR»<byte value="xd"/>
o haz clic derecho en las casillas.</translation>
    </message>
    <message>
        <source><byte value="xd"/>
<byte value="xd"/>
The Selected squares are not adjacent<byte value="xd"/>
each other.</source>
        <translation><byte value="xd"/>
<byte value="xd"/>
Las casillas elegidas no están<byte value="xd"/>
una al lado de la otra.</translation>
    </message>
    <message>
        <source><byte value="xd"/>
Left-click on the squares to form a<byte value="xd"/>
multiplication equation.</source>
        <translation><byte value="xd"/>
Haz clic izquierdo en las casillas para<byte value="xd"/>
formar una multiplicación.</translation>
    </message>
    <message>
        <source><byte value="xd"/>
Can not form an equation!<byte value="xd"/>
Continue to select or right-click to <byte value="xd"/>
 deselect.</source>
        <translation><byte value="xd"/>
¡Así no sale una multiplicación!<byte value="xd"/>
Sigue eligiendo o haz clic derecho<byte value="xd"/>
para desmarcar.</translation>
    </message>
    <message>
        <source><byte value="xd"/>
Eliminating failure! <byte value="xd"/>
Health Point will be decreased. <byte value="xd"/>
When HP below 0, game over.</source>
        <translation><byte value="xd"/>
¡Vaya, no se pudieron quitar!<byte value="xd"/>
Pierdes puntos de vida.<byte value="xd"/>
Si bajas de 0, se acaba el juego.</translation>
    </message>
    <message>
        <source><byte value="xd"/>
The more green numbers you<byte value="xd"/>
eliminate, the better your Health Point.</source>
        <translation><byte value="xd"/>
Cuantos más números verdes<byte value="xd"/>
quites, más puntos de vida ganas.</translation>
    </message>
    <message>
        <source><byte value="xd"/>
Come on!<byte value="xd"/>
Try again!</source>
        <translation><byte value="xd"/>
¡Ánimo!<byte value="xd"/>
¡Inténtalo otra vez!</translation>
    </message>
    <message>
        <source><byte value="xd"/>
You can&apos;t use &quot;HINT&quot; button, <byte value="xd"/>
because Health Point doesn&apos;t <byte value="xd"/>
exceed 100.</source>
        <translation><byte value="xd"/>
No puedes usar el botón «PISTA»<byte value="xd"/>
porque necesitas más de 100<byte value="xd"/>
puntos de vida.</translation>
    </message>
    <message>
        <source><byte value="xd"/>
Using hint function once, <byte value="xd"/>
Health Point will reduce 100.</source>
        <translation><byte value="xd"/>
Cada vez que usas una pista,<byte value="xd"/>
pierdes 100 puntos de vida.</translation>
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
        <translation>Aciertos:</translation>
    </message>
    <message>
        <source>Wrong:</source>
        <translation>Fallos:</translation>
    </message>
</context>
<context>
    <name>Print</name>
    <message>
        <source>24 Points: make 24 with all four cards</source>
        <translation>Juego del 24: consigue 24 con las cuatro cartas</translation>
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
    <message>
        <source>Please type a name.</source>
        <translation>Escribe un nombre, por favor.</translation>
    </message>
    <message>
        <source>A name can have at most 20 characters.</source>
        <translation>Un nombre puede tener como máximo 20 caracteres.</translation>
    </message>
    <message>
        <source>A name cannot contain tabs or line breaks.</source>
        <translation>Un nombre no puede tener tabulaciones ni saltos de línea.</translation>
    </message>
    <message>
        <source>There is already a profile called “%1”. Please choose another name.</source>
        <translation>Ya hay un perfil que se llama «%1». Elige otro nombre, por favor.</translation>
    </message>
    <message>
        <source>There can be at most 12 profiles. Please remove one first.</source>
        <translation>Puede haber como máximo 12 perfiles. Primero borra uno, por favor.</translation>
    </message>
    <message>
        <source>The Guest profile cannot be renamed or removed.</source>
        <translation>El perfil Invitado no se puede renombrar ni borrar.</translation>
    </message>
    <message>
        <source>This profile no longer exists.</source>
        <translation>Este perfil ya no existe.</translation>
    </message>
    <message>
        <source>The profiles cannot be changed now because the progress history cannot be opened. Please try again later.</source>
        <translation>Ahora no se pueden cambiar los perfiles porque el historial de progreso no se puede abrir. Inténtalo más tarde, por favor.</translation>
    </message>
    <message>
        <source>The progress history could not be read, so it was put aside as “%1” and a new history was started.</source>
        <translation>No se pudo leer el historial de progreso. Se guardó aparte como «%1» y se empezó un historial nuevo.</translation>
    </message>
    <message>
        <source>Some of %1&apos;s answers have not reached the school&apos;s server yet, so this laptop keeps them for now. Please try again when it is online.</source>
        <translation>Algunas respuestas de %1 aún no han llegado al servidor de la escuela, así que este portátil las guarda por ahora. Vuelve a intentarlo cuando esté en línea.</translation>
    </message>
    <message>
        <source>The names of a class&apos;s children are set by the school.</source>
        <translation>Los nombres de los niños de una clase los pone la escuela.</translation>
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
        <translation>Juego del 24</translation>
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
        <comment>the date&apos;s format</comment>
        <translation>d MMM yyyy</translation>
    </message>
    <message>
        <source>not met yet</source>
        <translation>sin ver aún</translation>
    </message>
    <message>
        <source>mostly wrong</source>
        <translation>casi siempre mal</translation>
    </message>
    <message>
        <source>right but slow</source>
        <translation>acierto, pero lento</translation>
    </message>
    <message>
        <source>fluent</source>
        <translation>dominado</translation>
    </message>
    <message numerus="yes">
        <source>%n played since %1</source>
        <translation>
            <numerusform>%n partida desde el %1</numerusform>
            <numerusform>%n partidas desde el %1</numerusform>
        </translation>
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
    <name>School</name>
    <message>
        <source>school.conf must not hold a password. Put it in the file .pgpass in the home folder instead.</source>
        <translation>school.conf no debe contener una contraseña. Ponla en el archivo .pgpass de la carpeta personal.</translation>
    </message>
    <message>
        <source>school.conf names no connection to the school&apos;s server.</source>
        <translation>school.conf no indica ninguna conexión con el servidor de la escuela.</translation>
    </message>
    <message>
        <source>school.conf names no class.</source>
        <translation>school.conf no indica ninguna clase.</translation>
    </message>
    <message>
        <source>The connection in school.conf is not written as keyword=value pairs.</source>
        <translation>La conexión de school.conf no está escrita como pares clave=valor.</translation>
    </message>
    <message>
        <source>school.conf has a line that Quizorb does not understand.</source>
        <translation>school.conf tiene una línea que Quizorb no entiende.</translation>
    </message>
    <message>
        <source>school.conf cannot be read.</source>
        <translation>No se puede leer school.conf.</translation>
    </message>
    <message>
        <source>The school&apos;s server did not accept this laptop&apos;s login, so the answers stay on this laptop for now. Please ask whoever looks after the laptops to check school.conf and .pgpass.</source>
        <translation>El servidor de la escuela no aceptó el inicio de sesión de este portátil, así que las respuestas se quedan en este portátil por ahora. Pide a quien se ocupa de los portátiles que revise school.conf y .pgpass.</translation>
    </message>
    <message>
        <source>The school&apos;s server has no class “%1” for this laptop, so the answers stay on this laptop for now. Please ask whoever looks after the laptops to check school.conf.</source>
        <translation>El servidor de la escuela no tiene ninguna clase «%1» para este portátil, así que las respuestas se quedan en este portátil por ahora. Pide a quien se ocupa de los portátiles que revise school.conf.</translation>
    </message>
    <message>
        <source>The school&apos;s server is newer than this Quizorb, so the answers stay on this laptop for now. Please update Quizorb.</source>
        <translation>El servidor de la escuela es más nuevo que este Quizorb, así que las respuestas se quedan en este portátil por ahora. Actualiza Quizorb, por favor.</translation>
    </message>
    <message>
        <source>school.conf names no teacher (teacher = the teacher&apos;s login role).</source>
        <translation>school.conf no nombra ningún maestro (teacher = el rol de acceso del maestro).</translation>
    </message>
    <message>
        <source>school.conf does not say how to recognise the school&apos;s server: add sslrootcert= with the file of the school&apos;s certificate authority to the connection.</source>
        <translation>school.conf no dice cómo reconocer el servidor de la escuela: añade a la conexión sslrootcert= con el archivo de la autoridad de certificación de la escuela.</translation>
    </message>
    <message>
        <source>school.conf says sslmode=require, which lets any computer pose as the school&apos;s server: use sslmode=verify-full with sslrootcert=, or add the line tls_risk = server-unverified.</source>
        <translation>school.conf dice sslmode=require, que permite a cualquier ordenador hacerse pasar por el servidor de la escuela: usa sslmode=verify-full con sslrootcert=, o añade la línea tls_risk = server-unverified.</translation>
    </message>
    <message>
        <source>school.conf says sslmode=verify-ca, which does not check the server&apos;s name: use sslmode=verify-full, or add the line tls_risk = host-name-unchecked.</source>
        <translation>school.conf dice sslmode=verify-ca, que no comprueba el nombre del servidor: usa sslmode=verify-full, o añade la línea tls_risk = host-name-unchecked.</translation>
    </message>
    <message>
        <source>school.conf says an sslmode that may leave out encryption: use sslmode=verify-full with sslrootcert=.</source>
        <translation>school.conf indica un sslmode que puede prescindir del cifrado: usa sslmode=verify-full con sslrootcert=.</translation>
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
    <message>
        <source>Print...</source>
        <translation>Imprimir...</translation>
    </message>
</context>
<context>
    <name>quizorb::ClassDialog</name>
    <message>
        <source>My classes</source>
        <translation>Mis clases</translation>
    </message>
    <message>
        <source>Child</source>
        <translation>Niño</translation>
    </message>
    <message>
        <source>Last played</source>
        <translation>Última vez</translation>
    </message>
    <message>
        <source>Answers this week</source>
        <translation>Respuestas esta semana</translation>
    </message>
    <message>
        <source>Right this week</source>
        <translation>Aciertos esta semana</translation>
    </message>
    <message>
        <source>Fluent in each times fact (children)</source>
        <translation>Seguros en cada multiplicación (niños)</translation>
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
        <source>Class as CSV…</source>
        <translation>Clase como CSV…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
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
        <source>Class %1 this week.csv</source>
        <translation>Clase %1 esta semana.csv</translation>
    </message>
    <message>
        <source>Save the class as CSV</source>
        <translation>Guardar la clase como CSV</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Archivos CSV (*.csv)</translation>
    </message>
    <message>
        <source>Not fetched from the school&apos;s server yet.</source>
        <translation>Todavía no se ha traído del servidor de la escuela.</translation>
    </message>
    <message>
        <source>Fetched from the school&apos;s server on %1.</source>
        <translation>Traído del servidor de la escuela el %1.</translation>
    </message>
    <message>
        <source>The copy of your classes cannot be read now.</source>
        <translation>Ahora no se puede leer la copia de tus clases.</translation>
    </message>
    <message>
        <source>not yet</source>
        <translation>todavía no</translation>
    </message>
    <message>
        <source>%1 (%2 %)</source>
        <translation>%1 (%2 %)</translation>
    </message>
    <message>
        <source>The class could not be saved as “%1”.</source>
        <translation>No se pudo guardar la clase como «%1».</translation>
    </message>
    <message>
        <source>Saved as “%1”.</source>
        <translation>Guardado como «%1».</translation>
    </message>
    <message>
        <source>The report could not be saved as “%1”.</source>
        <translation>No se pudo guardar el informe como «%1».</translation>
    </message>
    <message numerus="yes">
        <source>%1 × %2: %3 of %n children fluent</source>
        <translation>
            <numerusform>%1 × %2: %3 de %n niño lo domina</numerusform>
            <numerusform>%1 × %2: %3 de %n niños lo dominan</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>quizorb::DrillScreen</name>
    <message>
        <source>Can&apos;t see answer.</source>
        <translation>Todavía no se puede ver la respuesta.</translation>
    </message>
</context>
<context>
    <name>quizorb::DrillSettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Question Quantity:</source>
        <translation>Preguntas:</translation>
    </message>
    <message>
        <source>Random Digit:</source>
        <translation>Cifras al azar:</translation>
    </message>
    <message>
        <source>Addition Digit:</source>
        <translation>Suma:</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Números</translation>
    </message>
    <message>
        <source>Digit</source>
        <translation>Cifras</translation>
    </message>
    <message>
        <source>Multiple Addition:</source>
        <translation>Suma de varios:</translation>
    </message>
    <message>
        <source>Subtraction Digit:</source>
        <translation>Resta:</translation>
    </message>
    <message>
        <source>Multiplication Digit:</source>
        <translation>Multiplicación:</translation>
    </message>
    <message>
        <source>Division Digit:</source>
        <translation>División:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>Imprimir...</translation>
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
        <source>Can&apos;t see answer!</source>
        <translation>¡Todavía no se puede ver la respuesta!</translation>
    </message>
</context>
<context>
    <name>quizorb::ExerciseSettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Equation Mode:</source>
        <translation>Con huecos:</translation>
    </message>
    <message>
        <source>Question Quantity:</source>
        <translation>Preguntas:</translation>
    </message>
    <message>
        <source>Step:</source>
        <translation>Pasos:</translation>
    </message>
    <message>
        <source>Integer Digit:</source>
        <translation>Cifras enteras:</translation>
    </message>
    <message>
        <source>Decimal Digit:</source>
        <translation>Cifras decimales:</translation>
    </message>
    <message>
        <source>Brackets Level:</source>
        <translation>Paréntesis:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>Imprimir...</translation>
    </message>
</context>
<context>
    <name>quizorb::MainWindow</name>
    <message>
        <source>Restore(&amp;R)</source>
        <translation>&amp;Restaurar</translation>
    </message>
    <message>
        <source>Minimize(&amp;N)</source>
        <translation>Mi&amp;nimizar</translation>
    </message>
    <message>
        <source>Maximize(&amp;X)</source>
        <translation>Ma&amp;ximizar</translation>
    </message>
    <message>
        <source>Close(&amp;C)     Alt+F4</source>
        <translation>&amp;Cerrar     Alt+F4</translation>
    </message>
    <message>
        <source>%1 is playing now.</source>
        <translation>Ahora juega %1.</translation>
    </message>
    <message>
        <source>Sound off (M)</source>
        <translation>Quitar el sonido (M)</translation>
    </message>
    <message>
        <source>Sound on (M)</source>
        <translation>Poner el sonido (M)</translation>
    </message>
    <message>
        <source>Sound: on</source>
        <translation>Sonido: activado</translation>
    </message>
    <message>
        <source>Sound: off</source>
        <translation>Sonido: desactivado</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimizar</translation>
    </message>
    <message>
        <source>Full screen or window</source>
        <translation>Pantalla completa o ventana</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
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
    <message>
        <source>offline</source>
        <translation>sin conexión</translation>
    </message>
    <message>
        <source>My classes</source>
        <translation>Mis clases</translation>
    </message>
    <message>
        <source>Teacher&apos;s view</source>
        <translation>Vista del maestro</translation>
    </message>
    <message numerus="yes">
        <source>%n reviews due today</source>
        <translation>
            <numerusform>%n repaso para hoy</numerusform>
            <numerusform>%n repasos para hoy</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, who is playing?</source>
        <comment>the chip read aloud: the child playing</comment>
        <translation>%1, ¿quién juega?</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>the chip read aloud: the name, then the line under it</comment>
        <translation>%1, %2</translation>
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
        <source>Remove a profile</source>
        <translation>Borrar un perfil</translation>
    </message>
    <message>
        <source>The profile “%1” was removed.</source>
        <translation>Se ha borrado el perfil «%1».</translation>
    </message>
    <message>
        <source>The history could not be saved as “%1”.</source>
        <translation>No se pudo guardar el historial como «%1».</translation>
    </message>
    <message>
        <source>Saved as “%1”.</source>
        <translation>Guardado como «%1».</translation>
    </message>
    <message>
        <source>The report could not be saved as “%1”.</source>
        <translation>No se pudo guardar el informe como «%1».</translation>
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
    <message>
        <source>Sound</source>
        <translation>Sonido</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volumen</translation>
    </message>
    <message>
        <source>Relaxed clock: no clocks on screen</source>
        <translation>Sin prisas: sin relojes en pantalla</translation>
    </message>
    <message>
        <source>Class %1. The class list comes from the school&apos;s server and shows here once this laptop has been online.</source>
        <translation>Clase %1. La lista de la clase viene del servidor de la escuela y aparece aquí en cuanto este portátil haya estado en línea.</translation>
    </message>
    <message>
        <source>Class %1. Find your name in the list and choose “Play as this child”.</source>
        <translation>Clase %1. Busca tu nombre en la lista y elige «Jugar con este perfil».</translation>
    </message>
    <message>
        <source>Forget %1’s progress on this laptop?

%1’s answers stay on the school’s server and come back when %1 plays here again.</source>
        <translation>¿Olvidar el progreso de %1 en este portátil?

Las respuestas de %1 se quedan en el servidor de la escuela y vuelven cuando %1 juegue aquí otra vez.</translation>
    </message>
    <message>
        <source>%1’s progress was forgotten on this laptop.</source>
        <translation>Se olvidó el progreso de %1 en este portátil.</translation>
    </message>
    <message>
        <source>Save picture</source>
        <translation>Guardar dibujo</translation>
    </message>
    <message>
        <source>Remove the profile “%1”?

This deletes %1’s progress history (%2 with %3) and %1’s practice settings. It cannot be undone.</source>
        <translation>¿Borrar el perfil «%1»?

Se borrará el historial de progreso de %1 (%2 con %3) y los ajustes de práctica de %1. No se puede deshacer.</translation>
    </message>
    <message numerus="yes">
        <source>%n games and practice runs</source>
        <translation>
            <numerusform>%n partida o ejercicio</numerusform>
            <numerusform>%n partidas y ejercicios</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n answers</source>
        <translation>
            <numerusform>%n respuesta</numerusform>
            <numerusform>%n respuestas</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>quizorb::ProgressScreen</name>
    <message>
        <source>The progress history cannot be read now.</source>
        <translation>Ahora no se puede leer el historial de progreso.</translation>
    </message>
    <message>
        <source>Practise my mistakes (%1 of %2)</source>
        <translation>Repasar mis errores (%1 de %2)</translation>
    </message>
    <message>
        <source>Practise my mistakes (%1)</source>
        <translation>Repasar mis errores (%1)</translation>
    </message>
    <message>
        <source>Practise times facts</source>
        <translation>Repasar las tablas</translation>
    </message>
</context>
<context>
    <name>quizorb::ProgressView</name>
    <message>
        <source>No mistakes yet.</source>
        <translation>Aún no hay errores.</translation>
    </message>
    <message>
        <source>In each square: right answers / questions asked</source>
        <translation>En cada casilla: aciertos / preguntas</translation>
    </message>
</context>
</TS>
