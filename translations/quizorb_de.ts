<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Art</name>
    <message>
        <source>Fun with numbers!</source>
        <translation>Spaß mit Zahlen!</translation>
    </message>
    <message>
        <source>Pick a game
and have fun!</source>
        <translation>Wähl ein Spiel
und viel Spaß!</translation>
    </message>
    <message>
        <source>Elimination</source>
        <translation>Abräumen</translation>
    </message>
    <message>
        <source>Left click</source>
        <translation>Linksklick</translation>
    </message>
    <message>
        <source>Right click</source>
        <translation>Rechtsklick</translation>
    </message>
    <message>
        <source>Times Mission</source>
        <translation>Einmaleins-Mission</translation>
    </message>
    <message>
        <source>Mission</source>
        <translation>Mission</translation>
    </message>
    <message>
        <source>Health</source>
        <translation>Energie</translation>
    </message>
    <message>
        <source>Greens</source>
        <translation>Grüne</translation>
    </message>
    <message>
        <source>Column
Drill</source>
        <translation>Schriftlich
rechnen</translation>
    </message>
    <message>
        <source>Expressions</source>
        <translation>Gemischte Aufgaben</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Lösung</translation>
    </message>
    <message>
        <source>Your answer</source>
        <translation>Deine Antwort</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <source>Times tables</source>
        <translation>Einmaleins</translation>
    </message>
    <message>
        <source>Recent mistakes</source>
        <translation>Letzte Fehler</translation>
    </message>
    <message>
        <source>.</source>
        <comment>the decimal mark of the keypad&apos;s point key</comment>
        <translation>,</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>24 Points</source>
        <translation>24-Spiel</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Mehr</translation>
    </message>
    <message>
        <source>Again</source>
        <translation>Noch mal</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Column Drill</source>
        <translation>Schriftlich rechnen</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Tipp</translation>
    </message>
    <message>
        <source>No Solution</source>
        <translation>Keine Lösung</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Neustart</translation>
    </message>
    <message>
        <source>SUBMIT</source>
        <translation>PRÜFEN</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Show Answer</source>
        <translation>Lösung zeigen</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Web Page</source>
        <translation>Webseite</translation>
    </message>
    <message>
        <source>Brackets first, then find the answer!</source>
        <translation>Erst die Klammern, dann das Ergebnis!</translation>
    </message>
    <message>
        <source>Right: 9/10</source>
        <translation>Richtig: 9/10</translation>
    </message>
    <message>
        <source>Time: 03:15</source>
        <translation>Zeit: 03:15</translation>
    </message>
    <message>
        <source>Type your answer, then press SUBMIT</source>
        <translation>Schreib deine Antwort und drück PRÜFEN</translation>
    </message>
    <message>
        <source>Use all four cards to make 24!</source>
        <translation>Mach mit allen vier Karten 24!</translation>
    </message>
    <message>
        <source>Make two equal sums and clear the board!</source>
        <translation>Finde gleiche Ergebnisse und räum das Spielfeld leer!</translation>
    </message>
    <message>
        <source>Both make 8!</source>
        <translation>Beide ergeben 8!</translation>
    </message>
    <message>
        <source>More games and tips for parents</source>
        <translation>Mehr Spiele und Tipps für Eltern</translation>
    </message>
    <message>
        <source>Add, subtract, multiply and divide in columns</source>
        <translation>Plus, minus, mal und geteilt – schriftlich rechnen</translation>
    </message>
    <message>
        <source>Right: 8/10</source>
        <translation>Richtig: 8/10</translation>
    </message>
    <message>
        <source>Find times-table equations on the board!</source>
        <translation>Finde Einmaleins-Aufgaben auf dem Spielfeld!</translation>
    </message>
    <message>
        <source>Health 250</source>
        <translation>Energie 250</translation>
    </message>
</context>
<context>
    <name>Cards24</name>
    <message>
        <source>NO SOLUTION</source>
        <translation>KEINE LÖSUNG</translation>
    </message>
    <message>
        <source>Click to
Deal Cards</source>
        <translation>Klick hier zum
Kartengeben</translation>
    </message>
    <message>
        <source>
Score Rules

100 points for the right answer.
-100 points for the wrong answer.
-1 point for a move.</source>
        <translation>
Punkteregeln

100 Punkte für richtige Antworten.
-100 Punkte für falsche Antworten.
-1 Punkt für jeden Zug.</translation>
    </message>
    <message>
        <source>

Drag and drop the cards to the below
area to form an expression or
right-click to move quickly.</source>
        <translation>

Zieh die Karten nach unten
und bilde eine Rechnung. Mit einem
Rechtsklick geht es schneller.</translation>
    </message>
    <message>
        <source>

Show all right answers of current
 question when you submit your
 answer.</source>
        <translation>

Zeigt dir alle richtigen Lösungen
für diese Aufgabe, wenn du deine
Antwort abgibst.</translation>
    </message>
    <message>
        <source>

The expression must evaluate to 24.
Right-click on a card to move it to
 home.</source>
        <translation>

