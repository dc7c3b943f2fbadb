<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>Art</name>
    <message>
        <source>Fun with numbers!</source>
        <translation>Diversão com números!</translation>
    </message>
    <message>
        <source>Pick a game
and have fun!</source>
        <translation>Escolha um jogo
e divirta-se!</translation>
    </message>
    <message>
        <source>Elimination</source>
        <translation>Eliminação</translation>
    </message>
    <message>
        <source>Left click</source>
        <translation>Clique esquerdo</translation>
    </message>
    <message>
        <source>Right click</source>
        <translation>Clique direito</translation>
    </message>
    <message>
        <source>Times Mission</source>
        <translation>Missão Tabuada</translation>
    </message>
    <message>
        <source>Mission</source>
        <translation>Missão</translation>
    </message>
    <message>
        <source>Health</source>
        <translation>Vida</translation>
    </message>
    <message>
        <source>Greens</source>
        <translation>Verdes</translation>
    </message>
    <message>
        <source>Column
Drill</source>
        <translation>Contas
Armadas</translation>
    </message>
    <message>
        <source>Expressions</source>
        <translation>Expressões</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Resposta</translation>
    </message>
    <message>
        <source>Your answer</source>
        <translation>Sua resposta</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progresso</translation>
    </message>
    <message>
        <source>Times tables</source>
        <translation>Tabuada</translation>
    </message>
    <message>
        <source>Recent mistakes</source>
        <translation>Erros recentes</translation>
    </message>
    <message>
        <source>.</source>
        <comment>the decimal mark of the keypad&apos;s point key</comment>
        <translation>,</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Apagar</translation>
    </message>
    <message>
        <source>24 Points</source>
        <translation>Jogo do 24</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Mais</translation>
    </message>
    <message>
        <source>Again</source>
        <translation>De novo</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>Column Drill</source>
        <translation>Contas Armadas</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Terminar</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Dica</translation>
    </message>
    <message>
        <source>No Solution</source>
        <translation>Sem solução</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Reiniciar</translation>
    </message>
    <message>
        <source>SUBMIT</source>
        <translation>CONFERIR</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Show Answer</source>
        <translation>Ver resposta</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Começar</translation>
    </message>
    <message>
        <source>Web Page</source>
        <translation>Site</translation>
    </message>
    <message>
        <source>Brackets first, then find the answer!</source>
        <translation>Parênteses primeiro, depois a resposta!</translation>
    </message>
    <message>
        <source>Right: 9/10</source>
        <translation>Acertos: 9/10</translation>
    </message>
    <message>
        <source>Time: 03:15</source>
        <translation>Tempo: 03:15</translation>
    </message>
    <message>
        <source>Type your answer, then press SUBMIT</source>
        <translation>Digite a resposta e aperte CONFERIR</translation>
    </message>
    <message>
        <source>Use all four cards to make 24!</source>
        <translation>Faça 24 com as quatro cartas!</translation>
    </message>
    <message>
        <source>Make two equal sums and clear the board!</source>
        <translation>Faça duas contas iguais e limpe o tabuleiro!</translation>
    </message>
    <message>
        <source>Both make 8!</source>
        <translation>As duas dão 8!</translation>
    </message>
    <message>
        <source>More games and tips for parents</source>
        <translation>Mais jogos e dicas para os pais</translation>
    </message>
    <message>
        <source>Add, subtract, multiply and divide in columns</source>
        <translation>Some, subtraia, multiplique e divida em colunas</translation>
    </message>
    <message>
        <source>Right: 8/10</source>
        <translation>Acertos: 8/10</translation>
    </message>
    <message>
        <source>Find times-table equations on the board!</source>
        <translation>Ache contas da tabuada no tabuleiro!</translation>
    </message>
    <message>
        <source>Health 250</source>
        <translation>Vida 250</translation>
    </message>
</context>
<context>
    <name>Cards24</name>
    <message>
        <source>NO SOLUTION</source>
        <translation>SEM SOLUÇÃO</translation>
    </message>
    <message>
        <source>Click to
Deal Cards</source>
        <translation>Clique para
dar as cartas</translation>
    </message>
    <message>
        <source>
Score Rules

100 points for the right answer.
-100 points for the wrong answer.
-1 point for a move.</source>
        <translation>
Regras de pontos

100 pontos pela resposta certa.
-100 pontos pela resposta errada.
-1 ponto por movimento.</translation>
    </message>
    <message>
        <source>

Drag and drop the cards to the below
area to form an expression or
right-click to move quickly.</source>
        <translation>

Arraste as cartas para a área de
baixo e monte uma expressão. Ou
clique com o botão direito: é rápido!</translation>
    </message>
    <message>
        <source>

Show all right answers of current
 question when you submit your
 answer.</source>
        <translation>

Mostra todas as respostas certas
 desta pergunta quando você
 conferir a sua resposta.</translation>
    </message>
    <message>
        <source>

