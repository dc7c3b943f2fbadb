<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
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
    </context>
    <context>
        <name>Elimination</name>
        <message>
            <source>Message</source>
            <translation>Message</translation>
        </message>
        <message>
            <source>Congratulations! You won!</source>
            <translation>Bravo ! Tu as gagné !</translation>
        </message>
        <message>
            <source>No hint any more. It's up to you now!
<byte value="xd" />Try to add some squares to continue.</source>
            <translation>Il n’y a plus d’indice. À toi de jouer !
<byte value="xd" />Ajoute quelques cases pour continuer.</translation>
        </message>
        <message>
            <source>No hints any more. It's up to you now!
<byte value="xd" />Try to add some squares to continue.</source>
            <translation>Il n’y a plus d’indices. À toi de jouer !
<byte value="xd" />Ajoute quelques cases pour continuer.</translation>
        </message>
    </context>
    <context>
        <name>Mission</name>
        <message>
            <source>CONGRATULATIONS</source>
            <translation>BRAVO !</translation>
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
    </context>
    <context>
        <name>Practice</name>
        <message>
            <source>Time:</source>
            <translation>Temps :</translation>
        </message>
        <message>
            <source>Right:</source>
            <translation>Juste :</translation>
        </message>
        <message>
            <source>Wrong:</source>
            <translation>Faux :</translation>
        </message>
    </context>
    <context>
        <name>Print</name>
        <message>
            <source>24 Points: make 24 with all four cards</source>
            <translation>24 points : fais 24 avec les quatre cartes</translation>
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
            <translation>Prénom :</translation>
        </message>
        <message>
            <source>Date:</source>
            <translation>Date :</translation>
        </message>
        <message>
            <source>Page %1</source>
            <translation>Page %1</translation>
        </message>
        <message>
            <source>%1: answer key</source>
            <translation>%1 : corrigé</translation>
        </message>
    </context>
    <context>
        <name>Profiles</name>
        <message>
            <source>Guest</source>
            <translation>Invité</translation>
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
            <translation>Tables de multiplication : justes / posées</translation>
        </message>
        <message>
            <source>Recent mistakes</source>
            <translation>Dernières erreurs</translation>
        </message>
        <message>
            <source>None — well done!</source>
            <translation>Aucune — bravo !</translation>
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
            <translation>%1   —   %2, bonne réponse : %3</translation>
        </message>
        <message>
            <source>Nothing played yet</source>
            <translation>Aucune partie pour l’instant</translation>
        </message>
        <message>
            <source>%1 played since %2</source>
            <translation>%1 parties depuis le %2</translation>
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
            <translation>%1  →  %2   (bonne réponse : %3)</translation>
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
        <name>quizorb::CardGameScreen</name>
        <message>
            <source>Do you want to restart?</source>
            <translation>Veux-tu recommencer ?</translation>
        </message>
        <message>
            <source>Question</source>
            <translation>Question</translation>
        </message>
    </context>
    <context>
        <name>quizorb::DrillScreen</name>
        <message>
            <source>Can't see answer.</source>
            <translation>Tu ne peux pas encore voir la réponse.</translation>
        </message>
    </context>
    <context>
        <name>quizorb::EliminationScreen</name>
        <message>
            <source>Do you want to restart?</source>
            <translation>Veux-tu recommencer ?</translation>
        </message>
        <message>
            <source>Question</source>
            <translation>Question</translation>
        </message>
    </context>
    <context>
        <name>quizorb::ExerciseScreen</name>
        <message>
            <source>Can't see answer!</source>
            <translation>Tu ne peux pas encore voir la réponse !</translation>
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
    <context>
        <name>quizorb::MissionScreen</name>
        <message>
            <source>Do you want to restart?</source>
            <translation>Veux-tu recommencer ?</translation>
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
            <translation>Qui joue ?</translation>
        </message>
        <message>
            <source>Progress history</source>
            <translation>Historique des progrès</translation>
        </message>
    </context>
    <context>
        <name>quizorb::ProfileDialog</name>
        <message>
            <source>Who is playing?</source>
            <translation>Qui joue ?</translation>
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
            <translation>Bienvenue, %1 ! C’est %1 qui joue maintenant.</translation>
        </message>
        <message>
            <source>Saved.</source>
            <translation>Enregistré.</translation>
        </message>
        <message>
            <source>Remove the profile “%1”?

This deletes %1’s progress history (%2 games and practice runs with %3 answers) and %1’s practice settings. It cannot be undone.</source>
            <translation>Supprimer le profil « %1 » ?

Cela efface l’historique des progrès de %1 (%2 parties et entraînements, avec %3 réponses) et les réglages d’entraînement de %1. On ne pourra pas revenir en arrière.</translation>
        </message>
        <message>
            <source>Remove a profile</source>
            <translation>Supprimer un profil</translation>
        </message>
        <message>
            <source>The profile “%1” was removed.</source>
            <translation>Le profil « %1 » a été supprimé.</translation>
        </message>
        <message>
            <source>The history could not be saved as “%1”.</source>
            <translation>Impossible d’enregistrer l’historique sous « %1 ».</translation>
        </message>
        <message>
            <source>Saved as “%1”.</source>
            <translation>Enregistré sous « %1 ».</translation>
        </message>
        <message>
            <source>The report could not be saved as “%1”.</source>
            <translation>Impossible d’enregistrer le bilan sous « %1 ».</translation>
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
    </context>
    <context>
        <name>quizorb::ProgressScreen</name>
        <message>
            <source>The progress history cannot be read now.</source>
            <translation>Impossible de lire l’historique des progrès pour l’instant.</translation>
        </message>
    </context>
    <context>
        <name>quizorb::ProgressView</name>
        <message>
            <source>No mistakes yet.</source>
            <translation>Pas encore d’erreur.</translation>
        </message>
        <message>
            <source>not yet</source>
            <translation>pas encore</translation>
        </message>
        <message>
            <source>mostly wrong</source>
            <translation>souvent faux</translation>
        </message>
        <message>
            <source>often right</source>
            <translation>souvent juste</translation>
        </message>
        <message>
            <source>always right</source>
            <translation>toujours juste</translation>
        </message>
        <message>
            <source>In each square: right answers / questions asked</source>
            <translation>Dans chaque case : bonnes réponses / questions posées</translation>
        </message>
    </context>
</TS>