Die Rechnung muss 24 ergeben.
Mit einem Rechtsklick schickst du
eine Karte an ihren Platz zurück.</translation>
    </message>
    <message>
        <source>

Drag and drop the cards to the above
 area to form an expression or
right-click to move quickly.</source>
        <translation>

Zieh die Karten nach oben
und bilde eine Rechnung. Mit einem
Rechtsklick geht es schneller.</translation>
    </message>
    <message>
        <source>


Click here to switch questions.</source>
        <translation>


Klick hier für eine andere Aufgabe.</translation>
    </message>
    <message>
        <source>

The left side of the expression
 must evaluate to 24.</source>
        <translation>

Die linke Seite der Rechnung
muss 24 ergeben.</translation>
    </message>
    <message>
        <source>

Click on the deck to deal 4 cards,
generating a question.</source>
        <translation>

Klick auf den Stapel. Du bekommst
4 Karten für eine neue Aufgabe.</translation>
    </message>
    <message>
        <source>

Double-click the right mouse button
on the blank area, you can move all
the cards to home.</source>
        <translation>

Ein Doppelklick mit rechts auf eine
freie Stelle schickt alle Karten
an ihren Platz zurück.</translation>
    </message>
    <message>
        <source>TIME:</source>
        <translation>ZEIT:</translation>
    </message>
    <message>
        <source>SCORE:</source>
        <translation>PUNKTE:</translation>
    </message>
    <message>
        <source>RIGHT:</source>
        <translation>RICHTIG:</translation>
    </message>
    <message>
        <source>WRONG:</source>
        <translation>FALSCH:</translation>
    </message>
    <message>
        <source>MOVE:</source>
        <translation>ZÜGE:</translation>
    </message>
    <message>
        <source>Arrow keys move, Space picks up
and puts down.</source>
        <translation>Pfeiltasten bewegen, die Leertaste
nimmt auf und legt ab.</translation>
    </message>
    <message>
        <source>Or press Space on the deck.</source>
        <translation>Oder die Leertaste auf dem Stapel drücken.</translation>
    </message>
    <message>
        <source>Press Tab to play with the
arrow keys and Space.</source>
        <translation>Drücke Tab, um mit den Pfeiltasten
und der Leertaste zu spielen.</translation>
    </message>
</context>
<context>
    <name>Elimination</name>
    <message>
        <source>Message</source>
        <translation>Nachricht</translation>
    </message>
    <message>
        <source>Congratulations! You won!</source>
        <translation>Glückwunsch! Du hast gewonnen!</translation>
    </message>
    <message>
        <source>No hint any more. It&apos;s up to you now!
<byte value="xd"/>Try to add some squares to continue.</source>
        <translation>Kein Tipp mehr. Jetzt bist du dran!
<byte value="xd"/>Füge ein paar Kästchen hinzu, um weiterzuspielen.</translation>
    </message>
    <message>
        <source>No hints any more. It&apos;s up to you now!
<byte value="xd"/>Try to add some squares to continue.</source>
        <translation>Keine Tipps mehr. Jetzt bist du dran!
<byte value="xd"/>Füge ein paar Kästchen hinzu, um weiterzuspielen.</translation>
    </message>
    <message>
        <source>Left-click on squares to select / deselect<byte value="xd"/>
them to form an expression.<byte value="xd"/>
Right-click to form another expression.</source>
        <translation>Klick mit links auf Kästchen, um sie zu wählen<byte value="xd"/>
oder abzuwählen. So baust du eine Rechnung.<byte value="xd"/>
Mit Rechtsklick baust du eine zweite Rechnung.</translation>
    </message>
    <message>
        <source>Double-click the left / right mouse button<byte value="xd"/>
on the blank area，<byte value="xd"/>
you can deselect all the squares.</source>
        <translation>Ein Doppelklick mit links oder rechts<byte value="xd"/>
auf eine freie Stelle<byte value="xd"/>
wählt alle Kästchen wieder ab.</translation>
    </message>
    <message>
        <source><byte value="xd"/>
The Statistics of the remaining digital squares.</source>
        <translation><byte value="xd"/>
So viele Zahlenkästchen sind noch übrig.</translation>
    </message>
    <message>
        <source><byte value="xd"/>
The Statistics of the remaining symbol squares.</source>
        <translation><byte value="xd"/>
So viele Rechenzeichen sind noch übrig.</translation>
    </message>
    <message>
        <source><byte value="xd"/>
The equation.</source>
        <translation><byte value="xd"/>
Die Gleichung.</translation>
    </message>
    <message>
        <source><byte value="xd"/>
Left-click expresstion</source>
        <translation><byte value="xd"/>
Rechnung mit Linksklick</translation>
    </message>
    <message>
        <source><byte value="xd"/>
Right-click expresstion</source>
        <translation><byte value="xd"/>
Rechnung mit Rechtsklick</translation>
    </message>
    <message>
        <source>Eliminating Rules:<byte value="xd"/>