The expression must evaluate to 24.
Right-click on a card to move it to
 home.</source>
        <translation>

A expressão tem que dar 24.
Clique com o botão direito numa
 carta para ela voltar ao lugar.</translation>
    </message>
    <message>
        <source>

Drag and drop the cards to the above
 area to form an expression or
right-click to move quickly.</source>
        <translation>

Arraste as cartas para a área de
 cima e monte uma expressão. Ou
clique com o botão direito: é rápido!</translation>
    </message>
    <message>
        <source>


Click here to switch questions.</source>
        <translation>


Clique aqui para trocar de pergunta.</translation>
    </message>
    <message>
        <source>

The left side of the expression
 must evaluate to 24.</source>
        <translation>

O lado esquerdo da expressão
 tem que dar 24.</translation>
    </message>
    <message>
        <source>

Click on the deck to deal 4 cards,
generating a question.</source>
        <translation>

Clique no baralho para dar 4 cartas
e criar uma pergunta.</translation>
    </message>
    <message>
        <source>

Double-click the right mouse button
on the blank area, you can move all
the cards to home.</source>
        <translation>

Dê um clique duplo com o botão
direito no espaço vazio para levar
todas as cartas de volta ao lugar.</translation>
    </message>
    <message>
        <source>TIME:</source>
        <translation>TEMPO:</translation>
    </message>
    <message>
        <source>SCORE:</source>
        <translation>PONTOS:</translation>
    </message>
    <message>
        <source>RIGHT:</source>
        <translation>ACERTOS:</translation>
    </message>
    <message>
        <source>WRONG:</source>
        <translation>ERROS:</translation>
    </message>
    <message>
        <source>MOVE:</source>
        <translation>JOGADAS:</translation>
    </message>
    <message>
        <source>Arrow keys move, Space picks up
and puts down.</source>
        <translation>As setas movem; Espaço pega
e solta.</translation>
    </message>
    <message>
        <source>Or press Space on the deck.</source>
        <translation>Ou aperte Espaço no monte.</translation>
    </message>
    <message>
        <source>Press Tab to play with the
arrow keys and Space.</source>
        <translation>Aperte Tab para jogar com
as setas e o Espaço.</translation>
    </message>
</context>
<context>
    <name>Elimination</name>
    <message>
        <source>Message</source>
        <translation>Mensagem</translation>
    </message>
    <message>
        <source>Congratulations! You won!</source>
        <translation>Parabéns! Você ganhou!</translation>
    </message>
    <message>
        <source>No hint any more. It&apos;s up to you now!
<byte value="xd"/>Try to add some squares to continue.</source>
        <translation>Não tem mais dica. Agora é com você!
<byte value="xd"/>Acrescente alguns quadrados para continuar.</translation>
    </message>
    <message>
        <source>No hints any more. It&apos;s up to you now!
<byte value="xd"/>Try to add some squares to continue.</source>
        <translation>Acabaram as dicas. Agora é com você!
<byte value="xd"/>Acrescente alguns quadrados para continuar.</translation>
    </message>
    <message>
        <source>Left-click on squares to select / deselect<byte value="xd"/>
them to form an expression.<byte value="xd"/>
Right-click to form another expression.</source>
        <translation>Clique nos quadrados com o botão esquerdo<byte value="xd"/>
para marcar ou desmarcar e montar uma<byte value="xd"/>
expressão. Com o botão direito, monte outra.</translation>
    </message>
    <message>
        <source>Double-click the left / right mouse button<byte value="xd"/>
on the blank area，<byte value="xd"/>
you can deselect all the squares.</source>
        <translation>Dê um clique duplo com o botão esquerdo ou<byte value="xd"/>
direito no espaço vazio<byte value="xd"/>
para desmarcar todos os quadrados.</translation>
    </message>
    <message>
        <source><byte value="xd"/>
The Statistics of the remaining digital squares.</source>
        <translation><byte value="xd"/>
Quantos quadrados de números ainda sobram.</translation>
    </message>
    <message>
        <source><byte value="xd"/>
The Statistics of the remaining symbol squares.</source>
        <translation><byte value="xd"/>
Quantos quadrados de sinais ainda sobram.</translation>
    </message>
    <message>
        <source><byte value="xd"/>
The equation.</source>
        <translation><byte value="xd"/>
A igualdade.</translation>
    </message>
    <message>
        <source><byte value="xd"/>
Left-click expresstion</source>
        <translation><byte value="xd"/>
Expressão do botão esquerdo</translation>
    </message>
    <message>
        <source><byte value="xd"/>
Right-click expresstion</source>
        <translation><byte value="xd"/>
Expressão do botão direito</translation>
    </message>
    <message>
        <source>Eliminating Rules:<byte value="xd"/>
