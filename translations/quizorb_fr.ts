<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Art</name>
    <message>
        <source>Fun with numbers!</source>
        <translation>Vive les nombres&#xa0;!</translation>
    </message>
    <message>
        <source>Pick a game
and have fun!</source>
        <translation>Choisis un jeu
et amuse-toi&#xa0;!</translation>
    </message>
    <message>
        <source>Elimination</source>
        <translation>Élimination</translation>
    </message>
    <message>
        <source>Left click</source>
        <translation>Clic gauche</translation>
    </message>
    <message>
        <source>Right click</source>
        <translation>Clic droit</translation>
    </message>
    <message>
        <source>Times Mission</source>
        <translation>Mission tables</translation>
    </message>
    <message>
        <source>Mission</source>
        <translation>Mission</translation>
    </message>
    <message>
        <source>Health</source>
        <translation>Vie</translation>
    </message>
    <message>
        <source>Greens</source>
        <translation>Verts</translation>
    </message>
    <message>
        <source>Column
Drill</source>
        <translation>Calcul
posé</translation>
    </message>
    <message>
        <source>Expressions</source>
        <translation>Expressions</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Réponse</translation>
    </message>
    <message>
        <source>Your answer</source>
        <translation>Ta réponse</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progrès</translation>
    </message>
    <message>
        <source>Times tables</source>
        <translation>Les tables</translation>
    </message>
    <message>
        <source>Recent mistakes</source>
        <translation>Dernières erreurs</translation>
    </message>
    <message>
        <source>.</source>
        <comment>the decimal mark of the keypad&apos;s point key</comment>
        <translation>,</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>24 Points</source>
        <translation>Jeu du 24</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Again</source>
        <translation>Encore</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Column Drill</source>
        <translation>Calcul posé</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Terminer</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Indice</translation>
    </message>
    <message>
        <source>No Solution</source>
        <translation>Impossible</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Rejouer</translation>
    </message>
    <message>
        <source>SUBMIT</source>
        <translation>VALIDER</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Réglages</translation>
    </message>
    <message>
        <source>Show Answer</source>
        <translation>Réponse</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Jouer</translation>
    </message>
    <message>
        <source>Web Page</source>
        <translation>Site web</translation>
    </message>
    <message>
        <source>Brackets first, then find the answer!</source>
        <translation>Les parenthèses d’abord, puis la réponse&#xa0;!</translation>
    </message>
    <message>
        <source>Right: 9/10</source>
        <translation>Juste&#xa0;: 9/10</translation>
    </message>
    <message>
        <source>Time: 03:15</source>
        <translation>Temps&#xa0;: 03:15</translation>
    </message>
    <message>
        <source>Type your answer, then press SUBMIT</source>
        <translation>Écris ta réponse et appuie sur VALIDER</translation>
    </message>
    <message>
        <source>Use all four cards to make 24!</source>
        <translation>Fais 24 avec les quatre cartes&#xa0;!</translation>
    </message>
    <message>
        <source>Make two equal sums and clear the board!</source>
        <translation>Fais deux sommes égales et vide la grille&#xa0;!</translation>
    </message>
    <message>
        <source>Both make 8!</source>
        <translation>Les deux font 8&#xa0;!</translation>
    </message>
    <message>
        <source>More games and tips for parents</source>
        <translation>Autres jeux et conseils pour les parents</translation>
    </message>
    <message>
        <source>Add, subtract, multiply and divide in columns</source>
        <translation>Additionne, soustrais, multiplie et divise en colonnes</translation>
    </message>
    <message>
        <source>Right: 8/10</source>
        <translation>Juste&#xa0;: 8/10</translation>
    </message>
    <message>
        <source>Find times-table equations on the board!</source>
        <translation>Trouve les multiplications sur la grille&#xa0;!</translation>
    </message>
    <message>
        <source>Health 250</source>
        <translation>Vie 250</translation>
    </message>
</context>
<context>
    <name>Cards24</name>
    <message>
        <source>NO SOLUTION</source>
        <translation>PAS DE SOLUTION</translation>
    </message>
    <message>
        <source>Click to
Deal Cards</source>
        <translation>Clique pour
distribuer</translation>
    </message>
    <message>
        <source>
Score Rules

100 points for the right answer.
-100 points for the wrong answer.
-1 point for a move.</source>
        <translation>
Règles des points

100 points pour une bonne réponse.
-100 points pour une réponse fausse.
-1 point par déplacement.</translation>
    </message>
    <message>
        <source>

Drag and drop the cards to the below
area to form an expression or
right-click to move quickly.</source>
        <translation>

Fais glisser les cartes dans la zone
du bas pour écrire un calcul, ou
fais un clic droit pour aller vite.</translation>
    </message>
    <message>
        <source>

Show all right answers of current
 question when you submit your
 answer.</source>
        <translation>

Affiche toutes les bonnes réponses
de la question quand tu donnes
ta réponse.</translation>
    </message>
    <message>
        <source>

The expression must evaluate to 24.
Right-click on a card to move it to
 home.</source>
        <translation>