To make the two expressions have the same results.<byte value="xd"/>
Don&apos;t make the two expressions completely the same.<byte value="xd"/>
Their results cannot be 0.</source>
        <translation>Regeln zum Abräumen:<byte value="xd"/>
Beide Rechnungen müssen dasselbe ergeben.<byte value="xd"/>
Sie dürfen aber nicht genau gleich sein.<byte value="xd"/>
Das Ergebnis darf nicht 0 sein.</translation>
    </message>
    <message>
        <source>TIME:</source>
        <translation>ZEIT:</translation>
    </message>
    <message>
        <source>CLICK:</source>
        <translation>KLICKS:</translation>
    </message>
    <message>
        <source>SCORE:</source>
        <translation>PUNKTE:</translation>
    </message>
    <message>
        <source>CLEAR:</source>
        <translation>WEG:</translation>
    </message>
    <message>
        <source>TOTAL</source>
        <translation>GESAMT</translation>
    </message>
    <message>
        <source>Keys: arrows choose a square, Space = left-click,<byte value="xd"/>
Shift+Space = right-click.</source>
        <translation>Tasten: Pfeile wählen ein Kästchen, Leertaste = Linksklick,<byte value="xd"/>
Umschalt+Leertaste = Rechtsklick.</translation>
    </message>
</context>
<context>
    <name>Mission</name>
    <message>
        <source>CONGRATULATIONS</source>
        <translation>GESCHAFFT!</translation>
    </message>
    <message>
        <source>MISSION %1 
COMPLETE</source>
        <translation>MISSION %1 
GESCHAFFT</translation>
    </message>
    <message>
        <source>GAME OVER</source>
        <translation>SPIEL AUS</translation>
    </message>
    <message>
        <source><byte value="xd"/>
Left-click on squares to form<byte value="xd"/>
 a multiplication equation.</source>
        <translation><byte value="xd"/>
Klick mit links auf Kästchen und<byte value="xd"/>
bau eine Mal-Aufgabe.</translation>
    </message>
    <message>
        <source><byte value="xd"/>
<byte value="xd"/>
You can select 8 squares at most!</source>
        <translation><byte value="xd"/>
<byte value="xd"/>
Du kannst höchstens 8 Kästchen wählen!</translation>
    </message>
    <message>
        <source><byte value="xd"/>
Bingo!<byte value="xd"/>
Click &quot;SUBMIT&quot; button,<byte value="xd"/>
or right-click on squares.</source>
        <translation><byte value="xd"/>
Bingo!<byte value="xd"/>
Klick auf „PRÜFEN“<byte value="xd"/>
oder mit rechts auf die Kästchen.</translation>
    </message>
    <message>
        <source><byte value="xd"/>
<byte value="xd"/>
The Selected squares are not adjacent<byte value="xd"/>
each other.</source>
        <translation><byte value="xd"/>
<byte value="xd"/>
Deine Kästchen liegen nicht<byte value="xd"/>
direkt nebeneinander.</translation>
    </message>
    <message>
        <source><byte value="xd"/>
Left-click on the squares to form a<byte value="xd"/>
multiplication equation.</source>
        <translation><byte value="xd"/>
Klick mit links auf die Kästchen<byte value="xd"/>
und bau eine Mal-Aufgabe.</translation>
    </message>
    <message>
        <source><byte value="xd"/>
Can not form an equation!<byte value="xd"/>
Continue to select or right-click to <byte value="xd"/>
 deselect.</source>
        <translation><byte value="xd"/>
Das ist noch keine Aufgabe!<byte value="xd"/>
Wähl weiter oder klick mit rechts,<byte value="xd"/>
um abzuwählen.</translation>
    </message>
    <message>
        <source><byte value="xd"/>
Eliminating failure! <byte value="xd"/>
Health Point will be decreased. <byte value="xd"/>
When HP below 0, game over.</source>
        <translation><byte value="xd"/>
Das hat nicht geklappt!<byte value="xd"/>
Du verlierst etwas Energie.<byte value="xd"/>
Sinkt sie unter 0, ist das Spiel aus.</translation>
    </message>
    <message>
        <source><byte value="xd"/>
The more green numbers you<byte value="xd"/>
eliminate, the better your Health Point.</source>
        <translation><byte value="xd"/>
Je mehr grüne Zahlen du abräumst,<byte value="xd"/>
desto mehr Energie bekommst du.</translation>
    </message>
    <message>
        <source><byte value="xd"/>
Come on!<byte value="xd"/>
Try again!</source>
        <translation><byte value="xd"/>
Nur Mut!<byte value="xd"/>
Versuch es noch mal!</translation>
    </message>
    <message>
        <source><byte value="xd"/>
You can&apos;t use &quot;HINT&quot; button, <byte value="xd"/>
because Health Point doesn&apos;t <byte value="xd"/>
exceed 100.</source>
        <translation><byte value="xd"/>
Du kannst „TIPP“ noch nicht drücken,<byte value="xd"/>
denn du brauchst mehr als<byte value="xd"/>
100 Energie.</translation>
    </message>
    <message>
        <source><byte value="xd"/>