To make the two expressions have the same results.<byte value="xd"/>
Don&apos;t make the two expressions completely the same.<byte value="xd"/>
Their results cannot be 0.</source>
        <translation>Regras para eliminar:<byte value="xd"/>
As duas expressões precisam dar o mesmo resultado.<byte value="xd"/>
As expressões não podem ser exatamente iguais.<byte value="xd"/>
O resultado não pode ser 0.</translation>
    </message>
    <message>
        <source>TIME:</source>
        <translation>TEMPO:</translation>
    </message>
    <message>
        <source>CLICK:</source>
        <translation>CLIQUES:</translation>
    </message>
    <message>
        <source>SCORE:</source>
        <translation>PONTOS:</translation>
    </message>
    <message>
        <source>CLEAR:</source>
        <translation>TIRADAS:</translation>
    </message>
    <message>
        <source>TOTAL</source>
        <translation>TOTAL</translation>
    </message>
    <message>
        <source>Keys: arrows choose a square, Space = left-click,<byte value="xd"/>
Shift+Space = right-click.</source>
        <translation>Teclas: as setas escolhem um quadrado, Espaço = clique esquerdo,<byte value="xd"/>
Shift+Espaço = clique direito.</translation>
    </message>
</context>
<context>
    <name>Mission</name>
    <message>
        <source>CONGRATULATIONS</source>
        <translation>PARABÉNS!</translation>
    </message>
    <message>
        <source>MISSION %1 
COMPLETE</source>
        <translation>MISSÃO %1 
CUMPRIDA</translation>
    </message>
    <message>
        <source>GAME OVER</source>
        <translation>FIM DE JOGO</translation>
    </message>
    <message>
        <source><byte value="xd"/>
Left-click on squares to form<byte value="xd"/>
 a multiplication equation.</source>
        <translation><byte value="xd"/>
Clique com o botão esquerdo nos<byte value="xd"/>
 quadrados e monte uma conta de vezes.</translation>
    </message>
    <message>
        <source><byte value="xd"/>
<byte value="xd"/>
You can select 8 squares at most!</source>
        <translation><byte value="xd"/>
<byte value="xd"/>
Você pode marcar até 8 quadrados!</translation>
    </message>
    <message>
        <source><byte value="xd"/>
Bingo!<byte value="xd"/>
Click &quot;SUBMIT&quot; button,<byte value="xd"/>
or right-click on squares.</source>
        <translation><byte value="xd"/>
Acertou!<byte value="xd"/>
Clique no botão “CONFERIR”<byte value="xd"/>
ou use o botão direito nos quadrados.</translation>
    </message>
    <message>
        <source><byte value="xd"/>
<byte value="xd"/>
The Selected squares are not adjacent<byte value="xd"/>
each other.</source>
        <translation><byte value="xd"/>
<byte value="xd"/>
Os quadrados marcados não estão<byte value="xd"/>
lado a lado.</translation>
    </message>
    <message>
        <source><byte value="xd"/>
Left-click on the squares to form a<byte value="xd"/>
multiplication equation.</source>
        <translation><byte value="xd"/>
Clique nos quadrados com o botão<byte value="xd"/>
esquerdo e monte uma conta de vezes.</translation>
    </message>
    <message>
        <source><byte value="xd"/>
Can not form an equation!<byte value="xd"/>
Continue to select or right-click to <byte value="xd"/>
 deselect.</source>
        <translation><byte value="xd"/>
Isso não forma uma conta!<byte value="xd"/>
Continue marcando ou clique com o<byte value="xd"/>
 botão direito para desmarcar.</translation>
    </message>
    <message>
        <source><byte value="xd"/>
Eliminating failure! <byte value="xd"/>
Health Point will be decreased. <byte value="xd"/>
When HP below 0, game over.</source>
        <translation><byte value="xd"/>
Ops! Não deu para eliminar.<byte value="xd"/>
Você vai perder pontos de vida.<byte value="xd"/>
Com a vida abaixo de 0, o jogo acaba.</translation>
    </message>
    <message>
        <source><byte value="xd"/>
The more green numbers you<byte value="xd"/>
eliminate, the better your Health Point.</source>
        <translation><byte value="xd"/>
Quanto mais números verdes você<byte value="xd"/>
eliminar, mais vida você ganha.</translation>
    </message>
    <message>
        <source><byte value="xd"/>
Come on!<byte value="xd"/>
Try again!</source>
        <translation><byte value="xd"/>
Vamos lá!<byte value="xd"/>
Tente de novo!</translation>
    </message>
    <message>
        <source><byte value="xd"/>
You can&apos;t use &quot;HINT&quot; button, <byte value="xd"/>
because Health Point doesn&apos;t <byte value="xd"/>
exceed 100.</source>
        <translation><byte value="xd"/>
Você não pode usar o botão “DICA”,<byte value="xd"/>
porque precisa de mais de 100<byte value="xd"/>
pontos de vida.</translation>
    </message>
    <message>
        <source><byte value="xd"/>
