<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="en">
<context>
    <name>Assertion</name>
    <message>
        <source>Assertion failed: %1, file %2, line %3</source>
        <translation>Assertie mislukt: %1, bestand %2, regel %3</translation>
    </message>
</context>
<context>
    <name>BoardAccessibility</name>
    <message>
        <source>red</source>
        <translation>rode bal</translation>
    </message>
    <message>
        <source>green</source>
        <translation>groene bal</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>blauwe bal</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>gele bal</translation>
    </message>
    <message>
        <source>light blue</source>
        <translation>lichtblauwe bal</translation>
    </message>
    <message>
        <source>black</source>
        <translation>zwarte bal</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>paarse bal</translation>
    </message>
    <message>
        <source>joker</source>
        <translation>jokerbal</translation>
    </message>
    <message>
        <source>row %1, column %2</source>
        <translation>rij %1, kolom %2</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Speelbord</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>kolom %1</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>rij %1</translation>
    </message>
    <message>
        <source>empty, %1</source>
        <translation>leeg, %1</translation>
    </message>
    <message>
        <source>leaving, %1</source>
        <translation>verdwijnt, %1</translation>
    </message>
    <message>
        <source>%1 ball, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>next: %1</source>
        <translation>hierna een %1</translation>
    </message>
    <message>
        <source>Score %1</source>
        <translation>Score %1</translation>
    </message>
    <message>
        <source>%1 balls removed, %2 points.</source>
        <translation>%1 ballen weggehaald, %2 punten.</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%1 op %2</translation>
    </message>
    <message>
        <source>%1 cannot be reached.</source>
        <translation>%1 is niet bereikbaar.</translation>
    </message>
    <message>
        <source>Game over, score %1.</source>
        <translation>Spel afgelopen, score %1.</translation>
    </message>
    <message>
        <source>New balls: %1.</source>
        <translation>Nieuwe ballen: %1.</translation>
    </message>
</context>
<context>
    <name>FileResult</name>
    <message>
        <source>not a regular file</source>
        <translation>geen gewoon bestand</translation>
    </message>
    <message>
        <source>too large</source>
        <translation>te groot</translation>
    </message>
    <message>
        <source>another game is saving it</source>
        <translation>een ander spel slaat het op</translation>
    </message>
    <message>
        <source>cannot keep the file&apos;s owner and permissions: %1</source>
        <translation>eigenaar en rechten van het bestand kunnen niet behouden blijven: %1</translation>
    </message>
    <message>
        <source>%1; the unfinished rewrite could not be taken back: %2</source>
        <translation>%1; het onvoltooide herschrijven kon niet ongedaan worden gemaakt: %2</translation>
    </message>
</context>
<context>
    <name>LibraryError</name>
    <message>
        <source>Cannot open file %1</source>
        <translation>Kan bestand %1 niet openen</translation>
    </message>
    <message>
        <source>Bitmap image is not valid</source>
        <translation>Bitmapafbeelding is ongeldig</translation>
    </message>
    <message>
        <source>Cannot write file %1 (%2)</source>
        <translation>Kan bestand %1 niet schrijven (%2)</translation>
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
        <translation>Spel afgelopen</translation>
    </message>
    <message>
        <source>The words Game Over in metallic letters over glowing coloured balls</source>
        <translation>De woorden ‘Spel afgelopen’ in metalen letters boven gloeiende gekleurde ballen</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Orbalo 1.0 beta</source>
        <translation>Orbalo 1.0 bèta</translation>
    </message>
    <message>
        <source>Next Balls:</source>
        <translation>Volgende:</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Spel</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Nieuw spel</translation>
    </message>
    <message>
        <source>See &amp;Highscores</source>
        <translation>&amp;Topscores bekijken</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Afsluiten</translation>
    </message>
    <message>
        <source>&amp;Rules Of The Game</source>
        <translation>&amp;Spelregels</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Over</translation>
    </message>
</context>
<context>
    <name>THighscores</name>
    <message>
        <source>Highscores</source>
        <translation>Topscores</translation>
    </message>
    <message>
        <source>Highscores:</source>
        <translation>Topscores:</translation>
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
        <translation>Over Orbalo</translation>
    </message>
    <message>
        <source>OK!</source>
        <translation>OK!</translation>
    </message>
    <message>
        <source>Orbalo Version 1.0 Beta</source>
        <translation>Orbalo versie 1.0 bèta</translation>
    </message>
    <message>
        <source>Game idea, rules and programming: the Orbalo team.</source>
        <translation>Spelidee, regels en programmering: het Orbalo-team.</translation>
    </message>
    <message>
        <source>Ball pictures, digits and title artwork: the Orbalo team.</source>
        <translation>Balafbeeldingen, cijfers en titelillustratie: het Orbalo-team.</translation>
    </message>
    <message>
        <source>Thanks to everyone who played the early versions, lost a few games to an unlucky ball and told us about it.</source>
        <translation>Dank aan iedereen die de eerste versies speelde, een paar potjes verloor door een ongelukkige bal en ons dat liet weten.</translation>
    </message>
    <message>
        <source>Written in C++ with the Qt toolkit.</source>
        <translation>Geschreven in C++ met de Qt-toolkit.</translation>
    </message>
    <message>
        <source>Have fun lining up the balls!</source>
        <translation>Veel plezier met het op een rij zetten van de ballen!</translation>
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
        <translation>Spelregels</translation>
    </message>
    <message>
        <source>Got it...</source>
        <translation>Begrepen...</translation>
    </message>
    <message>
        <source>Rules:</source>
        <translation>Regels:</translation>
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
        <translation>Orbalo is een bordspel voor één speler dat draait om de hoogste score,
voor Windows 95, Windows NT 4.0 of hoger. Je moet meer dan vier ballen van
dezelfde kleur op één horizontale, verticale of diagonale rij zetten om ze
te laten verdwijnen en punten te krijgen. Om een bal te verplaatsen,
markeer je hem met een klik en klik je daarna op het doelvak. Elke beurt
waarin het je niet lukt meer dan vier ballen op een rij te zetten,
verschijnen er 3 nieuwe ballen, dus het bord raakt snel vol. Meer dan vijf
ballen op een rij levert nog meer punten op, maar is ook riskanter, want
misschien kun je de rij niet afmaken als er (door pech) een nieuwe bal op
een ongelukkige plek verschijnt. Na een tijdje (hoe lang hangt af van je
vaardigheid) is het bord zo vol dat er bijna geen zinvolle zet meer
mogelijk is en is het spel afgelopen.</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>Spelregels</translation>
    </message>
</context>
<context>
    <name>Tname_enter</name>
    <message>
        <source>Please enter Your name</source>
        <translation>Voer je naam in</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cogratulations! You made it into the hall of Fame!</source>
        <translation>Gefeliciteerd! Je staat bij de topscores!</translation>
    </message>
    <message>
        <source>Please enter Your name...</source>
        <translation>Voer je naam in...</translation>
    </message>
</context>
</TS>