Using hint function once, <byte value="xd"/>
Health Point will reduce 100.</source>
        <translation><byte value="xd"/>
Jeder Tipp kostet dich<byte value="xd"/>
100 Energie.</translation>
    </message>
</context>
<context>
    <name>Practice</name>
    <message>
        <source>Time:</source>
        <translation>Zeit:</translation>
    </message>
    <message>
        <source>Right:</source>
        <translation>Richtig:</translation>
    </message>
    <message>
        <source>Wrong:</source>
        <translation>Falsch:</translation>
    </message>
</context>
<context>
    <name>Print</name>
    <message>
        <source>24 Points: make 24 with all four cards</source>
        <translation>24-Spiel: Mach mit allen vier Karten 24</translation>
    </message>
    <message>
        <source>Column arithmetic</source>
        <translation>Schriftliches Rechnen</translation>
    </message>
    <message>
        <source>Fill in the blanks</source>
        <translation>Fülle die Lücken aus</translation>
    </message>
    <message>
        <source>Print worksheets</source>
        <translation>Arbeitsblätter drucken</translation>
    </message>
    <message>
        <source>The worksheets could not be printed.</source>
        <translation>Die Arbeitsblätter konnten nicht gedruckt werden.</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Datum:</translation>
    </message>
    <message>
        <source>Page %1</source>
        <translation>Seite %1</translation>
    </message>
    <message>
        <source>%1: answer key</source>
        <translation>%1: Lösungen</translation>
    </message>
</context>
<context>
    <name>Profiles</name>
    <message>
        <source>Guest</source>
        <translation>Gast</translation>
    </message>
    <message>
        <source>Please type a name.</source>
        <translation>Bitte schreib einen Namen.</translation>
    </message>
    <message>
        <source>A name can have at most 20 characters.</source>
        <translation>Ein Name darf höchstens 20 Zeichen haben.</translation>
    </message>
    <message>
        <source>A name cannot contain tabs or line breaks.</source>
        <translation>Ein Name darf keine Tabulatoren oder Zeilenumbrüche enthalten.</translation>
    </message>
    <message>
        <source>There is already a profile called “%1”. Please choose another name.</source>
        <translation>Es gibt schon ein Profil mit dem Namen „%1“. Bitte wähle einen anderen Namen.</translation>
    </message>
    <message>
        <source>There can be at most 12 profiles. Please remove one first.</source>
        <translation>Es kann höchstens 12 Profile geben. Bitte entferne zuerst eins.</translation>
    </message>
    <message>
        <source>The Guest profile cannot be renamed or removed.</source>
        <translation>Das Gast-Profil kann nicht umbenannt oder entfernt werden.</translation>
    </message>
    <message>
        <source>This profile no longer exists.</source>
        <translation>Dieses Profil gibt es nicht mehr.</translation>
    </message>
    <message>
        <source>The profiles cannot be changed now because the progress history cannot be opened. Please try again later.</source>
        <translation>Die Profile können gerade nicht geändert werden, weil sich der Lernverlauf nicht öffnen lässt. Bitte versuch es später noch einmal.</translation>
    </message>
    <message>
        <source>The progress history could not be read, so it was put aside as “%1” and a new history was started.</source>
        <translation>Der Lernverlauf konnte nicht gelesen werden. Er wurde als „%1“ beiseitegelegt, und ein neuer Lernverlauf wurde begonnen.</translation>
    </message>
    <message>
        <source>Some of %1&apos;s answers have not reached the school&apos;s server yet, so this laptop keeps them for now. Please try again when it is online.</source>
        <translation>Einige Antworten von %1 sind noch nicht beim Server der Schule angekommen, deshalb behält dieser Laptop sie vorerst. Bitte versuch es noch einmal, wenn er online ist.</translation>
    </message>
    <message>
        <source>The names of a class&apos;s children are set by the school.</source>
        <translation>Die Namen der Kinder einer Klasse legt die Schule fest.</translation>
    </message>