Le calcul doit donner 24.
Fais un clic droit sur une carte
pour la remettre à sa place.</translation>
    </message>
    <message>
        <source>

Drag and drop the cards to the above
 area to form an expression or
right-click to move quickly.</source>
        <translation>

Fais glisser les cartes dans la zone
du haut pour écrire un calcul, ou
fais un clic droit pour aller vite.</translation>
    </message>
    <message>
        <source>


Click here to switch questions.</source>
        <translation>


Clique ici pour changer de question.</translation>
    </message>
    <message>
        <source>

The left side of the expression
 must evaluate to 24.</source>
        <translation>

La partie gauche du calcul
doit donner 24.</translation>
    </message>
    <message>
        <source>

Click on the deck to deal 4 cards,
generating a question.</source>
        <translation>

Clique sur le paquet pour recevoir
4 cartes et une nouvelle question.</translation>
    </message>
    <message>
        <source>

Double-click the right mouse button
on the blank area, you can move all
the cards to home.</source>
        <translation>

Fais un double-clic droit sur un
espace vide pour remettre toutes
les cartes à leur place.</translation>
    </message>
    <message>
        <source>TIME:</source>
        <translation>TEMPS&#xa0;:</translation>
    </message>
    <message>
        <source>SCORE:</source>
        <translation>SCORE&#xa0;:</translation>
    </message>
    <message>
        <source>RIGHT:</source>
        <translation>JUSTE&#xa0;:</translation>
    </message>
    <message>
        <source>WRONG:</source>
        <translation>FAUX&#xa0;:</translation>
    </message>
    <message>
        <source>MOVE:</source>
        <translation>COUPS&#xa0;:</translation>
    </message>
    <message>
        <source>Arrow keys move, Space picks up
and puts down.</source>
        <translation>Les flèches déplacent, Espace prend
et pose.</translation>
    </message>
    <message>
        <source>Or press Space on the deck.</source>
        <translation>Ou appuie sur Espace sur la pioche.</translation>
    </message>
    <message>
        <source>Press Tab to play with the
arrow keys and Space.</source>
        <translation>Appuie sur Tab pour jouer avec
les flèches et Espace.</translation>
    </message>
</context>
<context>
    <name>Elimination</name>
    <message>
        <source>Message</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>Congratulations! You won!</source>
        <translation>Bravo&#xa0;! Tu as gagné&#xa0;!</translation>
    </message>
    <message>
        <source>No hint any more. It&apos;s up to you now!
<byte value="xd"/>Try to add some squares to continue.</source>
        <translation>Il n’y a plus d’indice. À toi de jouer&#xa0;!
<byte value="xd"/>Ajoute quelques cases pour continuer.</translation>
    </message>
    <message>
        <source>No hints any more. It&apos;s up to you now!
<byte value="xd"/>Try to add some squares to continue.</source>
        <translation>Il n’y a plus d’indices. À toi de jouer&#xa0;!
<byte value="xd"/>Ajoute quelques cases pour continuer.</translation>
    </message>
    <message>
        <source>Left-click on squares to select / deselect<byte value="xd"/>
them to form an expression.<byte value="xd"/>
Right-click to form another expression.</source>
        <translation>Fais un clic gauche sur les cases pour les<byte value="xd"/>
choisir ou les enlever, et former un calcul.<byte value="xd"/>
Avec le clic droit, forme un autre calcul.</translation>
    </message>
    <message>
        <source>Double-click the left / right mouse button<byte value="xd"/>
on the blank area，<byte value="xd"/>
you can deselect all the squares.</source>
        <translation>Fais un double-clic (gauche ou droit)<byte value="xd"/>
sur un espace vide<byte value="xd"/>
pour effacer tous tes choix.</translation>
    </message>
    <message>
        <source><byte value="xd"/>
The Statistics of the remaining digital squares.</source>
        <translation><byte value="xd"/>
Le nombre de cases chiffres qui restent.</translation>
    </message>
    <message>
        <source><byte value="xd"/>
The Statistics of the remaining symbol squares.</source>
        <translation><byte value="xd"/>
Le nombre de cases signes qui restent.</translation>
    </message>
    <message>
        <source><byte value="xd"/>
The equation.</source>
        <translation><byte value="xd"/>
L’égalité.</translation>
    </message>
    <message>
        <source><byte value="xd"/>
Left-click expresstion</source>
        <translation><byte value="xd"/>
Calcul du clic gauche</translation>
    </message>
    <message>
        <source><byte value="xd"/>
Right-click expresstion</source>
        <translation><byte value="xd"/>
Calcul du clic droit</translation>
    </message>
    <message>
        <source>Eliminating Rules:<byte value="xd"/>
To make the two expressions have the same results.<byte value="xd"/>
Don&apos;t make the two expressions completely the same.<byte value="xd"/>
Their results cannot be 0.</source>
        <translation>Règles pour éliminer&#xa0;:<byte value="xd"/>
