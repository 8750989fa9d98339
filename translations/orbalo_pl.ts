<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="en">
<context>
    <name>Assertion</name>
    <message>
        <source>Assertion failed: %1, file %2, line %3</source>
        <translation>Niespełniona asercja: %1, plik %2, wiersz %3</translation>
    </message>
</context>
<context>
    <name>BoardAccessibility</name>
    <message>
        <source>red</source>
        <translation>czerwona kula</translation>
    </message>
    <message>
        <source>green</source>
        <translation>zielona kula</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>niebieska kula</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>żółta kula</translation>
    </message>
    <message>
        <source>light blue</source>
        <translation>jasnoniebieska kula</translation>
    </message>
    <message>
        <source>black</source>
        <translation>czarna kula</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>fioletowa kula</translation>
    </message>
    <message>
        <source>joker</source>
        <translation>kula-joker</translation>
    </message>
    <message>
        <source>row %1, column %2</source>
        <translation>wiersz %1, kolumna %2</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Plansza</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>kolumna %1</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>wiersz %1</translation>
    </message>
    <message>
        <source>empty, %1</source>
        <translation>puste pole, %1</translation>
    </message>
    <message>
        <source>leaving, %1</source>
        <translation>znika, %1</translation>
    </message>
    <message>
        <source>%1 ball, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>next: %1</source>
        <translation>następna: %1</translation>
    </message>
    <message>
        <source>Score %1</source>
        <translation>Wynik %1</translation>
    </message>
    <message>
        <source>%1 balls removed, %2 points.</source>
        <translation>Usunięte kule: %1, punkty: %2.</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 cannot be reached.</source>
        <translation>Nie można dotrzeć do pola %1.</translation>
    </message>
    <message>
        <source>Game over, score %1.</source>
        <translation>Koniec gry, wynik: %1.</translation>
    </message>
    <message>
        <source>New balls: %1.</source>
        <translation>Nowe kule: %1.</translation>
    </message>
</context>
<context>
    <name>FileResult</name>
    <message>
        <source>not a regular file</source>
        <translation>to nie jest zwykły plik</translation>
    </message>
    <message>
        <source>too large</source>
        <translation>za duży</translation>
    </message>
    <message>
        <source>another game is saving it</source>
        <translation>inna gra właśnie go zapisuje</translation>
    </message>
    <message>
        <source>cannot keep the file&apos;s owner and permissions: %1</source>
        <translation>nie można zachować właściciela i uprawnień pliku: %1</translation>
    </message>
    <message>
        <source>%1; the unfinished rewrite could not be taken back: %2</source>
        <translation>%1; nie udało się cofnąć niedokończonego zapisu: %2</translation>
    </message>
</context>
<context>
    <name>LibraryError</name>
    <message>
        <source>Cannot open file %1</source>
        <translation>Nie można otworzyć pliku %1</translation>
    </message>
    <message>
        <source>Bitmap image is not valid</source>
        <translation>Obraz bitmapy jest nieprawidłowy</translation>
    </message>
    <message>
        <source>Cannot write file %1 (%2)</source>
        <translation>Nie można zapisać pliku %1 (%2)</translation>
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
        <translation>Koniec gry</translation>
    </message>
    <message>
        <source>The words Game Over in metallic letters over glowing coloured balls</source>
        <translation>Napis „Koniec gry” metalicznymi literami nad świecącymi kolorowymi kulami</translation>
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
        <translation>Następne:</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Gra</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Pomoc</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Nowa gra</translation>
    </message>
    <message>
        <source>See &amp;Highscores</source>
        <translation>&amp;Tabela wyników</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Zakończ</translation>
    </message>
    <message>
        <source>&amp;Rules Of The Game</source>
        <translation>&amp;Zasady gry</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;O programie</translation>
    </message>
</context>
<context>
    <name>THighscores</name>
    <message>
        <source>Highscores</source>
        <translation>Tabela wyników</translation>
    </message>
    <message>
        <source>Highscores:</source>
        <translation>Tabela wyników:</translation>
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
        <translation>O programie Orbalo</translation>
    </message>
    <message>
        <source>OK!</source>
        <translation>OK!</translation>
    </message>
    <message>
        <source>Orbalo Version 1.0 Beta</source>
        <translation>Orbalo wersja 1.0 beta</translation>
    </message>
    <message>
        <source>Game idea, rules and programming: the Orbalo team.</source>
        <translation>Pomysł gry, zasady i programowanie: zespół Orbalo.</translation>
    </message>
    <message>
        <source>Ball pictures, digits and title artwork: the Orbalo team.</source>
        <translation>Obrazki kul, cyfry i grafika tytułowa: zespół Orbalo.</translation>
    </message>
    <message>
        <source>Thanks to everyone who played the early versions, lost a few games to an unlucky ball and told us about it.</source>
        <translation>Dziękujemy wszystkim, którzy grali we wczesne wersje, przegrali kilka partii przez pechową kulę i nam o tym opowiedzieli.</translation>
    </message>
    <message>
        <source>Written in C++ with the Qt toolkit.</source>
        <translation>Napisano w C++ z użyciem biblioteki Qt.</translation>
    </message>
    <message>
        <source>Have fun lining up the balls!</source>
        <translation>Miłej zabawy w układanie kul!</translation>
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
        <translation>Zasady gry</translation>
    </message>
    <message>
        <source>Got it...</source>
        <translation>Rozumiem...</translation>
    </message>
    <message>
        <source>Rules:</source>
        <translation>Zasady:</translation>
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
        <translation>Orbalo to gra planszowa dla jednego gracza, w której walczy się o rekord,
przeznaczona dla systemów Windows 95, Windows NT 4.0 lub nowszych. Trzeba
ułożyć więcej niż cztery kule tego samego koloru w jednym rzędzie
poziomym, pionowym lub ukośnym, aby zniknęły i przyniosły punkty. Aby
przesunąć kulę, zaznacz ją kliknięciem, a potem kliknij pole docelowe.
W każdej rundzie, w której nie uda ci się ułożyć w rzędzie więcej niż
czterech kul, pojawiają się 3 nowe kule, więc plansza szybko się zapełnia.
Ułożenie więcej niż pięciu kul daje jeszcze więcej punktów, ale jest też
bardziej ryzykowne, bo możesz nie dokończyć rzędu, jeśli (przez pecha)
nowa kula pojawi się w niewygodnym miejscu. Po pewnym czasie (jak długim,
zależy od twoich umiejętności) plansza jest tak pełna, że prawie nie da
się wykonać sensownego ruchu, i gra się kończy.</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>Zasady gry</translation>
    </message>
</context>
<context>
    <name>Tname_enter</name>
    <message>
        <source>Please enter Your name</source>
        <translation>Wpisz swoje imię</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cogratulations! You made it into the hall of Fame!</source>
        <translation>Gratulacje! Trafiasz do tabeli wyników!</translation>
    </message>
    <message>
        <source>Please enter Your name...</source>
        <translation>Wpisz swoje imię...</translation>
    </message>
</context>
</TS>