</context>
<context>
    <name>Progress</name>
    <message>
        <source>Column Drill</source>
        <translation>Schriftlich rechnen</translation>
    </message>
    <message>
        <source>Expressions</source>
        <translation>Gemischte Aufgaben</translation>
    </message>
    <message>
        <source>Times Mission</source>
        <translation>Einmaleins-Mission</translation>
    </message>
    <message>
        <source>Elimination</source>
        <translation>Abräumen</translation>
    </message>
    <message>
        <source>24 Points</source>
        <translation>24-Spiel</translation>
    </message>
    <message>
        <source>%1 — not played yet</source>
        <translation>%1 – noch nicht gespielt</translation>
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
        <translation>Fortschritt von %1</translation>
    </message>
    <message>
        <source>Quizorb report of %1</source>
        <translation>Quizorb-Bericht für %1</translation>
    </message>
    <message>
        <source>Totals</source>
        <translation>Insgesamt</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Spiel</translation>
    </message>
    <message>
        <source>Played</source>
        <translation>Gespielt</translation>
    </message>
    <message>
        <source>Answers</source>
        <translation>Antworten</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Richtig</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Times tables: right / asked</source>
        <translation>Einmaleins: richtig / gefragt</translation>
    </message>
    <message>
        <source>Recent mistakes</source>
        <translation>Letzte Fehler</translation>
    </message>
    <message>
        <source>None — well done!</source>
        <translation>Keine – super gemacht!</translation>
    </message>
    <message>
        <source>answer shown</source>
        <translation>Lösung angezeigt</translation>
    </message>
    <message>
        <source>answered %1</source>
        <translation>geantwortet: %1</translation>
    </message>
    <message>
        <source>%1   —   %2, right: %3</source>
        <translation>%1   –   %2, richtig: %3</translation>
    </message>
    <message>
        <source>Nothing played yet</source>
        <translation>Noch nichts gespielt</translation>
    </message>
    <message>
        <source>played</source>
        <translation>gespielt</translation>
    </message>
    <message>
        <source>right</source>
        <translation>richtig</translation>
    </message>
    <message>
        <source>time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Nothing played yet.</source>
        <translation>Noch nichts gespielt.</translation>
    </message>
    <message>
        <source>%1  →  %2   (right: %3)</source>
        <translation>%1  →  %2   (richtig: %3)</translation>
    </message>
    <message>
        <source>d MMM yyyy</source>
        <comment>the date&apos;s format</comment>
        <translation>d. MMM yyyy</translation>
    </message>
    <message>
        <source>not met yet</source>
        <translation>noch nicht geübt</translation>
    </message>
    <message>
        <source>mostly wrong</source>
        <translation>meist falsch</translation>
    </message>
    <message>
        <source>right but slow</source>
        <translation>richtig, aber langsam</translation>
    </message>
    <message>
        <source>fluent</source>
        <translation>sitzt</translation>
    </message>
    <message numerus="yes">
        <source>%n played since %1</source>
        <translation>
            <numerusform>%n Runde seit %1</numerusform>
            <numerusform>%n Runden seit %1</numerusform>
        </translation>
    </message>
</context>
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
    <name>School</name>
    <message>
        <source>school.conf must not hold a password. Put it in the file .pgpass in the home folder instead.</source>
        <translation>school.conf darf kein Passwort enthalten. Es gehört stattdessen in die Datei .pgpass im Home-Ordner.</translation>
    </message>
    <message>
        <source>school.conf names no connection to the school&apos;s server.</source>
        <translation>school.conf nennt keine Verbindung zum Server der Schule.</translation>
    </message>
    <message>
        <source>school.conf names no class.</source>
        <translation>school.conf nennt keine Klasse.</translation>
    </message>
    <message>
        <source>The connection in school.conf is not written as keyword=value pairs.</source>
        <translation>Die Verbindung in school.conf ist nicht als Paare schlüssel=wert geschrieben.</translation>
    </message>
    <message>
        <source>school.conf has a line that Quizorb does not understand.</source>
        <translation>school.conf hat eine Zeile, die Quizorb nicht versteht.</translation>
    </message>
    <message>
        <source>school.conf cannot be read.</source>
        <translation>school.conf kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The school&apos;s server did not accept this laptop&apos;s login, so the answers stay on this laptop for now. Please ask whoever looks after the laptops to check school.conf and .pgpass.</source>
        <translation>Der Server der Schule hat die Anmeldung dieses Laptops nicht angenommen, deshalb bleiben die Antworten vorerst auf diesem Laptop. Bitte frag die Person, die sich um die Laptops kümmert, ob school.conf und .pgpass stimmen.</translation>
    </message>
    <message>
        <source>The school&apos;s server has no class “%1” for this laptop, so the answers stay on this laptop for now. Please ask whoever looks after the laptops to check school.conf.</source>
        <translation>Der Server der Schule kennt für diesen Laptop keine Klasse „%1“, deshalb bleiben die Antworten vorerst auf diesem Laptop. Bitte frag die Person, die sich um die Laptops kümmert, ob school.conf stimmt.</translation>
    </message>
    <message>
        <source>The school&apos;s server is newer than this Quizorb, so the answers stay on this laptop for now. Please update Quizorb.</source>
        <translation>Der Server der Schule ist neuer als dieses Quizorb, deshalb bleiben die Antworten vorerst auf diesem Laptop. Bitte aktualisiere Quizorb.</translation>
    </message>
    <message>
        <source>school.conf names no teacher (teacher = the teacher&apos;s login role).</source>
        <translation>school.conf nennt keine Lehrkraft (teacher = die Anmelderolle der Lehrkraft).</translation>
    </message>
    <message>
        <source>school.conf does not say how to recognise the school&apos;s server: add sslrootcert= with the file of the school&apos;s certificate authority to the connection.</source>
        <translation>school.conf sagt nicht, woran der Server der Schule zu erkennen ist: Ergänze in der Verbindung sslrootcert= mit der Datei der Zertifizierungsstelle der Schule.</translation>
    </message>
    <message>
        <source>school.conf says sslmode=require, which lets any computer pose as the school&apos;s server: use sslmode=verify-full with sslrootcert=, or add the line tls_risk = server-unverified.</source>
        <translation>school.conf sagt sslmode=require, damit kann sich jeder Computer als Server der Schule ausgeben: Nimm sslmode=verify-full mit sslrootcert= oder ergänze die Zeile tls_risk = server-unverified.</translation>
    </message>
    <message>
        <source>school.conf says sslmode=verify-ca, which does not check the server&apos;s name: use sslmode=verify-full, or add the line tls_risk = host-name-unchecked.</source>
        <translation>school.conf sagt sslmode=verify-ca, damit wird der Name des Servers nicht geprüft: Nimm sslmode=verify-full oder ergänze die Zeile tls_risk = host-name-unchecked.</translation>
    </message>
    <message>
        <source>school.conf says an sslmode that may leave out encryption: use sslmode=verify-full with sslrootcert=.</source>
        <translation>school.conf nennt einen sslmode, der die Verschlüsselung weglassen kann: Nimm sslmode=verify-full mit sslrootcert=.</translation>
    </message>