Les deux calculs doivent avoir le même résultat.<byte value="xd"/>
Mais ils ne doivent pas être tout à fait pareils.<byte value="xd"/>
Leur résultat ne peut pas être 0.</translation>
    </message>
    <message>
        <source>TIME:</source>
        <translation>TEMPS&#xa0;:</translation>
    </message>
    <message>
        <source>CLICK:</source>
        <translation>CLICS&#xa0;:</translation>
    </message>
    <message>
        <source>SCORE:</source>
        <translation>SCORE&#xa0;:</translation>
    </message>
    <message>
        <source>CLEAR:</source>
        <translation>ENLEVÉS&#xa0;:</translation>
    </message>
    <message>
        <source>TOTAL</source>
        <translation>TOTAL</translation>
    </message>
    <message>
        <source>Keys: arrows choose a square, Space = left-click,<byte value="xd"/>
Shift+Space = right-click.</source>
        <translation>Touches&#xa0;: les flèches choisissent une case, Espace = clic gauche,<byte value="xd"/>
Maj+Espace = clic droit.</translation>
    </message>
</context>
<context>
    <name>Mission</name>
    <message>
        <source>CONGRATULATIONS</source>
        <translation>BRAVO&#xa0;!</translation>
    </message>
    <message>
        <source>MISSION %1 
COMPLETE</source>
        <translation>MISSION %1 
RÉUSSIE</translation>
    </message>
    <message>
        <source>GAME OVER</source>
        <translation>PERDU</translation>
    </message>
    <message>
        <source><byte value="xd"/>
Left-click on squares to form<byte value="xd"/>
 a multiplication equation.</source>
        <translation><byte value="xd"/>
Fais un clic gauche sur les cases<byte value="xd"/>
 pour écrire une multiplication.</translation>
    </message>
    <message>
        <source><byte value="xd"/>
<byte value="xd"/>
You can select 8 squares at most!</source>
        <translation><byte value="xd"/>
<byte value="xd"/>
Tu peux choisir 8 cases au maximum&#xa0;!</translation>
    </message>
    <message>
        <source><byte value="xd"/>
Bingo!<byte value="xd"/>
Click &quot;SUBMIT&quot; button,<byte value="xd"/>
or right-click on squares.</source>
        <translation><byte value="xd"/>
Trouvé&#xa0;!<byte value="xd"/>
Clique sur le bouton «&#xa0;VALIDER&#xa0;»,<byte value="xd"/>
ou fais un clic droit sur les cases.</translation>
    </message>
    <message>
        <source><byte value="xd"/>
<byte value="xd"/>
The Selected squares are not adjacent<byte value="xd"/>
each other.</source>
        <translation><byte value="xd"/>
<byte value="xd"/>
Les cases choisies ne sont pas<byte value="xd"/>
côte à côte.</translation>
    </message>
    <message>
        <source><byte value="xd"/>
Left-click on the squares to form a<byte value="xd"/>
multiplication equation.</source>
        <translation><byte value="xd"/>
Fais un clic gauche sur les cases pour<byte value="xd"/>
écrire une multiplication.</translation>
    </message>
    <message>
        <source><byte value="xd"/>
Can not form an equation!<byte value="xd"/>
Continue to select or right-click to <byte value="xd"/>
 deselect.</source>
        <translation><byte value="xd"/>
Ça ne forme pas une multiplication&#xa0;!<byte value="xd"/>
Choisis encore, ou fais un clic droit<byte value="xd"/>
 pour annuler.</translation>
    </message>
    <message>
        <source><byte value="xd"/>
Eliminating failure! <byte value="xd"/>
Health Point will be decreased. <byte value="xd"/>
When HP below 0, game over.</source>
        <translation><byte value="xd"/>
Oups, ça ne marche pas&#xa0;!<byte value="xd"/>
Tu perds des points de vie.<byte value="xd"/>
Si ta vie tombe sous 0, c’est perdu.</translation>
    </message>
    <message>
        <source><byte value="xd"/>
The more green numbers you<byte value="xd"/>
eliminate, the better your Health Point.</source>
        <translation><byte value="xd"/>
Plus tu effaces de nombres verts,<byte value="xd"/>
plus tu gagnes de points de vie.</translation>
    </message>
    <message>
        <source><byte value="xd"/>
Come on!<byte value="xd"/>
Try again!</source>
        <translation><byte value="xd"/>
Allez&#xa0;!<byte value="xd"/>
Essaie encore&#xa0;!</translation>
    </message>
    <message>
        <source><byte value="xd"/>
You can&apos;t use &quot;HINT&quot; button, <byte value="xd"/>
because Health Point doesn&apos;t <byte value="xd"/>
exceed 100.</source>
        <translation><byte value="xd"/>
Tu ne peux pas utiliser «&#xa0;INDICE&#xa0;»&#xa0;:<byte value="xd"/>
il te faut plus de 100 points<byte value="xd"/>
de vie.</translation>
    </message>
    <message>
        <source><byte value="xd"/>
Using hint function once, <byte value="xd"/>
Health Point will reduce 100.</source>
        <translation><byte value="xd"/>
Chaque fois que tu prends un indice,<byte value="xd"/>
tu perds 100 points de vie.</translation>
    </message>
