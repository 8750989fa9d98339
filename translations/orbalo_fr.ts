<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>Assertion</name>
    <message>
        <source>Assertion failed: %1, file %2, line %3</source>
        <translation>Échec de l’assertion&#xa0;: %1, fichier %2, ligne %3</translation>
    </message>
</context>
<context>
    <name>BoardAccessibility</name>
    <message>
        <source>red</source>
        <translation>rouge</translation>
    </message>
    <message>
        <source>green</source>
        <translation>verte</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>bleue</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>jaune</translation>
    </message>
    <message>
        <source>light blue</source>
        <translation>bleu clair</translation>
    </message>
    <message>
        <source>black</source>
        <translation>noire</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>violette</translation>
    </message>
    <message>
        <source>joker</source>
        <translation>joker</translation>
    </message>
    <message>
        <source>row %1, column %2</source>
        <translation>ligne %1, colonne %2</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Plateau</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>colonne %1</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>ligne %1</translation>
    </message>
    <message>
        <source>empty, %1</source>
        <translation>vide, %1</translation>
    </message>
    <message>
        <source>leaving, %1</source>
        <translation>en train de disparaître, %1</translation>
    </message>
    <message>
        <source>%1 ball, %2</source>
        <translation>boule %1, %2</translation>
    </message>
    <message>
        <source>next: %1</source>
        <translation>ensuite&#xa0;: boule %1</translation>
    </message>
    <message>
        <source>Score %1</source>
        <translation>Score %1</translation>
    </message>
    <message>
        <source>%1 balls removed, %2 points.</source>
        <translation>%1 boules retirées, %2 points.</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>boule %1 à la %2</translation>
    </message>
    <message>
        <source>%1 cannot be reached.</source>
        <translation>La case %1 est inaccessible.</translation>
    </message>
    <message>
        <source>Game over, score %1.</source>
        <translation>Partie terminée, score %1.</translation>
    </message>
    <message>
        <source>New balls: %1.</source>
        <translation>Nouvelles boules&#xa0;: %1.</translation>
    </message>
</context>
<context>
    <name>FileResult</name>
    <message>
        <source>not a regular file</source>
        <translation>ce n’est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>too large</source>
        <translation>trop volumineux</translation>
    </message>
    <message>
        <source>another game is saving it</source>
        <translation>une autre partie est en train de l’enregistrer</translation>
    </message>
    <message>
        <source>cannot keep the file&apos;s owner and permissions: %1</source>
        <translation>impossible de conserver le propriétaire et les droits du fichier : %1</translation>
    </message>
    <message>
        <source>%1; the unfinished rewrite could not be taken back: %2</source>
        <translation>%1 ; la réécriture inachevée n’a pas pu être annulée : %2</translation>
    </message>
</context>
<context>
    <name>LibraryError</name>
    <message>
        <source>Cannot open file %1</source>
        <translation>Impossible d’ouvrir le fichier %1</translation>
    </message>
    <message>
        <source>Bitmap image is not valid</source>
        <translation>L’image bitmap n’est pas valide</translation>
    </message>
    <message>
        <source>Cannot write file %1 (%2)</source>
        <translation>Impossible d’écrire le fichier %1 (%2)</translation>
    </message>
</context>
<context>
    <name>TDlg</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Game Over</source>
        <translation>Partie terminée</translation>
    </message>
    <message>
        <source>The words Game Over in metallic letters over glowing coloured balls</source>
        <translation>Les mots «&#xa0;Partie terminée&#xa0;» en lettres métalliques au-dessus de boules colorées lumineuses</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Orbalo 1.0 beta</source>
        <translation>Orbalo 1.0 bêta</translation>
    </message>
    <message>
        <source>Next Balls:</source>
        <translation>À venir&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Jeu</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Nouvelle partie</translation>
    </message>
    <message>
        <source>See &amp;Highscores</source>
        <translation>Voir les &amp;meilleurs scores</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Rules Of The Game</source>
        <translation>&amp;Règles du jeu</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>À &amp;propos</translation>
    </message>