</context>
<context>
    <name>quizorb::CardGameScreen</name>
    <message>
        <source>Do you want to restart?</source>
        <translation>Möchtest du noch mal von vorn anfangen?</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Frage</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>Drucken...</translation>
    </message>
</context>
<context>
    <name>quizorb::ClassDialog</name>
    <message>
        <source>My classes</source>
        <translation>Meine Klassen</translation>
    </message>
    <message>
        <source>Child</source>
        <translation>Kind</translation>
    </message>
    <message>
        <source>Last played</source>
        <translation>Zuletzt gespielt</translation>
    </message>
    <message>
        <source>Answers this week</source>
        <translation>Antworten diese Woche</translation>
    </message>
    <message>
        <source>Right this week</source>
        <translation>Richtig diese Woche</translation>
    </message>
    <message>
        <source>Fluent in each times fact (children)</source>
        <translation>Sicher in jeder Einmaleins-Aufgabe (Kinder)</translation>
    </message>
    <message>
        <source>Progress…</source>
        <translation>Fortschritt…</translation>
    </message>
    <message>
        <source>Report as PDF…</source>
        <translation>Bericht als PDF…</translation>
    </message>
    <message>
        <source>Class as CSV…</source>
        <translation>Klasse als CSV…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>%1 progress report.pdf</source>
        <translation>%1 Lernbericht.pdf</translation>
    </message>
    <message>
        <source>Save the report as PDF</source>
        <translation>Bericht als PDF speichern</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF-Dateien (*.pdf)</translation>
    </message>
    <message>
        <source>Class %1 this week.csv</source>
        <translation>Klasse %1 diese Woche.csv</translation>
    </message>
    <message>
        <source>Save the class as CSV</source>
        <translation>Klasse als CSV speichern</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
    <message>
        <source>Not fetched from the school&apos;s server yet.</source>
        <translation>Noch nicht vom Server der Schule geholt.</translation>
    </message>
    <message>
        <source>Fetched from the school&apos;s server on %1.</source>
        <translation>Vom Server der Schule geholt am %1.</translation>
    </message>
    <message>
        <source>The copy of your classes cannot be read now.</source>
        <translation>Die Kopie deiner Klassen kann gerade nicht gelesen werden.</translation>
    </message>
    <message>
        <source>not yet</source>
        <translation>noch nicht</translation>
    </message>
    <message>
        <source>%1 (%2 %)</source>
        <translation>%1 (%2 %)</translation>
    </message>
    <message>
        <source>The class could not be saved as “%1”.</source>
        <translation>Die Klasse konnte nicht als „%1“ gespeichert werden.</translation>
    </message>
    <message>
        <source>Saved as “%1”.</source>
        <translation>Gespeichert als „%1“.</translation>
    </message>
    <message>
        <source>The report could not be saved as “%1”.</source>
        <translation>Der Bericht konnte nicht als „%1“ gespeichert werden.</translation>
    </message>
    <message numerus="yes">
        <source>%1 × %2: %3 of %n children fluent</source>
        <translation>
            <numerusform>%1 × %2: %3 von %n Kind sicher</numerusform>
            <numerusform>%1 × %2: %3 von %n Kindern sicher</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>quizorb::DrillScreen</name>
    <message>
        <source>Can&apos;t see answer.</source>
        <translation>Die Lösung kann ich dir jetzt noch nicht zeigen.</translation>
    </message>
