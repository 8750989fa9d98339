<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>Assertion</name>
    <message>
        <source>Assertion failed: %1, file %2, line %3</source>
        <translation>Falha na asserção: %1, arquivo %2, linha %3</translation>
    </message>
</context>
<context>
    <name>BoardAccessibility</name>
    <message>
        <source>red</source>
        <translation>vermelha</translation>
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
        <translation>amarela</translation>
    </message>
    <message>
        <source>light blue</source>
        <translation>azul-clara</translation>
    </message>
    <message>
        <source>black</source>
        <translation>preta</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>roxa</translation>
    </message>
    <message>
        <source>joker</source>
        <translation>curinga</translation>
    </message>
    <message>
        <source>row %1, column %2</source>
        <translation>linha %1, coluna %2</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Tabuleiro</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>coluna %1</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>linha %1</translation>
    </message>
    <message>
        <source>empty, %1</source>
        <translation>vazia, %1</translation>
    </message>
    <message>
        <source>leaving, %1</source>
        <translation>sumindo, %1</translation>
    </message>
    <message>
        <source>%1 ball, %2</source>
        <translation>bola %1, %2</translation>
    </message>
    <message>
        <source>next: %1</source>
        <translation>próxima: bola %1</translation>
    </message>
    <message>
        <source>Score %1</source>
        <translation>Pontuação %1</translation>
    </message>
    <message>
        <source>%1 balls removed, %2 points.</source>
        <translation>%1 bolas removidas, %2 pontos.</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>bola %1 na %2</translation>
    </message>
    <message>
        <source>%1 cannot be reached.</source>
        <translation>Não é possível chegar à %1.</translation>
    </message>
    <message>
        <source>Game over, score %1.</source>
        <translation>Fim de jogo, pontuação %1.</translation>
    </message>
    <message>
        <source>New balls: %1.</source>
        <translation>Bolas novas: %1.</translation>
    </message>
</context>
<context>
    <name>FileResult</name>
    <message>
        <source>not a regular file</source>
        <translation>não é um arquivo comum</translation>
    </message>
    <message>
        <source>too large</source>
        <translation>grande demais</translation>
    </message>
    <message>
        <source>another game is saving it</source>
        <translation>outro jogo está salvando o arquivo</translation>
    </message>
    <message>
        <source>cannot keep the file&apos;s owner and permissions: %1</source>
        <translation>não é possível manter o dono e as permissões do arquivo: %1</translation>
    </message>
    <message>
        <source>%1; the unfinished rewrite could not be taken back: %2</source>
        <translation>%1; a regravação inacabada não pôde ser desfeita: %2</translation>
    </message>
</context>
<context>
    <name>LibraryError</name>
    <message>
        <source>Cannot open file %1</source>
        <translation>Não foi possível abrir o arquivo %1</translation>
    </message>
    <message>
        <source>Bitmap image is not valid</source>
        <translation>A imagem bitmap não é válida</translation>
    </message>
    <message>
        <source>Cannot write file %1 (%2)</source>
        <translation>Não foi possível gravar o arquivo %1 (%2)</translation>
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
        <translation>Fim de jogo</translation>
    </message>
    <message>
        <source>The words Game Over in metallic letters over glowing coloured balls</source>
        <translation>As palavras “Fim de jogo” em letras metálicas sobre bolas coloridas brilhantes</translation>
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
        <translation>&amp;Jogo</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Ajuda</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Novo jogo</translation>
    </message>
    <message>
        <source>See &amp;Highscores</source>
        <translation>Ver &amp;recordes</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>&amp;Rules Of The Game</source>
        <translation>&amp;Regras do jogo</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Sobre</translation>
    </message>
</context>
<context>
    <name>THighscores</name>
    <message>
        <source>Highscores</source>
        <translation>Recordes</translation>
    </message>
    <message>
        <source>Highscores:</source>
        <translation>Recordes:</translation>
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
        <translation>Sobre o Orbalo</translation>
    </message>
    <message>
        <source>OK!</source>
        <translation>OK!</translation>
    </message>
    <message>
        <source>Orbalo Version 1.0 Beta</source>
        <translation>Orbalo versão 1.0 beta</translation>
    </message>
    <message>
        <source>Game idea, rules and programming: the Orbalo team.</source>
        <translation>Ideia do jogo, regras e programação: a equipe Orbalo.</translation>
    </message>
    <message>
        <source>Ball pictures, digits and title artwork: the Orbalo team.</source>
        <translation>Imagens das bolas, dígitos e arte do título: a equipe Orbalo.</translation>
    </message>
    <message>
        <source>Thanks to everyone who played the early versions, lost a few games to an unlucky ball and told us about it.</source>
        <translation>Obrigado a todos que jogaram as primeiras versões, perderam algumas partidas por causa de uma bola azarada e nos contaram.</translation>
    </message>
    <message>
        <source>Written in C++ with the Qt toolkit.</source>
        <translation>Escrito em C++ com o toolkit Qt.</translation>
    </message>
    <message>
        <source>Have fun lining up the balls!</source>
        <translation>Divirta-se alinhando as bolas!</translation>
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
        <translation>Regras do jogo</translation>
    </message>
    <message>
        <source>Got it...</source>
        <translation>Entendi...</translation>
    </message>
    <message>
        <source>Rules:</source>
        <translation>Regras:</translation>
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
        <translation>Orbalo é um jogo de tabuleiro para um jogador, focado em recordes, para
Windows 95, Windows NT 4.0 ou superior. Você precisa alinhar mais de
quatro bolas da mesma cor em uma fileira horizontal, vertical ou diagonal
para fazê-las desaparecer e ganhar pontos. Para mover uma bola, marque-a
com um clique e depois clique na casa de destino. A cada rodada em que
você não consegue alinhar mais de quatro bolas em uma fileira, aparecem 3
bolas novas, então o tabuleiro enche rápido. Alinhar mais de cinco bolas
dá ainda mais pontos, mas também é mais arriscado, pois talvez você não
consiga completar a fileira se (por azar) uma bola nova aparecer num lugar
inconveniente. Depois de algum tempo (quanto, depende da sua habilidade) o
tabuleiro fica tão cheio que é quase impossível fazer alguma jogada útil,
e o jogo acaba.</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>Regras do jogo</translation>
    </message>
</context>
<context>
    <name>Tname_enter</name>
    <message>
        <source>Please enter Your name</source>
        <translation>Digite seu nome</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cogratulations! You made it into the hall of Fame!</source>
        <translation>Parabéns! Você entrou para os recordes!</translation>
    </message>
    <message>
        <source>Please enter Your name...</source>
        <translation>Digite seu nome...</translation>
    </message>
</context>
</TS>
