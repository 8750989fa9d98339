<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>Assertion</name>
    <message>
        <source>Assertion failed: %1, file %2, line %3</source>
        <translation>Zusicherung fehlgeschlagen: %1, Datei %2, Zeile %3</translation>
    </message>
</context>
<context>
    <name>BoardAccessibility</name>
    <message>
        <source>red</source>
        <translation>rote Kugel</translation>
    </message>
    <message>
        <source>green</source>
        <translation>grüne Kugel</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>blaue Kugel</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>gelbe Kugel</translation>
    </message>
    <message>
        <source>light blue</source>
        <translation>hellblaue Kugel</translation>
    </message>
    <message>
        <source>black</source>
        <translation>schwarze Kugel</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>lila Kugel</translation>
    </message>
    <message>
        <source>joker</source>
        <translation>Jokerkugel</translation>
    </message>
    <message>
        <source>row %1, column %2</source>
        <translation>Zeile %1, Spalte %2</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Spielbrett</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>Spalte %1</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>Zeile %1</translation>
    </message>
    <message>
        <source>empty, %1</source>
        <translation>leer, %1</translation>
    </message>
    <message>
        <source>leaving, %1</source>
        <translation>verschwindet, %1</translation>
    </message>
    <message>
        <source>%1 ball, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>next: %1</source>
        <translation>als Nächstes eine %1</translation>
    </message>
    <message>
        <source>Score %1</source>
        <translation>Punktestand %1</translation>
    </message>
    <message>
        <source>%1 balls removed, %2 points.</source>
        <translation>%1 Kugeln entfernt, %2 Punkte.</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%1 in %2</translation>
    </message>
    <message>
        <source>%1 cannot be reached.</source>
        <translation>%1 ist nicht erreichbar.</translation>
    </message>
    <message>
        <source>Game over, score %1.</source>
        <translation>Spiel vorbei, Punktestand %1.</translation>
    </message>
    <message>
        <source>New balls: %1.</source>
        <translation>Neue Kugeln: %1.</translation>
    </message>
</context>
<context>
    <name>FileResult</name>
    <message>
        <source>not a regular file</source>
        <translation>keine reguläre Datei</translation>
    </message>
    <message>
        <source>too large</source>
        <translation>zu groß</translation>
    </message>
    <message>
        <source>another game is saving it</source>
        <translation>ein anderes Spiel speichert sie gerade</translation>
    </message>
    <message>
        <source>cannot keep the file&apos;s owner and permissions: %1</source>
        <translation>Besitzer und Rechte der Datei können nicht beibehalten werden: %1</translation>
    </message>
    <message>
        <source>%1; the unfinished rewrite could not be taken back: %2</source>
        <translation>%1; das unvollendete Überschreiben konnte nicht zurückgenommen werden: %2</translation>
    </message>
</context>
<context>
    <name>LibraryError</name>
    <message>
        <source>Cannot open file %1</source>
        <translation>Die Datei %1 kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>Bitmap image is not valid</source>
        <translation>Das Bitmap-Bild ist ungültig</translation>
    </message>
    <message>
        <source>Cannot write file %1 (%2)</source>
        <translation>Die Datei %1 kann nicht geschrieben werden (%2)</translation>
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
        <translation>Spiel vorbei</translation>
    </message>
    <message>
        <source>The words Game Over in metallic letters over glowing coloured balls</source>
        <translation>Die Wörter „Spiel vorbei“ in metallischen Buchstaben über leuchtenden bunten Kugeln</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Orbalo 1.0 beta</source>
        <translation>Orbalo 1.0 Beta</translation>
    </message>
    <message>
        <source>Next Balls:</source>
        <translation>Es folgen:</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Spiel</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Neues Spiel</translation>
    </message>
    <message>
        <source>See &amp;Highscores</source>
        <translation>B&amp;estenliste anzeigen</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Rules Of The Game</source>
        <translation>&amp;Spielregeln</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Ü&amp;ber</translation>
    </message>
</context>
<context>
    <name>THighscores</name>
    <message>
        <source>Highscores</source>
        <translation>Bestenliste</translation>
    </message>
    <message>
        <source>Highscores:</source>
        <translation>Bestenliste:</translation>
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
        <translation>Über Orbalo</translation>
    </message>
    <message>
        <source>OK!</source>
        <translation>OK!</translation>
    </message>
    <message>
        <source>Orbalo Version 1.0 Beta</source>
        <translation>Orbalo Version 1.0 Beta</translation>
    </message>
    <message>
        <source>Game idea, rules and programming: the Orbalo team.</source>
        <translation>Spielidee, Regeln und Programmierung: das Orbalo-Team.</translation>
    </message>
    <message>
        <source>Ball pictures, digits and title artwork: the Orbalo team.</source>
        <translation>Kugelbilder, Ziffern und Titelbild: das Orbalo-Team.</translation>
    </message>
    <message>
        <source>Thanks to everyone who played the early versions, lost a few games to an unlucky ball and told us about it.</source>
        <translation>Danke an alle, die die frühen Versionen gespielt, ein paar Partien an eine unglückliche Kugel verloren und uns davon erzählt haben.</translation>
    </message>
    <message>
        <source>Written in C++ with the Qt toolkit.</source>
        <translation>Geschrieben in C++ mit dem Qt-Toolkit.</translation>
    </message>
    <message>
        <source>Have fun lining up the balls!</source>
        <translation>Viel Spaß beim Aufreihen der Kugeln!</translation>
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
        <translation>Spielregeln</translation>
    </message>
    <message>
        <source>Got it...</source>
        <translation>Verstanden...</translation>
    </message>
    <message>
        <source>Rules:</source>
        <translation>Regeln:</translation>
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
        <translation>Orbalo ist ein Highscore-Brettspiel für eine Person unter Windows 95,
Windows NT 4.0 oder neuer. Sie müssen mehr als vier Kugeln derselben Farbe
in eine waagrechte, senkrechte oder diagonale Reihe bringen, damit sie
verschwinden und Sie Punkte bekommen. Um eine Kugel zu bewegen, markieren
Sie sie mit einem Klick und klicken dann auf das Zielfeld. In jeder Runde,
in der Sie keine Reihe aus mehr als vier Kugeln bilden, erscheinen 3 neue
Kugeln, sodass sich das Brett schnell füllt. Mehr als fünf Kugeln in einer
Reihe bringen noch mehr Punkte, sind aber auch riskanter, denn vielleicht
können Sie die Reihe nicht vollenden, wenn (durch Pech) eine neue Kugel an
einer ungünstigen Stelle auftaucht. Nach einiger Zeit (wie lange, hängt
von Ihrem Geschick ab) ist das Brett so voll, dass kaum noch sinnvolle
Züge möglich sind, und das Spiel ist vorbei.</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>Spielregeln</translation>
    </message>
</context>
<context>
    <name>Tname_enter</name>
    <message>
        <source>Please enter Your name</source>
        <translation>Bitte geben Sie Ihren Namen ein</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cogratulations! You made it into the hall of Fame!</source>
        <translation>Glückwunsch! Sie sind in der Bestenliste!</translation>
    </message>
    <message>
        <source>Please enter Your name...</source>
        <translation>Bitte geben Sie Ihren Namen ein...</translation>
    </message>
</context>
</TS>