Using hint function once, <byte value="xd"/>
Health Point will reduce 100.</source>
        <translation><byte value="xd"/>
Cada vez que você usa uma dica,<byte value="xd"/>
perde 100 pontos de vida.</translation>
    </message>
</context>
<context>
    <name>Practice</name>
    <message>
        <source>Time:</source>
        <translation>Tempo:</translation>
    </message>
    <message>
        <source>Right:</source>
        <translation>Acertos:</translation>
    </message>
    <message>
        <source>Wrong:</source>
        <translation>Erros:</translation>
    </message>
</context>
<context>
    <name>Print</name>
    <message>
        <source>24 Points: make 24 with all four cards</source>
        <translation>Jogo do 24: faça 24 usando as quatro cartas</translation>
    </message>
    <message>
        <source>Column arithmetic</source>
        <translation>Contas armadas</translation>
    </message>
    <message>
        <source>Fill in the blanks</source>
        <translation>Complete os espaços</translation>
    </message>
    <message>
        <source>Print worksheets</source>
        <translation>Imprimir folhas de atividades</translation>
    </message>
    <message>
        <source>The worksheets could not be printed.</source>
        <translation>Não foi possível imprimir as folhas de atividades.</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Data:</translation>
    </message>
    <message>
        <source>Page %1</source>
        <translation>Página %1</translation>
    </message>
    <message>
        <source>%1: answer key</source>
        <translation>%1: gabarito</translation>
    </message>
</context>
<context>
    <name>Profiles</name>
    <message>
        <source>Guest</source>
        <translation>Visitante</translation>
    </message>
    <message>
        <source>Please type a name.</source>
        <translation>Digite um nome, por favor.</translation>
    </message>
    <message>
        <source>A name can have at most 20 characters.</source>
        <translation>Um nome pode ter no máximo 20 caracteres.</translation>
    </message>
    <message>
        <source>A name cannot contain tabs or line breaks.</source>
        <translation>Um nome não pode ter tabulações nem quebras de linha.</translation>
    </message>
    <message>
        <source>There is already a profile called “%1”. Please choose another name.</source>
        <translation>Já existe um perfil chamado “%1”. Escolha outro nome, por favor.</translation>
    </message>
    <message>
        <source>There can be at most 12 profiles. Please remove one first.</source>
        <translation>Pode haver no máximo 12 perfis. Remova um primeiro, por favor.</translation>
    </message>
    <message>
        <source>The Guest profile cannot be renamed or removed.</source>
        <translation>O perfil Visitante não pode ser renomeado nem removido.</translation>
    </message>
    <message>
        <source>This profile no longer exists.</source>
        <translation>Este perfil não existe mais.</translation>
    </message>
    <message>
        <source>The profiles cannot be changed now because the progress history cannot be opened. Please try again later.</source>
        <translation>Os perfis não podem ser alterados agora porque o histórico de progresso não abre. Tente de novo mais tarde, por favor.</translation>
    </message>
    <message>
        <source>The progress history could not be read, so it was put aside as “%1” and a new history was started.</source>
        <translation>Não foi possível ler o histórico de progresso. Ele foi guardado à parte como “%1” e um novo histórico foi começado.</translation>
    </message>
    <message>
        <source>Some of %1&apos;s answers have not reached the school&apos;s server yet, so this laptop keeps them for now. Please try again when it is online.</source>
        <translation>Algumas respostas de %1 ainda não chegaram ao servidor da escola, então este notebook as guarda por enquanto. Tente de novo quando ele estiver on-line.</translation>
    </message>
    <message>
        <source>The names of a class&apos;s children are set by the school.</source>
        <translation>Os nomes das crianças de uma turma são definidos pela escola.</translation>
    </message>