</context>
<context>
    <name>THighscores</name>
    <message>
        <source>Highscores</source>
        <translation>Meilleurs scores</translation>
    </message>
    <message>
        <source>Highscores:</source>
        <translation>Meilleurs scores&#xa0;:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>Tabout_box</name>
    <message>
        <source>About Orbalo</source>
        <translation>À propos d’Orbalo</translation>
    </message>
    <message>
        <source>OK!</source>
        <translation>OK&#xa0;!</translation>
    </message>
    <message>
        <source>Orbalo Version 1.0 Beta</source>
        <translation>Orbalo version 1.0 bêta</translation>
    </message>
    <message>
        <source>Game idea, rules and programming: the Orbalo team.</source>
        <translation>Idée du jeu, règles et programmation&#xa0;: l’équipe Orbalo.</translation>
    </message>
    <message>
        <source>Ball pictures, digits and title artwork: the Orbalo team.</source>
        <translation>Images des boules, chiffres et illustration du titre&#xa0;: l’équipe Orbalo.</translation>
    </message>
    <message>
        <source>Thanks to everyone who played the early versions, lost a few games to an unlucky ball and told us about it.</source>
        <translation>Merci à tous ceux qui ont joué aux premières versions, perdu quelques parties à cause d’une boule mal tombée et nous l’ont raconté.</translation>
    </message>
    <message>
        <source>Written in C++ with the Qt toolkit.</source>
        <translation>Écrit en C++ avec la boîte à outils Qt.</translation>
    </message>
    <message>
        <source>Have fun lining up the balls!</source>
        <translation>Amusez-vous bien à aligner les boules&#xa0;!</translation>
    </message>
    <message>
        <source>Orbalo</source>
        <translation>Orbalo</translation>
    </message>
</context>
<context>
    <name>Thelp_box</name>
    <message>
        <source>help</source>
        <translation>Règles du jeu</translation>
    </message>
    <message>
        <source>Got it...</source>
        <translation>Compris...</translation>
    </message>
    <message>
        <source>Rules:</source>
        <translation>Règles&#xa0;:</translation>
    </message>
    <message>
        <source>Orbalo is a single player highscore-oriented boardgame for Windows 95,
Windows NT 4.0 or higher. You have to allign more than four balls of
the same color into one horizontal, vertical or diagonal row in order
to make them disappear and to get points. To move a ball, mark it with a click,
then click on the destination field. 3 new balls appear every round
that you don&apos;t manage to allign more than four balls into one row, so
the board fills up quickly. Alligning more than five balls gives you
even more points, but it is also more risky, as you might not be able
to complete the row if (by bad luck) a new ball appears in an unsuitable
place. After some time (depends on you skill how much) the board is so full that it gets
nearly impossible to make any usefull moves and the game is over.</source>
        <translation>Orbalo est un jeu de plateau en solitaire, axé sur le meilleur score, pour
Windows 95, Windows NT 4.0 ou plus récent. Vous devez aligner plus de
quatre boules de la même couleur sur une ligne horizontale, verticale ou
diagonale pour les faire disparaître et marquer des points. Pour déplacer
une boule, sélectionnez-la d’un clic, puis cliquez sur la case d’arrivée.
À chaque tour où vous n’alignez pas plus de quatre boules, 3 nouvelles
boules apparaissent&#xa0;: le plateau se remplit donc vite. Aligner plus de
cinq boules rapporte encore plus de points, mais c’est aussi plus risqué,
car vous pourriez ne pas réussir à compléter la ligne si (par malchance)
une nouvelle boule apparaît à un endroit gênant. Au bout d’un moment (plus
ou moins long selon votre habileté), le plateau est si plein qu’il devient
presque impossible de jouer un coup utile, et la partie est terminée.</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>Règles du jeu</translation>
    </message>
</context>
<context>
    <name>Tname_enter</name>
    <message>
        <source>Please enter Your name</source>
        <translation>Veuillez saisir votre nom</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cogratulations! You made it into the hall of Fame!</source>
        <translation>Bravo&#xa0;! Vous entrez dans les meilleurs scores&#xa0;!</translation>
    </message>
    <message>
        <source>Please enter Your name...</source>
        <translation>Veuillez saisir votre nom...</translation>
    </message>
</context>
</TS>
