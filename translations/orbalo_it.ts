<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>Assertion</name>
    <message>
        <source>Assertion failed: %1, file %2, line %3</source>
        <translation>Asserzione non riuscita: %1, file %2, riga %3</translation>
    </message>
</context>
<context>
    <name>BoardAccessibility</name>
    <message>
        <source>red</source>
        <translation>rossa</translation>
    </message>
    <message>
        <source>green</source>
        <translation>verde</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>blu</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>gialla</translation>
    </message>
    <message>
        <source>light blue</source>
        <translation>azzurra</translation>
    </message>
    <message>
        <source>black</source>
        <translation>nera</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>viola</translation>
    </message>
    <message>
        <source>joker</source>
        <translation>jolly</translation>
    </message>
    <message>
        <source>row %1, column %2</source>
        <translation>riga %1, colonna %2</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Tabellone</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>colonna %1</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>riga %1</translation>
    </message>
    <message>
        <source>empty, %1</source>
        <translation>vuota, %1</translation>
    </message>
    <message>
        <source>leaving, %1</source>
        <translation>in uscita, %1</translation>
    </message>
    <message>
        <source>%1 ball, %2</source>
        <translation>pallina %1, %2</translation>
    </message>
    <message>
        <source>next: %1</source>
        <translation>prossima: pallina %1</translation>
    </message>
    <message>
        <source>Score %1</source>
        <translation>Punteggio %1</translation>
    </message>
    <message>
        <source>%1 balls removed, %2 points.</source>
        <translation>%1 palline eliminate, %2 punti.</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>pallina %1 alla %2</translation>
    </message>
    <message>
        <source>%1 cannot be reached.</source>
        <translation>%1 non è raggiungibile.</translation>
    </message>
    <message>
        <source>Game over, score %1.</source>
        <translation>Partita terminata, punteggio %1.</translation>
    </message>
    <message>
        <source>New balls: %1.</source>
        <translation>Nuove palline: %1.</translation>
    </message>
</context>
<context>
    <name>FileResult</name>
    <message>
        <source>not a regular file</source>
        <translation>non è un file normale</translation>
    </message>
    <message>
        <source>too large</source>
        <translation>troppo grande</translation>
    </message>
    <message>
        <source>another game is saving it</source>
        <translation>un&apos;altra partita lo sta salvando</translation>
    </message>
    <message>
        <source>cannot keep the file&apos;s owner and permissions: %1</source>
        <translation>impossibile mantenere proprietario e permessi del file: %1</translation>
    </message>
    <message>
        <source>%1; the unfinished rewrite could not be taken back: %2</source>
        <translation>%1; la riscrittura incompiuta non è stata annullata: %2</translation>
    </message>
</context>
<context>
    <name>LibraryError</name>
    <message>
        <source>Cannot open file %1</source>
        <translation>Impossibile aprire il file %1</translation>
    </message>
    <message>
        <source>Bitmap image is not valid</source>
        <translation>L’immagine bitmap non è valida</translation>
    </message>
    <message>
        <source>Cannot write file %1 (%2)</source>
        <translation>Impossibile scrivere il file %1 (%2)</translation>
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
        <translation>Partita terminata</translation>
    </message>
    <message>
        <source>The words Game Over in metallic letters over glowing coloured balls</source>
        <translation>Le parole «Partita terminata» in lettere metalliche sopra palline colorate luminose</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Orbalo 1.0 beta</source>
        <translation>Orbalo 1.0 beta</translation>
    </message>
    <message>
        <source>Next Balls:</source>
        <translation>In arrivo:</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Gioco</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Nuova partita</translation>
    </message>
    <message>
        <source>See &amp;Highscores</source>
        <translation>Mostra la &amp;classifica</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>&amp;Rules Of The Game</source>
        <translation>&amp;Regole del gioco</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Informazioni</translation>
    </message>
</context>
<context>
    <name>THighscores</name>
    <message>
        <source>Highscores</source>
        <translation>Classifica</translation>
    </message>
    <message>
        <source>Highscores:</source>
        <translation>Classifica:</translation>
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
        <translation>Informazioni su Orbalo</translation>
    </message>
    <message>
        <source>OK!</source>
        <translation>OK!</translation>
    </message>
    <message>
        <source>Orbalo Version 1.0 Beta</source>
        <translation>Orbalo versione 1.0 beta</translation>
    </message>
    <message>
        <source>Game idea, rules and programming: the Orbalo team.</source>
        <translation>Idea del gioco, regole e programmazione: il team di Orbalo.</translation>
    </message>
    <message>
        <source>Ball pictures, digits and title artwork: the Orbalo team.</source>
        <translation>Immagini delle palline, cifre e illustrazione del titolo: il team di Orbalo.</translation>
    </message>
    <message>
        <source>Thanks to everyone who played the early versions, lost a few games to an unlucky ball and told us about it.</source>
        <translation>Grazie a tutti quelli che hanno giocato alle prime versioni, hanno perso qualche partita per colpa di una pallina sfortunata e ce l’hanno raccontato.</translation>
    </message>
    <message>
        <source>Written in C++ with the Qt toolkit.</source>
        <translation>Scritto in C++ con il toolkit Qt.</translation>
    </message>
    <message>
        <source>Have fun lining up the balls!</source>
        <translation>Buon divertimento ad allineare le palline!</translation>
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
        <translation>Regole del gioco</translation>
    </message>
    <message>
        <source>Got it...</source>
        <translation>Ho capito...</translation>
    </message>
    <message>
        <source>Rules:</source>
        <translation>Regole:</translation>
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
        <translation>Orbalo è un gioco da tavolo per un solo giocatore, tutto incentrato sul
punteggio, per Windows 95, Windows NT 4.0 o successivi. Devi allineare più
di quattro palline dello stesso colore in una riga orizzontale, verticale
o diagonale per farle sparire e guadagnare punti. Per spostare una
pallina, selezionala con un clic, poi fai clic sulla casella di
destinazione. A ogni turno in cui non riesci ad allineare più di quattro
palline ne compaiono 3 nuove, quindi il tabellone si riempie in fretta.
Allineare più di cinque palline dà ancora più punti, ma è anche più
rischioso, perché potresti non riuscire a completare la riga se (per
sfortuna) una nuova pallina compare in un punto scomodo. Dopo un po’
(quanto, dipende dalla tua abilità) il tabellone è così pieno che diventa
quasi impossibile fare mosse utili, e la partita è terminata.</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>Regole del gioco</translation>
    </message>
</context>
<context>
    <name>Tname_enter</name>
    <message>
        <source>Please enter Your name</source>
        <translation>Inserisci il tuo nome</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cogratulations! You made it into the hall of Fame!</source>
        <translation>Complimenti! Ce l’hai fatta: sei in classifica!</translation>
    </message>
    <message>
        <source>Please enter Your name...</source>
        <translation>Inserisci il tuo nome...</translation>
    </message>
</context>
</TS>