</context>
<context>
    <name>Progress</name>
    <message>
        <source>Column Drill</source>
        <translation>Contas Armadas</translation>
    </message>
    <message>
        <source>Expressions</source>
        <translation>Expressões</translation>
    </message>
    <message>
        <source>Times Mission</source>
        <translation>Missão Tabuada</translation>
    </message>
    <message>
        <source>Elimination</source>
        <translation>Eliminação</translation>
    </message>
    <message>
        <source>24 Points</source>
        <translation>Jogo do 24</translation>
    </message>
    <message>
        <source>%1 — not played yet</source>
        <translation>%1 — nenhuma partida ainda</translation>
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
        <translation>Progresso de %1</translation>
    </message>
    <message>
        <source>Quizorb report of %1</source>
        <translation>Relatório do Quizorb de %1</translation>
    </message>
    <message>
        <source>Totals</source>
        <translation>Totais</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Jogo</translation>
    </message>
    <message>
        <source>Played</source>
        <translation>Partidas</translation>
    </message>
    <message>
        <source>Answers</source>
        <translation>Respostas</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Acertos</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>Times tables: right / asked</source>
        <translation>Tabuada: certas / perguntadas</translation>
    </message>
    <message>
        <source>Recent mistakes</source>
        <translation>Erros recentes</translation>
    </message>
    <message>
        <source>None — well done!</source>
        <translation>Nenhum — muito bem!</translation>
    </message>
    <message>
        <source>answer shown</source>
        <translation>resposta mostrada</translation>
    </message>
    <message>
        <source>answered %1</source>
        <translation>respondeu %1</translation>
    </message>
    <message>
        <source>%1   —   %2, right: %3</source>
        <translation>%1   —   %2, resposta certa: %3</translation>
    </message>
    <message>
        <source>Nothing played yet</source>
        <translation>Nenhuma partida ainda</translation>
    </message>
    <message>
        <source>played</source>
        <translation>partidas</translation>
    </message>
    <message>
        <source>right</source>
        <translation>acertos</translation>
    </message>
    <message>
        <source>time</source>
        <translation>tempo</translation>
    </message>
    <message>
        <source>Nothing played yet.</source>
        <translation>Nenhuma partida ainda.</translation>
    </message>
    <message>
        <source>%1  →  %2   (right: %3)</source>
        <translation>%1  →  %2   (resposta certa: %3)</translation>
    </message>
    <message>
        <source>d MMM yyyy</source>
        <comment>the date&apos;s format</comment>
        <translation>d &apos;de&apos; MMM &apos;de&apos; yyyy</translation>
    </message>
    <message>
        <source>not met yet</source>
        <translation>ainda não visto</translation>
    </message>
    <message>
        <source>mostly wrong</source>
        <translation>muitos erros</translation>
    </message>
    <message>
        <source>right but slow</source>
        <translation>certo, mas devagar</translation>
    </message>
    <message>
        <source>fluent</source>
        <translation>sabe bem</translation>
    </message>
    <message numerus="yes">
        <source>%n played since %1</source>
        <translation>
            <numerusform>%n partida desde %1</numerusform>
            <numerusform>%n partidas desde %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QuizorbApp</name>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Screen resolution is too low, 
please set it to 1024*768 or higher!</source>
        <translation>A resolução da tela é baixa demais, 
coloque-a em 1024*768 ou mais!</translation>
    </message>
    <message>
        <source>Load artpack.dll fail!</source>
        <translation>Não foi possível carregar o artpack.dll!</translation>
    </message>
</context>
<context>
    <name>School</name>
    <message>
        <source>school.conf must not hold a password. Put it in the file .pgpass in the home folder instead.</source>
        <translation>O school.conf não pode conter uma senha. Coloque-a no arquivo .pgpass da pasta pessoal.</translation>
    </message>
    <message>
        <source>school.conf names no connection to the school&apos;s server.</source>
        <translation>O school.conf não indica nenhuma conexão com o servidor da escola.</translation>
    </message>
    <message>
        <source>school.conf names no class.</source>
        <translation>O school.conf não indica nenhuma turma.</translation>
    </message>
    <message>
        <source>The connection in school.conf is not written as keyword=value pairs.</source>
        <translation>A conexão no school.conf não está escrita como pares chave=valor.</translation>
    </message>
    <message>
        <source>school.conf has a line that Quizorb does not understand.</source>
        <translation>O school.conf tem uma linha que o Quizorb não entende.</translation>
    </message>
    <message>
        <source>school.conf cannot be read.</source>
        <translation>Não é possível ler o school.conf.</translation>
    </message>
    <message>
        <source>The school&apos;s server did not accept this laptop&apos;s login, so the answers stay on this laptop for now. Please ask whoever looks after the laptops to check school.conf and .pgpass.</source>
        <translation>O servidor da escola não aceitou o login deste notebook, então as respostas ficam neste notebook por enquanto. Peça a quem cuida dos notebooks para verificar school.conf e .pgpass.</translation>
    </message>
    <message>
        <source>The school&apos;s server has no class “%1” for this laptop, so the answers stay on this laptop for now. Please ask whoever looks after the laptops to check school.conf.</source>
        <translation>O servidor da escola não tem a turma “%1” para este notebook, então as respostas ficam neste notebook por enquanto. Peça a quem cuida dos notebooks para verificar school.conf.</translation>
    </message>
    <message>
        <source>The school&apos;s server is newer than this Quizorb, so the answers stay on this laptop for now. Please update Quizorb.</source>
        <translation>O servidor da escola é mais novo que este Quizorb, então as respostas ficam neste notebook por enquanto. Atualize o Quizorb, por favor.</translation>
    </message>
    <message>
        <source>school.conf names no teacher (teacher = the teacher&apos;s login role).</source>
        <translation>school.conf não indica nenhum professor (teacher = o papel de login do professor).</translation>
    </message>
    <message>
        <source>school.conf does not say how to recognise the school&apos;s server: add sslrootcert= with the file of the school&apos;s certificate authority to the connection.</source>
        <translation>O school.conf não diz como reconhecer o servidor da escola: acrescente à conexão sslrootcert= com o arquivo da autoridade certificadora da escola.</translation>
    </message>
    <message>
        <source>school.conf says sslmode=require, which lets any computer pose as the school&apos;s server: use sslmode=verify-full with sslrootcert=, or add the line tls_risk = server-unverified.</source>
        <translation>O school.conf diz sslmode=require, que deixa qualquer computador se passar pelo servidor da escola: use sslmode=verify-full com sslrootcert=, ou acrescente a linha tls_risk = server-unverified.</translation>
    </message>
    <message>
        <source>school.conf says sslmode=verify-ca, which does not check the server&apos;s name: use sslmode=verify-full, or add the line tls_risk = host-name-unchecked.</source>
        <translation>O school.conf diz sslmode=verify-ca, que não confere o nome do servidor: use sslmode=verify-full, ou acrescente a linha tls_risk = host-name-unchecked.</translation>
    </message>
    <message>
        <source>school.conf says an sslmode that may leave out encryption: use sslmode=verify-full with sslrootcert=.</source>
        <translation>O school.conf indica um sslmode que pode dispensar a criptografia: use sslmode=verify-full com sslrootcert=.</translation>
    </message>