</context>
<context>
    <name>quizorb::DrillSettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Question Quantity:</source>
        <translation>Anzahl Aufgaben:</translation>
    </message>
    <message>
        <source>Random Digit:</source>
        <translation>Zufällige Stellen:</translation>
    </message>
    <message>
        <source>Addition Digit:</source>
        <translation>Plus-Stellen:</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Zahlen</translation>
    </message>
    <message>
        <source>Digit</source>
        <translation>Stellen</translation>
    </message>
    <message>
        <source>Multiple Addition:</source>
        <translation>Viele Zahlen plus:</translation>
    </message>
    <message>
        <source>Subtraction Digit:</source>
        <translation>Minus-Stellen:</translation>
    </message>
    <message>
        <source>Multiplication Digit:</source>
        <translation>Mal-Stellen:</translation>
    </message>
    <message>
        <source>Division Digit:</source>
        <translation>Geteilt-Stellen:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>Drucken...</translation>
    </message>
</context>
<context>
    <name>quizorb::EliminationScreen</name>
    <message>
        <source>Do you want to restart?</source>
        <translation>Möchtest du noch mal von vorn anfangen?</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Frage</translation>
    </message>
</context>
<context>
    <name>quizorb::ExerciseScreen</name>
    <message>
        <source>Can&apos;t see answer!</source>
        <translation>Die Lösung kann ich dir jetzt noch nicht zeigen!</translation>
    </message>
</context>
<context>
    <name>quizorb::ExerciseSettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Equation Mode:</source>
        <translation>Lückenaufgaben:</translation>
    </message>
    <message>
        <source>Question Quantity:</source>
        <translation>Anzahl Aufgaben:</translation>
    </message>
    <message>
        <source>Step:</source>
        <translation>Schritte:</translation>
    </message>
    <message>
        <source>Integer Digit:</source>
        <translation>Vor dem Komma:</translation>
    </message>
    <message>
        <source>Decimal Digit:</source>
        <translation>Nach dem Komma:</translation>
    </message>
    <message>
        <source>Brackets Level:</source>
        <translation>Klammer-Tiefe:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>Drucken...</translation>
    </message>
</context>
<context>
    <name>quizorb::MainWindow</name>
    <message>
        <source>Restore(&amp;R)</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <source>Minimize(&amp;N)</source>
        <translation>Mi&amp;nimieren</translation>
    </message>
    <message>
        <source>Maximize(&amp;X)</source>
        <translation>Ma&amp;ximieren</translation>
    </message>
    <message>
        <source>Close(&amp;C)     Alt+F4</source>
        <translation>&amp;Schließen     Alt+F4</translation>
    </message>
    <message>
        <source>%1 is playing now.</source>
        <translation>Jetzt spielt %1.</translation>
    </message>
    <message>
        <source>Sound off (M)</source>
        <translation>Ton aus (M)</translation>
    </message>
    <message>
        <source>Sound on (M)</source>
        <translation>Ton an (M)</translation>
    </message>
    <message>
        <source>Sound: on</source>
        <translation>Ton: an</translation>
    </message>
    <message>
        <source>Sound: off</source>
        <translation>Ton: aus</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimieren</translation>
    </message>
    <message>
        <source>Full screen or window</source>
        <translation>Vollbild oder Fenster</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>quizorb::MissionScreen</name>
    <message>
        <source>Do you want to restart?</source>
        <translation>Möchtest du noch mal von vorn anfangen?</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Frage</translation>
    </message>
</context>
<context>
    <name>quizorb::PracticeScreen</name>
    <message>
        <source>Message</source>
        <translation>Nachricht</translation>
    </message>