</context>
<context>
    <name>Practice</name>
    <message>
        <source>Time:</source>
        <translation>Temps&#xa0;:</translation>
    </message>
    <message>
        <source>Right:</source>
        <translation>Juste&#xa0;:</translation>
    </message>
    <message>
        <source>Wrong:</source>
        <translation>Faux&#xa0;:</translation>
    </message>
</context>
<context>
    <name>Print</name>
    <message>
        <source>24 Points: make 24 with all four cards</source>
        <translation>Jeu du 24&#xa0;: fais 24 avec les quatre cartes</translation>
    </message>
    <message>
        <source>Column arithmetic</source>
        <translation>Calcul posé</translation>
    </message>
    <message>
        <source>Fill in the blanks</source>
        <translation>Complète les trous</translation>
    </message>
    <message>
        <source>Print worksheets</source>
        <translation>Imprimer des fiches</translation>
    </message>
    <message>
        <source>The worksheets could not be printed.</source>
        <translation>Les fiches n’ont pas pu être imprimées.</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Prénom&#xa0;:</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Date&#xa0;:</translation>
    </message>
    <message>
        <source>Page %1</source>
        <translation>Page %1</translation>
    </message>
    <message>
        <source>%1: answer key</source>
        <translation>%1&#xa0;: corrigé</translation>
    </message>
</context>
<context>
    <name>Profiles</name>
    <message>
        <source>Guest</source>
        <translation>Invité</translation>
    </message>
    <message>
        <source>Please type a name.</source>
        <translation>Écris un prénom, s’il te plaît.</translation>
    </message>
    <message>
        <source>A name can have at most 20 characters.</source>
        <translation>Un prénom peut avoir 20 caractères au plus.</translation>
    </message>
    <message>
        <source>A name cannot contain tabs or line breaks.</source>
        <translation>Un prénom ne peut pas contenir de tabulation ni de retour à la ligne.</translation>
    </message>
    <message>
        <source>There is already a profile called “%1”. Please choose another name.</source>
        <translation>Il y a déjà un profil appelé «&#xa0;%1&#xa0;». Choisis un autre prénom, s’il te plaît.</translation>
    </message>
    <message>
        <source>There can be at most 12 profiles. Please remove one first.</source>
        <translation>Il peut y avoir 12 profils au plus. Supprime d’abord un profil, s’il te plaît.</translation>
    </message>
    <message>
        <source>The Guest profile cannot be renamed or removed.</source>
        <translation>Le profil Invité ne peut être ni renommé ni supprimé.</translation>
    </message>
    <message>
        <source>This profile no longer exists.</source>
        <translation>Ce profil n’existe plus.</translation>
    </message>
    <message>
        <source>The profiles cannot be changed now because the progress history cannot be opened. Please try again later.</source>
        <translation>Les profils ne peuvent pas être modifiés pour l’instant, car l’historique des progrès ne s’ouvre pas. Réessaie plus tard, s’il te plaît.</translation>
    </message>
    <message>
        <source>The progress history could not be read, so it was put aside as “%1” and a new history was started.</source>
        <translation>L’historique des progrès n’a pas pu être lu&#xa0;: il a été mis de côté sous le nom «&#xa0;%1&#xa0;» et un nouvel historique a commencé.</translation>
    </message>
    <message>
        <source>Some of %1&apos;s answers have not reached the school&apos;s server yet, so this laptop keeps them for now. Please try again when it is online.</source>
        <translation>Certaines réponses de %1 ne sont pas encore arrivées sur le serveur de l’école, alors cet ordinateur les garde pour l’instant. Réessaie quand il sera en ligne.</translation>
    </message>
    <message>
        <source>The names of a class&apos;s children are set by the school.</source>
        <translation>Les noms des enfants d’une classe sont donnés par l’école.</translation>
    </message>