</context>
<context>
    <name>quizorb::CardGameScreen</name>
    <message>
        <source>Do you want to restart?</source>
        <translation>Quer começar de novo?</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pergunta</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>Imprimir...</translation>
    </message>
</context>
<context>
    <name>quizorb::ClassDialog</name>
    <message>
        <source>My classes</source>
        <translation>Minhas turmas</translation>
    </message>
    <message>
        <source>Child</source>
        <translation>Criança</translation>
    </message>
    <message>
        <source>Last played</source>
        <translation>Última vez</translation>
    </message>
    <message>
        <source>Answers this week</source>
        <translation>Respostas nesta semana</translation>
    </message>
    <message>
        <source>Right this week</source>
        <translation>Acertos nesta semana</translation>
    </message>
    <message>
        <source>Fluent in each times fact (children)</source>
        <translation>Seguras em cada conta de vezes (crianças)</translation>
    </message>
    <message>
        <source>Progress…</source>
        <translation>Progresso…</translation>
    </message>
    <message>
        <source>Report as PDF…</source>
        <translation>Relatório em PDF…</translation>
    </message>
    <message>
        <source>Class as CSV…</source>
        <translation>Turma como CSV…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>%1 progress report.pdf</source>
        <translation>Relatório de progresso de %1.pdf</translation>
    </message>
    <message>
        <source>Save the report as PDF</source>
        <translation>Salvar o relatório em PDF</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Arquivos PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Class %1 this week.csv</source>
        <translation>Turma %1 nesta semana.csv</translation>
    </message>
    <message>
        <source>Save the class as CSV</source>
        <translation>Salvar a turma como CSV</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Arquivos CSV (*.csv)</translation>
    </message>
    <message>
        <source>Not fetched from the school&apos;s server yet.</source>
        <translation>Ainda não buscado no servidor da escola.</translation>
    </message>
    <message>
        <source>Fetched from the school&apos;s server on %1.</source>
        <translation>Buscado no servidor da escola em %1.</translation>
    </message>
    <message>
        <source>The copy of your classes cannot be read now.</source>
        <translation>A cópia das suas turmas não pode ser lida agora.</translation>
    </message>
    <message>
        <source>not yet</source>
        <translation>ainda não</translation>
    </message>
    <message>
        <source>%1 (%2 %)</source>
        <translation>%1 (%2 %)</translation>
    </message>
    <message>
        <source>The class could not be saved as “%1”.</source>
        <translation>Não foi possível salvar a turma como “%1”.</translation>
    </message>
    <message>
        <source>Saved as “%1”.</source>
        <translation>Salvo como “%1”.</translation>
    </message>
    <message>
        <source>The report could not be saved as “%1”.</source>
        <translation>Não foi possível salvar o relatório como “%1”.</translation>
    </message>
    <message numerus="yes">
        <source>%1 × %2: %3 of %n children fluent</source>
        <translation>
            <numerusform>%1 × %2: %3 de %n criança domina</numerusform>
            <numerusform>%1 × %2: %3 de %n crianças dominam</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>quizorb::DrillScreen</name>
    <message>
        <source>Can&apos;t see answer.</source>
        <translation>Ainda não dá para ver a resposta.</translation>
    </message>