</context>
<context>
    <name>quizorb::ProfileChip</name>
    <message>
        <source>Choose who is playing</source>
        <translation>Wähle, wer spielt</translation>
    </message>
    <message>
        <source>Who is playing?</source>
        <translation>Wer spielt?</translation>
    </message>
    <message>
        <source>Progress history</source>
        <translation>Lernverlauf</translation>
    </message>
    <message>
        <source>offline</source>
        <translation>offline</translation>
    </message>
    <message>
        <source>My classes</source>
        <translation>Meine Klassen</translation>
    </message>
    <message>
        <source>Teacher&apos;s view</source>
        <translation>Ansicht für Lehrkräfte</translation>
    </message>
    <message numerus="yes">
        <source>%n reviews due today</source>
        <translation>
            <numerusform>Heute %n Wiederholung</numerusform>
            <numerusform>Heute %n Wiederholungen</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, who is playing?</source>
        <comment>the chip read aloud: the child playing</comment>
        <translation>%1, wer spielt?</translation>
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
        <translation>Wer spielt?</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>A name, up to 20 letters</source>
        <translation>Ein Name, höchstens 20 Buchstaben</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>Play as this child</source>
        <translation>Als dieses Kind spielen</translation>
    </message>
    <message>
        <source>Add a new child</source>
        <translation>Neues Kind hinzufügen</translation>
    </message>
    <message>
        <source>Save name and picture</source>
        <translation>Name und Bild speichern</translation>
    </message>
    <message>
        <source>Remove…</source>
        <translation>Entfernen…</translation>
    </message>
    <message>
        <source>Progress…</source>
        <translation>Fortschritt…</translation>
    </message>
    <message>
        <source>Report as PDF…</source>
        <translation>Bericht als PDF…</translation>
    </message>
    <message>
        <source>History as CSV…</source>
        <translation>Verlauf als CSV…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>playing</source>
        <translation>spielt</translation>
    </message>
    <message>
        <source>%1 is playing now.</source>
        <translation>Jetzt spielt %1.</translation>
    </message>
    <message>
        <source>Welcome, %1! %1 is playing now.</source>
        <translation>Willkommen, %1! Jetzt spielt %1.</translation>
    </message>
    <message>
        <source>Saved.</source>
        <translation>Gespeichert.</translation>
    </message>
    <message>
        <source>Remove a profile</source>
        <translation>Profil entfernen</translation>
    </message>
    <message>
        <source>The profile “%1” was removed.</source>
        <translation>Das Profil „%1“ wurde entfernt.</translation>
    </message>
    <message>
        <source>The history could not be saved as “%1”.</source>
        <translation>Der Verlauf konnte nicht als „%1“ gespeichert werden.</translation>
    </message>
    <message>
        <source>Saved as “%1”.</source>
        <translation>Gespeichert als „%1“.</translation>
    </message>
    <message>
        <source>The report could not be saved as “%1”.</source>
        <translation>Der Bericht konnte nicht als „%1“ gespeichert werden.</translation>
    </message>
    <message>
        <source>%1 progress report.pdf</source>
        <translation>%1 Lernbericht.pdf</translation>
    </message>
    <message>
        <source>Save the report as PDF</source>
        <translation>Bericht als PDF speichern</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF-Dateien (*.pdf)</translation>
    </message>
    <message>
        <source>%1 progress.csv</source>
        <translation>%1 Lernverlauf.csv</translation>
    </message>
    <message>
        <source>Save history as CSV</source>
        <translation>Verlauf als CSV speichern</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Like the computer</source>
        <translation>Wie der Computer</translation>
    </message>
    <message>
        <source>Saved. The new language shows when you close this window.</source>
        <translation>Gespeichert. Die neue Sprache erscheint, wenn du dieses Fenster schließt.</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Ton</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Lautstärke</translation>
    </message>
    <message>
        <source>Relaxed clock: no clocks on screen</source>
        <translation>Ohne Zeitdruck: keine Uhren auf dem Bildschirm</translation>
    </message>
    <message>
        <source>Class %1. The class list comes from the school&apos;s server and shows here once this laptop has been online.</source>
        <translation>Klasse %1. Die Klassenliste kommt vom Server der Schule und erscheint hier, sobald dieser Laptop einmal online war.</translation>
    </message>
    <message>
        <source>Class %1. Find your name in the list and choose “Play as this child”.</source>
        <translation>Klasse %1. Such deinen Namen in der Liste und wähle „Als dieses Kind spielen“.</translation>
    </message>
    <message>
        <source>Forget %1’s progress on this laptop?

%1’s answers stay on the school’s server and come back when %1 plays here again.</source>
        <translation>Den Fortschritt von %1 auf diesem Laptop vergessen?

Die Antworten von %1 bleiben auf dem Server der Schule und kommen zurück, wenn %1 hier wieder spielt.</translation>
    </message>
    <message>
        <source>%1’s progress was forgotten on this laptop.</source>
        <translation>Der Fortschritt von %1 wurde auf diesem Laptop vergessen.</translation>
    </message>
    <message>
        <source>Save picture</source>
        <translation>Bild speichern</translation>
    </message>
    <message>
        <source>Remove the profile “%1”?

This deletes %1’s progress history (%2 with %3) and %1’s practice settings. It cannot be undone.</source>
        <translation>Das Profil „%1“ entfernen?

Dabei werden der Lernverlauf von %1 (%2 mit %3) und die Übungseinstellungen von %1 gelöscht. Das lässt sich nicht rückgängig machen.</translation>
    </message>
    <message numerus="yes">
        <source>%n games and practice runs</source>
        <translation>
            <numerusform>%n Spiel oder Übung</numerusform>
            <numerusform>%n Spiele und Übungen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n answers</source>
        <translation>
            <numerusform>%n Antwort</numerusform>
            <numerusform>%n Antworten</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>quizorb::ProgressScreen</name>
    <message>
        <source>The progress history cannot be read now.</source>
        <translation>Der Lernverlauf kann gerade nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Practise my mistakes (%1 of %2)</source>
        <translation>Meine Fehler üben (%1 von %2)</translation>
    </message>
    <message>
        <source>Practise my mistakes (%1)</source>
        <translation>Meine Fehler üben (%1)</translation>
    </message>
    <message>
        <source>Practise times facts</source>
        <translation>Einmaleins üben</translation>
    </message>
</context>
<context>
    <name>quizorb::ProgressView</name>
    <message>
        <source>No mistakes yet.</source>
        <translation>Noch keine Fehler.</translation>
    </message>
    <message>
        <source>In each square: right answers / questions asked</source>
        <translation>In jedem Kästchen: richtige Antworten / gestellte Aufgaben</translation>
    </message>
</context>
</TS>