</context>
<context>
    <name>Progress</name>
    <message>
        <source>Column Drill</source>
        <translation>Calcul posé</translation>
    </message>
    <message>
        <source>Expressions</source>
        <translation>Expressions</translation>
    </message>
    <message>
        <source>Times Mission</source>
        <translation>Mission tables</translation>
    </message>
    <message>
        <source>Elimination</source>
        <translation>Élimination</translation>
    </message>
    <message>
        <source>24 Points</source>
        <translation>Jeu du 24</translation>
    </message>
    <message>
        <source>%1 — not played yet</source>
        <translation>%1 — pas encore joué</translation>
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
        <translation>Les progrès de %1</translation>
    </message>
    <message>
        <source>Quizorb report of %1</source>
        <translation>Bilan Quizorb de %1</translation>
    </message>
    <message>
        <source>Totals</source>
        <translation>Au total</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Jeu</translation>
    </message>
    <message>
        <source>Played</source>
        <translation>Parties</translation>
    </message>
    <message>
        <source>Answers</source>
        <translation>Réponses</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Justes</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Temps</translation>
    </message>
    <message>
        <source>Times tables: right / asked</source>
        <translation>Tables de multiplication&#xa0;: justes / posées</translation>
    </message>
    <message>
        <source>Recent mistakes</source>
        <translation>Dernières erreurs</translation>
    </message>
    <message>
        <source>None — well done!</source>
        <translation>Aucune — bravo&#xa0;!</translation>
    </message>
    <message>
        <source>answer shown</source>
        <translation>réponse montrée</translation>
    </message>
    <message>
        <source>answered %1</source>
        <translation>a répondu %1</translation>
    </message>
    <message>
        <source>%1   —   %2, right: %3</source>
        <translation>%1   —   %2, bonne réponse&#xa0;: %3</translation>
    </message>
    <message>
        <source>Nothing played yet</source>
        <translation>Aucune partie pour l’instant</translation>
    </message>
    <message>
        <source>played</source>
        <translation>parties</translation>
    </message>
    <message>
        <source>right</source>
        <translation>justes</translation>
    </message>
    <message>
        <source>time</source>
        <translation>temps</translation>
    </message>
    <message>
        <source>Nothing played yet.</source>
        <translation>Aucune partie pour l’instant.</translation>
    </message>
    <message>
        <source>%1  →  %2   (right: %3)</source>
        <translation>%1  →  %2   (bonne réponse&#xa0;: %3)</translation>
    </message>
    <message>
        <source>d MMM yyyy</source>
        <comment>the date&apos;s format</comment>
        <translation>d MMM yyyy</translation>
    </message>
    <message>
        <source>not met yet</source>
        <translation>pas encore vu</translation>
    </message>
    <message>
        <source>mostly wrong</source>
        <translation>souvent faux</translation>
    </message>
    <message>
        <source>right but slow</source>
        <translation>juste mais lent</translation>
    </message>
    <message>
        <source>fluent</source>
        <translation>acquis</translation>
    </message>
    <message numerus="yes">
        <source>%n played since %1</source>
        <translation>
            <numerusform>%n partie depuis le %1</numerusform>
            <numerusform>%n parties depuis le %1</numerusform>
        </translation>
    </message>
</context>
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
règle-la sur 1024*768 ou plus&#xa0;!</translation>
    </message>
    <message>
        <source>Load artpack.dll fail!</source>
        <translation>Impossible de charger artpack.dll&#xa0;!</translation>
    </message>
</context>
<context>
    <name>School</name>
    <message>
        <source>school.conf must not hold a password. Put it in the file .pgpass in the home folder instead.</source>
        <translation>school.conf ne doit pas contenir de mot de passe. Mets-le plutôt dans le fichier .pgpass du dossier personnel.</translation>
    </message>
    <message>
        <source>school.conf names no connection to the school&apos;s server.</source>
        <translation>school.conf ne donne aucune connexion au serveur de l’école.</translation>
    </message>
    <message>
        <source>school.conf names no class.</source>
        <translation>school.conf ne donne aucune classe.</translation>
    </message>
    <message>
        <source>The connection in school.conf is not written as keyword=value pairs.</source>
        <translation>La connexion dans school.conf n’est pas écrite sous forme de paires clé=valeur.</translation>
    </message>
    <message>
        <source>school.conf has a line that Quizorb does not understand.</source>
        <translation>school.conf contient une ligne que Quizorb ne comprend pas.</translation>
    </message>
    <message>
        <source>school.conf cannot be read.</source>
        <translation>Impossible de lire school.conf.</translation>
    </message>
    <message>
        <source>The school&apos;s server did not accept this laptop&apos;s login, so the answers stay on this laptop for now. Please ask whoever looks after the laptops to check school.conf and .pgpass.</source>
        <translation>Le serveur de l’école n’a pas accepté la connexion de cet ordinateur, alors les réponses restent sur cet ordinateur pour l’instant. Demande à la personne qui s’occupe des ordinateurs de vérifier school.conf et .pgpass.</translation>
    </message>
    <message>
        <source>The school&apos;s server has no class “%1” for this laptop, so the answers stay on this laptop for now. Please ask whoever looks after the laptops to check school.conf.</source>
        <translation>Le serveur de l’école n’a pas de classe «&#xa0;%1&#xa0;» pour cet ordinateur, alors les réponses restent sur cet ordinateur pour l’instant. Demande à la personne qui s’occupe des ordinateurs de vérifier school.conf.</translation>
    </message>
    <message>
        <source>The school&apos;s server is newer than this Quizorb, so the answers stay on this laptop for now. Please update Quizorb.</source>
        <translation>Le serveur de l’école est plus récent que ce Quizorb, alors les réponses restent sur cet ordinateur pour l’instant. Mets Quizorb à jour, s’il te plaît.</translation>
    </message>
    <message>
        <source>school.conf names no teacher (teacher = the teacher&apos;s login role).</source>
        <translation>school.conf ne nomme aucun enseignant (teacher = le rôle de connexion de l’enseignant).</translation>
    </message>
    <message>
        <source>school.conf does not say how to recognise the school&apos;s server: add sslrootcert= with the file of the school&apos;s certificate authority to the connection.</source>
        <translation>school.conf ne dit pas comment reconnaître le serveur de l’école : ajoute à la connexion sslrootcert= avec le fichier de l’autorité de certification de l’école.</translation>
    </message>
    <message>
        <source>school.conf says sslmode=require, which lets any computer pose as the school&apos;s server: use sslmode=verify-full with sslrootcert=, or add the line tls_risk = server-unverified.</source>
        <translation>school.conf indique sslmode=require, qui permet à n’importe quel ordinateur de se faire passer pour le serveur de l’école : utilise sslmode=verify-full avec sslrootcert=, ou ajoute la ligne tls_risk = server-unverified.</translation>
    </message>
    <message>
        <source>school.conf says sslmode=verify-ca, which does not check the server&apos;s name: use sslmode=verify-full, or add the line tls_risk = host-name-unchecked.</source>
        <translation>school.conf indique sslmode=verify-ca, qui ne vérifie pas le nom du serveur : utilise sslmode=verify-full, ou ajoute la ligne tls_risk = host-name-unchecked.</translation>
    </message>
    <message>
        <source>school.conf says an sslmode that may leave out encryption: use sslmode=verify-full with sslrootcert=.</source>
        <translation>school.conf indique un sslmode qui peut se passer de chiffrement : utilise sslmode=verify-full avec sslrootcert=.</translation>
    </message>
</context>
<context>
    <name>quizorb::CardGameScreen</name>
    <message>
        <source>Do you want to restart?</source>
        <translation>Veux-tu recommencer&#xa0;?</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>Imprimer...</translation>
    </message>
</context>
<context>
    <name>quizorb::ClassDialog</name>
    <message>
        <source>My classes</source>
        <translation>Mes classes</translation>
    </message>
    <message>
        <source>Child</source>
        <translation>Enfant</translation>
    </message>
    <message>
        <source>Last played</source>
        <translation>Dernière partie</translation>
    </message>
    <message>
        <source>Answers this week</source>
        <translation>Réponses cette semaine</translation>
    </message>
    <message>
        <source>Right this week</source>
        <translation>Justes cette semaine</translation>
    </message>
    <message>
        <source>Fluent in each times fact (children)</source>
        <translation>À l’aise dans chaque multiplication (enfants)</translation>
    </message>
    <message>
        <source>Progress…</source>
        <translation>Progrès…</translation>
    </message>
    <message>
        <source>Report as PDF…</source>
        <translation>Bilan en PDF…</translation>
    </message>
    <message>
        <source>Class as CSV…</source>
        <translation>Classe en CSV…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>%1 progress report.pdf</source>
        <translation>Bilan des progrès de %1.pdf</translation>
    </message>
    <message>
        <source>Save the report as PDF</source>
        <translation>Enregistrer le bilan en PDF</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Fichiers PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Class %1 this week.csv</source>
        <translation>Classe %1 cette semaine.csv</translation>
    </message>
    <message>
        <source>Save the class as CSV</source>
        <translation>Enregistrer la classe en CSV</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Fichiers CSV (*.csv)</translation>
    </message>
    <message>
        <source>Not fetched from the school&apos;s server yet.</source>
        <translation>Pas encore récupéré du serveur de l’école.</translation>
    </message>
    <message>
        <source>Fetched from the school&apos;s server on %1.</source>
        <translation>Récupéré du serveur de l’école le %1.</translation>
    </message>
    <message>
        <source>The copy of your classes cannot be read now.</source>
        <translation>La copie de tes classes ne peut pas être lue pour l’instant.</translation>
    </message>
    <message>
        <source>not yet</source>
        <translation>pas encore</translation>
    </message>
    <message>
        <source>%1 (%2 %)</source>
        <translation>%1 (%2 %)</translation>
    </message>
    <message>
        <source>The class could not be saved as “%1”.</source>
        <translation>La classe n’a pas pu être enregistrée sous «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>Saved as “%1”.</source>
        <translation>Enregistré sous «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>The report could not be saved as “%1”.</source>
        <translation>Impossible d’enregistrer le bilan sous «&#xa0;%1&#xa0;».</translation>
    </message>
    <message numerus="yes">
        <source>%1 × %2: %3 of %n children fluent</source>
        <translation>
            <numerusform>%1 × %2&#xa0;: %3 sur %n enfant à l’aise</numerusform>
            <numerusform>%1 × %2&#xa0;: %3 sur %n enfants à l’aise</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>quizorb::DrillScreen</name>
    <message>
        <source>Can&apos;t see answer.</source>
        <translation>Tu ne peux pas encore voir la réponse.</translation>
    </message>
</context>
<context>
    <name>quizorb::DrillSettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>Réglages</translation>
    </message>
    <message>
        <source>Question Quantity:</source>
        <translation>Questions&#xa0;:</translation>
    </message>
    <message>
        <source>Random Digit:</source>
        <translation>Au hasard&#xa0;:</translation>
    </message>
    <message>
        <source>Addition Digit:</source>
        <translation>Addition&#xa0;:</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Nombres</translation>
    </message>
    <message>
        <source>Digit</source>
        <translation>Chiffres</translation>
    </message>
    <message>
        <source>Multiple Addition:</source>
        <translation>Addition de plusieurs nombres&#xa0;:</translation>
    </message>
    <message>
        <source>Subtraction Digit:</source>
        <translation>Soustraction&#xa0;:</translation>
    </message>
    <message>
        <source>Multiplication Digit:</source>
        <translation>Multiplication&#xa0;:</translation>
    </message>
    <message>
        <source>Division Digit:</source>
        <translation>Division&#xa0;:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>Imprimer...</translation>
    </message>
</context>
<context>
    <name>quizorb::EliminationScreen</name>
    <message>
        <source>Do you want to restart?</source>
        <translation>Veux-tu recommencer&#xa0;?</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Question</translation>
    </message>
</context>
<context>
    <name>quizorb::ExerciseScreen</name>
    <message>
        <source>Can&apos;t see answer!</source>
        <translation>Tu ne peux pas encore voir la réponse&#xa0;!</translation>
    </message>
</context>
<context>
    <name>quizorb::ExerciseSettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>Réglages</translation>
    </message>
    <message>
        <source>Equation Mode:</source>
        <translation>Questions à trous&#xa0;:</translation>
    </message>
    <message>
        <source>Question Quantity:</source>
        <translation>Questions&#xa0;:</translation>
    </message>
    <message>
        <source>Step:</source>
        <translation>Étapes&#xa0;:</translation>
    </message>
    <message>
        <source>Integer Digit:</source>
        <translation>Avant la virgule&#xa0;:</translation>
    </message>
    <message>
        <source>Decimal Digit:</source>
        <translation>Après la virgule&#xa0;:</translation>
    </message>
    <message>
        <source>Brackets Level:</source>
        <translation>Parenthèses&#xa0;:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>Imprimer...</translation>
    </message>
</context>
<context>
    <name>quizorb::MainWindow</name>
    <message>
        <source>Restore(&amp;R)</source>
        <translation>&amp;Restaurer</translation>
    </message>
    <message>
        <source>Minimize(&amp;N)</source>
        <translation>R&amp;éduire</translation>
    </message>
    <message>
        <source>Maximize(&amp;X)</source>
        <translation>Agran&amp;dir</translation>
    </message>
    <message>
        <source>Close(&amp;C)     Alt+F4</source>
        <translation>&amp;Fermer     Alt+F4</translation>
    </message>
    <message>
        <source>%1 is playing now.</source>
        <translation>C’est %1 qui joue maintenant.</translation>
    </message>
    <message>
        <source>Sound off (M)</source>
        <translation>Couper le son (M)</translation>
    </message>
    <message>
        <source>Sound on (M)</source>
        <translation>Remettre le son (M)</translation>
    </message>
    <message>
        <source>Sound: on</source>
        <translation>Son&#xa0;: activé</translation>
    </message>
    <message>
        <source>Sound: off</source>
        <translation>Son&#xa0;: coupé</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Réduire</translation>
    </message>
    <message>
        <source>Full screen or window</source>
        <translation>Plein écran ou fenêtre</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>quizorb::MissionScreen</name>
    <message>
        <source>Do you want to restart?</source>
        <translation>Veux-tu recommencer&#xa0;?</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Question</translation>
    </message>
</context>
<context>
    <name>quizorb::PracticeScreen</name>
    <message>
        <source>Message</source>
        <translation>Message</translation>
    </message>
</context>
<context>
    <name>quizorb::ProfileChip</name>
    <message>
        <source>Choose who is playing</source>
        <translation>Choisis qui joue</translation>
    </message>
    <message>
        <source>Who is playing?</source>
        <translation>Qui joue&#xa0;?</translation>
    </message>
    <message>
        <source>Progress history</source>
        <translation>Historique des progrès</translation>
    </message>
    <message>
        <source>offline</source>
        <translation>hors ligne</translation>
    </message>
    <message>
        <source>My classes</source>
        <translation>Mes classes</translation>
    </message>
    <message>
        <source>Teacher&apos;s view</source>
        <translation>Vue de l’enseignant</translation>
    </message>
    <message numerus="yes">
        <source>%n reviews due today</source>
        <translation>
            <numerusform>%n révision aujourd’hui</numerusform>
            <numerusform>%n révisions aujourd’hui</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, who is playing?</source>
        <comment>the chip read aloud: the child playing</comment>
        <translation>%1, qui joue&#xa0;?</translation>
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
        <translation>Qui joue&#xa0;?</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Prénom</translation>
    </message>
    <message>
        <source>A name, up to 20 letters</source>
        <translation>Un prénom, 20 lettres au plus</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>Play as this child</source>
        <translation>Jouer avec ce profil</translation>
    </message>
    <message>
        <source>Add a new child</source>
        <translation>Ajouter un enfant</translation>
    </message>
    <message>
        <source>Save name and picture</source>
        <translation>Enregistrer nom et image</translation>
    </message>
    <message>
        <source>Remove…</source>
        <translation>Supprimer…</translation>
    </message>
    <message>
        <source>Progress…</source>
        <translation>Progrès…</translation>
    </message>
    <message>
        <source>Report as PDF…</source>
        <translation>Bilan en PDF…</translation>
    </message>
    <message>
        <source>History as CSV…</source>
        <translation>Historique en CSV…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>playing</source>
        <translation>en jeu</translation>
    </message>
    <message>
        <source>%1 is playing now.</source>
        <translation>C’est %1 qui joue maintenant.</translation>
    </message>
    <message>
        <source>Welcome, %1! %1 is playing now.</source>
        <translation>Bienvenue, %1&#xa0;! C’est %1 qui joue maintenant.</translation>
    </message>
    <message>
        <source>Saved.</source>
        <translation>Enregistré.</translation>
    </message>
    <message>
        <source>Remove a profile</source>
        <translation>Supprimer un profil</translation>
    </message>
    <message>
        <source>The profile “%1” was removed.</source>
        <translation>Le profil «&#xa0;%1&#xa0;» a été supprimé.</translation>
    </message>
    <message>
        <source>The history could not be saved as “%1”.</source>
        <translation>Impossible d’enregistrer l’historique sous «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>Saved as “%1”.</source>
        <translation>Enregistré sous «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>The report could not be saved as “%1”.</source>
        <translation>Impossible d’enregistrer le bilan sous «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>%1 progress report.pdf</source>
        <translation>Bilan des progrès de %1.pdf</translation>
    </message>
    <message>
        <source>Save the report as PDF</source>
        <translation>Enregistrer le bilan en PDF</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Fichiers PDF (*.pdf)</translation>
    </message>
    <message>
        <source>%1 progress.csv</source>
        <translation>Progrès de %1.csv</translation>
    </message>
    <message>
        <source>Save history as CSV</source>
        <translation>Enregistrer l’historique en CSV</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Fichiers CSV (*.csv)</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Like the computer</source>
        <translation>Comme l’ordinateur</translation>
    </message>
    <message>
        <source>Saved. The new language shows when you close this window.</source>
        <translation>C’est enregistré. La nouvelle langue s’affiche quand tu fermes cette fenêtre.</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Son</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Relaxed clock: no clocks on screen</source>
        <translation>Sans chrono&#xa0;: pas d’horloge à l’écran</translation>
    </message>
    <message>
        <source>Class %1. The class list comes from the school&apos;s server and shows here once this laptop has been online.</source>
        <translation>Classe %1. La liste de la classe vient du serveur de l’école et s’affiche ici dès que cet ordinateur a été en ligne.</translation>
    </message>
    <message>
        <source>Class %1. Find your name in the list and choose “Play as this child”.</source>
        <translation>Classe %1. Trouve ton nom dans la liste et choisis «&#xa0;Jouer avec ce profil&#xa0;».</translation>
    </message>
    <message>
        <source>Forget %1’s progress on this laptop?

%1’s answers stay on the school’s server and come back when %1 plays here again.</source>
        <translation>Oublier les progrès de %1 sur cet ordinateur&#xa0;?

Les réponses de %1 restent sur le serveur de l’école et reviennent quand %1 rejoue ici.</translation>
    </message>
    <message>
        <source>%1’s progress was forgotten on this laptop.</source>
        <translation>Les progrès de %1 ont été oubliés sur cet ordinateur.</translation>
    </message>
    <message>
        <source>Save picture</source>
        <translation>Enregistrer l’image</translation>
    </message>
    <message>
        <source>Remove the profile “%1”?

This deletes %1’s progress history (%2 with %3) and %1’s practice settings. It cannot be undone.</source>
        <translation>Supprimer le profil «&#xa0;%1&#xa0;»&#xa0;?

Cela efface l’historique des progrès de %1 (%2, avec %3) et les réglages d’entraînement de %1. On ne pourra pas revenir en arrière.</translation>
    </message>
    <message numerus="yes">
        <source>%n games and practice runs</source>
        <translation>
            <numerusform>%n partie ou entraînement</numerusform>
            <numerusform>%n parties et entraînements</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n answers</source>
        <translation>
            <numerusform>%n réponse</numerusform>
            <numerusform>%n réponses</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>quizorb::ProgressScreen</name>
    <message>
        <source>The progress history cannot be read now.</source>
        <translation>Impossible de lire l’historique des progrès pour l’instant.</translation>
    </message>
    <message>
        <source>Practise my mistakes (%1 of %2)</source>
        <translation>Revoir mes erreurs (%1 sur %2)</translation>
    </message>
    <message>
        <source>Practise my mistakes (%1)</source>
        <translation>Revoir mes erreurs (%1)</translation>
    </message>
    <message>
        <source>Practise times facts</source>
        <translation>Revoir les tables</translation>
    </message>
</context>
<context>
    <name>quizorb::ProgressView</name>
    <message>
        <source>No mistakes yet.</source>
        <translation>Pas encore d’erreur.</translation>
    </message>
    <message>
        <source>In each square: right answers / questions asked</source>
        <translation>Dans chaque case&#xa0;: bonnes réponses / questions posées</translation>
    </message>
</context>
</TS>