</context>
<context>
    <name>quizorb::DrillSettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Question Quantity:</source>
        <translation>Perguntas:</translation>
    </message>
    <message>
        <source>Random Digit:</source>
        <translation>Ao acaso:</translation>
    </message>
    <message>
        <source>Addition Digit:</source>
        <translation>Soma:</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Números</translation>
    </message>
    <message>
        <source>Digit</source>
        <translation>Algarismos</translation>
    </message>
    <message>
        <source>Multiple Addition:</source>
        <translation>Soma de vários:</translation>
    </message>
    <message>
        <source>Subtraction Digit:</source>
        <translation>Subtração:</translation>
    </message>
    <message>
        <source>Multiplication Digit:</source>
        <translation>Multiplicação:</translation>
    </message>
    <message>
        <source>Division Digit:</source>
        <translation>Divisão:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>Imprimir...</translation>
    </message>
</context>
<context>
    <name>quizorb::EliminationScreen</name>
    <message>
        <source>Do you want to restart?</source>
        <translation>Quer começar de novo?</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pergunta</translation>
    </message>
</context>
<context>
    <name>quizorb::ExerciseScreen</name>
    <message>
        <source>Can&apos;t see answer!</source>
        <translation>Ainda não dá para ver a resposta!</translation>
    </message>
</context>
<context>
    <name>quizorb::ExerciseSettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Equation Mode:</source>
        <translation>Com lacunas:</translation>
    </message>
    <message>
        <source>Question Quantity:</source>
        <translation>Perguntas:</translation>
    </message>
    <message>
        <source>Step:</source>
        <translation>Passos:</translation>
    </message>
    <message>
        <source>Integer Digit:</source>
        <translation>Parte inteira:</translation>
    </message>
    <message>
        <source>Decimal Digit:</source>
        <translation>Casas decimais:</translation>
    </message>
    <message>
        <source>Brackets Level:</source>
        <translation>Parênteses:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>Imprimir...</translation>
    </message>
</context>
<context>
    <name>quizorb::MainWindow</name>
    <message>
        <source>Restore(&amp;R)</source>
        <translation>&amp;Restaurar</translation>
    </message>
    <message>
        <source>Minimize(&amp;N)</source>
        <translation>Mi&amp;nimizar</translation>
    </message>
    <message>
        <source>Maximize(&amp;X)</source>
        <translation>Ma&amp;ximizar</translation>
    </message>
    <message>
        <source>Close(&amp;C)     Alt+F4</source>
        <translation>&amp;Fechar     Alt+F4</translation>
    </message>
    <message>
        <source>%1 is playing now.</source>
        <translation>%1 está jogando agora.</translation>
    </message>
    <message>
        <source>Sound off (M)</source>
        <translation>Desligar o som (M)</translation>
    </message>
    <message>
        <source>Sound on (M)</source>
        <translation>Ligar o som (M)</translation>
    </message>
    <message>
        <source>Sound: on</source>
        <translation>Som: ligado</translation>
    </message>
    <message>
        <source>Sound: off</source>
        <translation>Som: desligado</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimizar</translation>
    </message>
    <message>
        <source>Full screen or window</source>
        <translation>Tela cheia ou janela</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>quizorb::MissionScreen</name>
    <message>
        <source>Do you want to restart?</source>
        <translation>Quer começar de novo?</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pergunta</translation>
    </message>
</context>
<context>
    <name>quizorb::PracticeScreen</name>
    <message>
        <source>Message</source>
        <translation>Mensagem</translation>
    </message>
