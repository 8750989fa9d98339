<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>Assertion</name>
    <message>
        <source>Assertion failed: %1, file %2, line %3</source>
        <translation>Aserción fallida: %1, archivo %2, línea %3</translation>
    </message>
</context>
<context>
    <name>BoardAccessibility</name>
    <message>
        <source>red</source>
        <translation>roja</translation>
    </message>
    <message>
        <source>green</source>
        <translation>verde</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>azul</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>amarilla</translation>
    </message>
    <message>
        <source>light blue</source>
        <translation>azul claro</translation>
    </message>
    <message>
        <source>black</source>
        <translation>negra</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>morada</translation>
    </message>
    <message>
        <source>joker</source>
        <translation>comodín</translation>
    </message>
    <message>
        <source>row %1, column %2</source>
        <translation>fila %1, columna %2</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Tablero</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>columna %1</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>fila %1</translation>
    </message>
    <message>
        <source>empty, %1</source>
        <translation>vacía, %1</translation>
    </message>
    <message>
        <source>leaving, %1</source>
        <translation>desapareciendo, %1</translation>
    </message>
    <message>
        <source>%1 ball, %2</source>
        <translation>bola %1, %2</translation>
    </message>
    <message>
        <source>next: %1</source>
        <translation>siguiente: bola %1</translation>
    </message>
    <message>
        <source>Score %1</source>
        <translation>Puntuación %1</translation>
    </message>
    <message>
        <source>%1 balls removed, %2 points.</source>
        <translation>%1 bolas retiradas, %2 puntos.</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>bola %1 en %2</translation>
    </message>
    <message>
        <source>%1 cannot be reached.</source>
        <translation>No se puede llegar a la %1.</translation>
    </message>
    <message>
        <source>Game over, score %1.</source>
        <translation>Fin de la partida, puntuación %1.</translation>
    </message>
    <message>
        <source>New balls: %1.</source>
        <translation>Bolas nuevas: %1.</translation>
    </message>
</context>
<context>
    <name>FileResult</name>
    <message>
        <source>not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>too large</source>
        <translation>demasiado grande</translation>
    </message>
    <message>
        <source>another game is saving it</source>
        <translation>otra partida lo está guardando</translation>
    </message>
    <message>
        <source>cannot keep the file&apos;s owner and permissions: %1</source>
        <translation>no se pueden conservar el propietario y los permisos del archivo: %1</translation>
    </message>
    <message>
        <source>%1; the unfinished rewrite could not be taken back: %2</source>
        <translation>%1; la reescritura inacabada no se pudo deshacer: %2</translation>
    </message>
</context>
<context>
    <name>LibraryError</name>
    <message>
        <source>Cannot open file %1</source>
        <translation>No se puede abrir el archivo %1</translation>
    </message>
    <message>
        <source>Bitmap image is not valid</source>
        <translation>La imagen de mapa de bits no es válida</translation>
    </message>
    <message>
        <source>Cannot write file %1 (%2)</source>
        <translation>No se puede escribir el archivo %1 (%2)</translation>
    </message>
</context>
<context>
    <name>TDlg</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Game Over</source>
        <translation>Fin de la partida</translation>
    </message>
    <message>
        <source>The words Game Over in metallic letters over glowing coloured balls</source>
        <translation>Las palabras «Fin de la partida» en letras metálicas sobre bolas de colores brillantes</translation>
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
        <translation>Próximas:</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Juego</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Ayuda</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Nueva partida</translation>
    </message>
    <message>
        <source>See &amp;Highscores</source>
        <translation>Ver &amp;récords</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Rules Of The Game</source>
        <translation>&amp;Reglas del juego</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Acerca de</translation>
    </message>
</context>
<context>
    <name>THighscores</name>
    <message>
        <source>Highscores</source>
        <translation>Récords</translation>
    </message>
    <message>
        <source>Highscores:</source>
        <translation>Récords:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>Tabout_box</name>
    <message>
        <source>About Orbalo</source>
        <translation>Acerca de Orbalo</translation>
    </message>
    <message>
        <source>OK!</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Orbalo Version 1.0 Beta</source>
        <translation>Orbalo versión 1.0 beta</translation>
    </message>
    <message>
        <source>Game idea, rules and programming: the Orbalo team.</source>
        <translation>Idea del juego, reglas y programación: el equipo de Orbalo.</translation>
    </message>
    <message>
        <source>Ball pictures, digits and title artwork: the Orbalo team.</source>
        <translation>Imágenes de las bolas, dígitos e ilustración del título: el equipo de Orbalo.</translation>
    </message>
    <message>
        <source>Thanks to everyone who played the early versions, lost a few games to an unlucky ball and told us about it.</source>
        <translation>Gracias a todos los que jugaron a las primeras versiones, perdieron alguna partida por culpa de una bola inoportuna y nos lo contaron.</translation>
    </message>
    <message>
        <source>Written in C++ with the Qt toolkit.</source>
        <translation>Escrito en C++ con la biblioteca Qt.</translation>
    </message>
    <message>
        <source>Have fun lining up the balls!</source>
        <translation>¡Diviértete alineando las bolas!</translation>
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
        <translation>Reglas del juego</translation>
    </message>
    <message>
        <source>Got it...</source>
        <translation>Entendido...</translation>
    </message>
    <message>
        <source>Rules:</source>
        <translation>Reglas:</translation>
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
        <translation>Orbalo es un juego de tablero para un solo jugador, centrado en lograr la
máxima puntuación, para Windows 95, Windows NT 4.0 o superior. Tienes que
alinear más de cuatro bolas del mismo color en una fila horizontal,
vertical o diagonal para que desaparezcan y ganar puntos. Para mover una
bola, márcala con un clic y luego haz clic en la casilla de destino. En
cada ronda en la que no consigas alinear más de cuatro bolas en una fila
aparecen 3 bolas nuevas, así que el tablero se llena rápido. Alinear más
de cinco bolas da aún más puntos, pero también es más arriesgado, ya que
quizá no puedas completar la fila si (por mala suerte) aparece una bola
nueva en un sitio inoportuno. Al cabo de un rato (cuánto, depende de tu
habilidad) el tablero está tan lleno que resulta casi imposible hacer
algún movimiento útil y la partida termina.</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>Reglas del juego</translation>
    </message>
</context>
<context>
    <name>Tname_enter</name>
    <message>
        <source>Please enter Your name</source>
        <translation>Introduce tu nombre</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cogratulations! You made it into the hall of Fame!</source>
        <translation>¡Enhorabuena! ¡Entras en los récords!</translation>
    </message>
    <message>
        <source>Please enter Your name...</source>
        <translation>Introduce tu nombre...</translation>
    </message>
</context>
</TS>