</context>
<context>
    <name>quizorb::ProfileChip</name>
    <message>
        <source>Choose who is playing</source>
        <translation>Escolha quem vai jogar</translation>
    </message>
    <message>
        <source>Who is playing?</source>
        <translation>Quem está jogando?</translation>
    </message>
    <message>
        <source>Progress history</source>
        <translation>Histórico de progresso</translation>
    </message>
    <message>
        <source>offline</source>
        <translation>off-line</translation>
    </message>
    <message>
        <source>My classes</source>
        <translation>Minhas turmas</translation>
    </message>
    <message>
        <source>Teacher&apos;s view</source>
        <translation>Visão do professor</translation>
    </message>
    <message numerus="yes">
        <source>%n reviews due today</source>
        <translation>
            <numerusform>%n revisão para hoje</numerusform>
            <numerusform>%n revisões para hoje</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, who is playing?</source>
        <comment>the chip read aloud: the child playing</comment>
        <translation>%1, quem está jogando?</translation>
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
        <translation>Quem está jogando?</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>A name, up to 20 letters</source>
        <translation>Um nome de até 20 letras</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Figura</translation>
    </message>
    <message>
        <source>Play as this child</source>
        <translation>Escolher esta criança</translation>
    </message>
    <message>
        <source>Add a new child</source>
        <translation>Adicionar criança</translation>
    </message>
    <message>
        <source>Save name and picture</source>
        <translation>Salvar nome e figura</translation>
    </message>
    <message>
        <source>Remove…</source>
        <translation>Remover…</translation>
    </message>
    <message>
        <source>Progress…</source>
        <translation>Progresso…</translation>
    </message>
    <message>
        <source>Report as PDF…</source>
        <translation>Relatório em PDF…</translation>
    </message>
    <message>
        <source>History as CSV…</source>
        <translation>Histórico em CSV…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>playing</source>
        <translation>jogando</translation>
    </message>
    <message>
        <source>%1 is playing now.</source>
        <translation>%1 está jogando agora.</translation>
    </message>
    <message>
        <source>Welcome, %1! %1 is playing now.</source>
        <translation>Boas-vindas, %1! %1 está jogando agora.</translation>
    </message>
    <message>
        <source>Saved.</source>
        <translation>Salvo.</translation>
    </message>
    <message>
        <source>Remove a profile</source>
        <translation>Remover perfil</translation>
    </message>
    <message>
        <source>The profile “%1” was removed.</source>
        <translation>O perfil “%1” foi removido.</translation>
    </message>
    <message>
        <source>The history could not be saved as “%1”.</source>
        <translation>Não foi possível salvar o histórico como “%1”.</translation>
    </message>
    <message>
        <source>Saved as “%1”.</source>
        <translation>Salvo como “%1”.</translation>
    </message>
    <message>
        <source>The report could not be saved as “%1”.</source>
        <translation>Não foi possível salvar o relatório como “%1”.</translation>
    </message>
    <message>
        <source>%1 progress report.pdf</source>
        <translation>Relatório de progresso de %1.pdf</translation>
    </message>
    <message>
        <source>Save the report as PDF</source>
        <translation>Salvar o relatório em PDF</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Arquivos PDF (*.pdf)</translation>
    </message>
    <message>
        <source>%1 progress.csv</source>
        <translation>Progresso de %1.csv</translation>
    </message>
    <message>
        <source>Save history as CSV</source>
        <translation>Salvar o histórico em CSV</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Arquivos CSV (*.csv)</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Like the computer</source>
        <translation>Igual ao computador</translation>
    </message>
    <message>
        <source>Saved. The new language shows when you close this window.</source>
        <translation>Salvo. O novo idioma aparece quando você fechar esta janela.</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Som</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Relaxed clock: no clocks on screen</source>
        <translation>Sem pressa: sem relógios na tela</translation>
    </message>
    <message>
        <source>Class %1. The class list comes from the school&apos;s server and shows here once this laptop has been online.</source>
        <translation>Turma %1. A lista da turma vem do servidor da escola e aparece aqui assim que este notebook tiver ficado on-line.</translation>
    </message>
    <message>
        <source>Class %1. Find your name in the list and choose “Play as this child”.</source>
        <translation>Turma %1. Encontre seu nome na lista e escolha “Escolher esta criança”.</translation>
    </message>
    <message>
        <source>Forget %1’s progress on this laptop?

%1’s answers stay on the school’s server and come back when %1 plays here again.</source>
        <translation>Esquecer o progresso de %1 neste notebook?

As respostas de %1 ficam no servidor da escola e voltam quando %1 jogar aqui de novo.</translation>
    </message>
    <message>
        <source>%1’s progress was forgotten on this laptop.</source>
        <translation>O progresso de %1 foi esquecido neste notebook.</translation>
    </message>
    <message>
        <source>Save picture</source>
        <translation>Salvar figura</translation>
    </message>
    <message>
        <source>Remove the profile “%1”?

This deletes %1’s progress history (%2 with %3) and %1’s practice settings. It cannot be undone.</source>
        <translation>Remover o perfil “%1”?

Isso apaga o histórico de progresso de %1 (%2 com %3) e os ajustes de treino de %1. Não dá para desfazer.</translation>
    </message>
    <message numerus="yes">
        <source>%n games and practice runs</source>
        <translation>
            <numerusform>%n jogo ou treino</numerusform>
            <numerusform>%n jogos e treinos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n answers</source>
        <translation>
            <numerusform>%n resposta</numerusform>
            <numerusform>%n respostas</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>quizorb::ProgressScreen</name>
    <message>
        <source>The progress history cannot be read now.</source>
        <translation>Não foi possível ler o histórico de progresso agora.</translation>
    </message>
    <message>
        <source>Practise my mistakes (%1 of %2)</source>
        <translation>Revisar meus erros (%1 de %2)</translation>
    </message>
    <message>
        <source>Practise my mistakes (%1)</source>
        <translation>Revisar meus erros (%1)</translation>
    </message>
    <message>
        <source>Practise times facts</source>
        <translation>Revisar a tabuada</translation>
    </message>
</context>
<context>
    <name>quizorb::ProgressView</name>
    <message>
        <source>No mistakes yet.</source>
        <translation>Nenhum erro até agora.</translation>
    </message>
    <message>
        <source>In each square: right answers / questions asked</source>
        <translation>Em cada quadrado: respostas certas / perguntas feitas</translation>
    </message>
</context>
</TS>
