<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>AccessibleScene</name>
    <message>
        <source>Play area</source>
        <translation>Área de brincar</translation>
    </message>
    <message>
        <source>The arrow keys, Page Up and Page Down choose a sticker; Enter or Space picks it up and puts it down; Esc puts it back.</source>
        <translation>As setas, Page Up e Page Down escolhem um adesivo; Enter ou Espaço pega e solta; Esc devolve ao lugar.</translation>
    </message>
</context>
<context>
    <name>Catalogue</name>
    <message>
        <source>apple</source>
        <translation>maçã</translation>
    </message>
    <message>
        <source>tomato</source>
        <translation>tomate</translation>
    </message>
    <message>
        <source>pumpkin</source>
        <translation>abóbora</translation>
    </message>
    <message>
        <source>pear</source>
        <translation>pera</translation>
    </message>
    <message>
        <source>left arm, yellow glove</source>
        <translation>braço esquerdo, luva amarela</translation>
    </message>
    <message>
        <source>right arm, yellow glove</source>
        <translation>braço direito, luva amarela</translation>
    </message>
    <message>
        <source>left arm, white glove</source>
        <translation>braço esquerdo, luva branca</translation>
    </message>
    <message>
        <source>right arm, white glove</source>
        <translation>braço direito, luva branca</translation>
    </message>
    <message>
        <source>left arm, frog hand</source>
        <translation>braço esquerdo, mão de sapo</translation>
    </message>
    <message>
        <source>right arm, frog hand</source>
        <translation>braço direito, mão de sapo</translation>
    </message>
    <message>
        <source>right arm, showing muscles</source>
        <translation>braço direito, mostrando os músculos</translation>
    </message>
    <message>
        <source>left arm, showing muscles</source>
        <translation>braço esquerdo, mostrando os músculos</translation>
    </message>
    <message>
        <source>left ear</source>
        <translation>orelha esquerda</translation>
    </message>
    <message>
        <source>right ear</source>
        <translation>orelha direita</translation>
    </message>
    <message>
        <source>right eyebrow, grey and bushy</source>
        <translation>sobrancelha direita, cinza e cheia</translation>
    </message>
    <message>
        <source>left eyebrow, grey and bushy</source>
        <translation>sobrancelha esquerda, cinza e cheia</translation>
    </message>
    <message>
        <source>right eyebrow, thin black arch</source>
        <translation>sobrancelha direita, arco preto fino</translation>
    </message>
    <message>
        <source>left eyebrow, thin black arch</source>
        <translation>sobrancelha esquerda, arco preto fino</translation>
    </message>
    <message>
        <source>right eyebrow, long black and red</source>
        <translation>sobrancelha direita, comprida, preta e vermelha</translation>
    </message>
    <message>
        <source>left eyebrow, long black and red</source>
        <translation>sobrancelha esquerda, comprida, preta e vermelha</translation>
    </message>
    <message>
        <source>right eyebrow, black and fuzzy</source>
        <translation>sobrancelha direita, preta e peluda</translation>
    </message>
    <message>
        <source>left eyebrow, black and fuzzy</source>
        <translation>sobrancelha esquerda, preta e peluda</translation>
    </message>
    <message>
        <source>left eye, pink lid and lashes</source>
        <translation>olho esquerdo, pálpebra rosa e cílios</translation>
    </message>
    <message>
        <source>right eye, pink lid and lashes</source>
        <translation>olho direito, pálpebra rosa e cílios</translation>
    </message>
    <message>
        <source>left eye, blue rim</source>
        <translation>olho esquerdo, borda azul</translation>
    </message>
    <message>
        <source>right eye, blue rim</source>
        <translation>olho direito, borda azul</translation>
    </message>
    <message>
        <source>left eye, tall oval</source>
        <translation>olho esquerdo, oval alto</translation>
    </message>
    <message>
        <source>right eye, tall oval</source>
        <translation>olho direito, oval alto</translation>
    </message>
    <message>
        <source>left eye, small oval</source>
        <translation>olho esquerdo, oval pequeno</translation>
    </message>
    <message>
        <source>right eye, small oval</source>
        <translation>olho direito, oval pequeno</translation>
    </message>
    <message>
        <source>left eye, green lid</source>
        <translation>olho esquerdo, pálpebra verde</translation>
    </message>
    <message>
        <source>right eye, green lid</source>
        <translation>olho direito, pálpebra verde</translation>
    </message>
    <message>
        <source>left eye, heavy black lid</source>
        <translation>olho esquerdo, pálpebra preta pesada</translation>
    </message>
    <message>
        <source>right eye, heavy black lid</source>
        <translation>olho direito, pálpebra preta pesada</translation>
    </message>
    <message>
        <source>left eye, slanting black lid</source>
        <translation>olho esquerdo, pálpebra preta inclinada</translation>
    </message>
    <message>
        <source>right eye, slanting black lid</source>
        <translation>olho direito, pálpebra preta inclinada</translation>
    </message>
    <message>
        <source>two eyes and a grey nose</source>
        <translation>dois olhos e um nariz cinza</translation>
    </message>
    <message>
        <source>left eye, blue lid</source>
        <translation>olho esquerdo, pálpebra azul</translation>
    </message>
    <message>
        <source>right eye, blue lid</source>
        <translation>olho direito, pálpebra azul</translation>
    </message>
    <message>
        <source>left eye, lashes and blue iris</source>
        <translation>olho esquerdo, cílios e íris azul</translation>
    </message>
    <message>
        <source>right eye, lashes and blue iris</source>
        <translation>olho direito, cílios e íris azul</translation>
    </message>
    <message>
        <source>round eye, big pupil</source>
        <translation>olho redondo, pupila grande</translation>
    </message>
    <message>
        <source>round eye, ring pupil</source>
        <translation>olho redondo, pupila de anel</translation>
    </message>
    <message>
        <source>wide smiling mouth</source>
        <translation>boca larga sorrindo</translation>
    </message>
    <message>
        <source>lopsided open mouth</source>
        <translation>boca aberta torta</translation>
    </message>
    <message>
        <source>orange nose and buck-toothed smile</source>
        <translation>nariz laranja e sorriso dentuço</translation>
    </message>
    <message>
        <source>big grin with two teeth</source>
        <translation>sorrisão com dois dentes</translation>
    </message>
    <message>
        <source>open mouth with a row of teeth</source>
        <translation>boca aberta com uma fileira de dentes</translation>
    </message>
    <message>
        <source>simple smile line</source>
        <translation>sorriso simples</translation>
    </message>
    <message>
        <source>red triangle nose</source>
        <translation>nariz vermelho de triângulo</translation>
    </message>
    <message>
        <source>big brown nose</source>
        <translation>nariz grande marrom</translation>
    </message>
    <message>
        <source>round orange nose</source>
        <translation>nariz redondo laranja</translation>
    </message>
    <message>
        <source>round red nose</source>
        <translation>nariz redondo vermelho</translation>
    </message>
    <message>
        <source>round grey nose</source>
        <translation>nariz redondo cinza</translation>
    </message>
    <message>
        <source>pig snout</source>
        <translation>focinho de porquinho</translation>
    </message>
    <message>
        <source>orange bulb nose</source>
        <translation>nariz laranja de bolinha</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Options:</source>
        <translation>Opções:</translation>
    </message>
    <message>
        <source>A toy for children: give a cartoon fruit a face with picture stickers.
F1 in the window opens its help page. The options of every Qt program, such as
-platform, are accepted too.</source>
        <translation>Um brinquedo para crianças: dê um rosto a uma fruta desenhada com adesivos.
F1 na janela abre a página de ajuda. As opções de qualquer programa Qt, como
-platform, também são aceitas.</translation>
    </message>
    <message>
        <source>Show this help and end.</source>
        <translation>Mostra esta ajuda e termina.</translation>
    </message>
    <message>
        <source>Show the version and end.</source>
        <translation>Mostra a versão e termina.</translation>
    </message>
    <message>
        <source>Open the settings for grown-ups at start, once the grown-ups&apos; question is answered.</source>
        <translation>Abre as configurações para adultos ao iniciar, depois que a pergunta para adultos for respondida.</translation>
    </message>
    <message>
        <source>%1 For this run: %2.</source>
        <translation>%1 Só desta vez: %2.</translation>
    </message>
    <message>
        <source>value</source>
        <translation>valor</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;.</source>
        <translation>argumento inesperado &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>--%1=%2: the value must be %3.</source>
        <translation>--%1=%2: o valor deve ser %3.</translation>
    </message>
    <message>
        <source>%1 and %2 cannot both be given.</source>
        <translation>%1 e %2 não podem ser dados juntos.</translation>
    </message>
    <message>
        <source>Usage: pictavo [options] [PICTURE.png]</source>
        <translation>Uso: pictavo [opções] [DESENHO.png]</translation>
    </message>
    <message>
        <source>Arguments:</source>
        <translation>Argumentos:</translation>
    </message>
    <message>
        <source>A picture saved with Ctrl+S, to start with it in the scene.</source>
        <translation>Um desenho salvo com Ctrl+S, para começar com ele.</translation>
    </message>
</context>
<context>
    <name>Folders</name>
    <message>
        <source>the folder %1 cannot be made, because %2 is a file</source>
        <translation>a pasta %1 não pode ser criada, porque %2 é um arquivo</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made (%2)</source>
        <translation>a pasta %1 não pode ser criada (%2)</translation>
    </message>
</context>
<context>
    <name>GateQuestion</name>
    <message>
        <source>three</source>
        <translation>três</translation>
    </message>
    <message>
        <source>four</source>
        <translation>quatro</translation>
    </message>
    <message>
        <source>five</source>
        <translation>cinco</translation>
    </message>
    <message>
        <source>six</source>
        <translation>seis</translation>
    </message>
    <message>
        <source>seven</source>
        <translation>sete</translation>
    </message>
    <message>
        <source>eight</source>
        <translation>oito</translation>
    </message>
    <message>
        <source>nine</source>
        <translation>nove</translation>
    </message>
    <message>
        <source>Grown-ups: what is %1 times %2?</source>
        <translation>Adultos: quanto é %1 vezes %2?</translation>
    </message>
</context>
<context>
    <name>LastPicture</name>
    <message>
        <source>%1 cannot be read (%2); the last picture is not brought back.</source>
        <translation>%1 não pode ser lido (%2); o último desenho não volta.</translation>
    </message>
    <message>
        <source>not a file</source>
        <translation>não é um arquivo</translation>
    </message>
    <message>
        <source>%1 %2; the last picture is not brought back.</source>
        <translation>%1 %2; o último desenho não volta.</translation>
    </message>
    <message>
        <source>%1; the last picture is not kept.</source>
        <translation>%1; o último desenho não é guardado.</translation>
    </message>
    <message>
        <source>%1 cannot be written (%2); the last picture is not kept.</source>
        <translation>%1 não pode ser gravado (%2); o último desenho não é guardado.</translation>
    </message>
</context>
<context>
    <name>PictureGallery</name>
    <message>
        <source>The pictures folder %1 cannot be read (%2).</source>
        <translation>A pasta de imagens %1 não pode ser lida (%2).</translation>
    </message>
</context>
<context>
    <name>Portrait</name>
    <message>
        <source>the file %1 cannot be written</source>
        <translation>o arquivo %1 não pode ser gravado</translation>
    </message>
    <message>
        <source>the printer %1 cannot be used</source>
        <translation>a impressora %1 não pode ser usada</translation>
    </message>
    <message>
        <source>the printer %1 did not take the page</source>
        <translation>a impressora %1 não aceitou a página</translation>
    </message>
    <message>
        <source>the folder %1 cannot be written to (%2)</source>
        <translation>não é possível gravar na pasta %1 (%2)</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>SavedPictureFile</name>
    <message>
        <source>is cut short</source>
        <translation>está cortado</translation>
    </message>
    <message>
        <source>is damaged</source>
        <translation>está danificado</translation>
    </message>
    <message>
        <source>is not a PNG image</source>
        <translation>não é uma imagem PNG</translation>
    </message>
    <message>
        <source>holds a Pictavo picture that is too large to read</source>
        <translation>contém um desenho do Pictavo grande demais para ler</translation>
    </message>
    <message>
        <source>holds two Pictavo pictures</source>
        <translation>contém dois desenhos do Pictavo</translation>
    </message>
    <message>
        <source>is not a picture saved by Pictavo</source>
        <translation>não é um desenho salvo pelo Pictavo</translation>
    </message>
    <message>
        <source>is a folder, not a picture</source>
        <translation>é uma pasta, não um desenho</translation>
    </message>
    <message>
        <source>is not a file</source>
        <translation>não é um arquivo</translation>
    </message>
    <message>
        <source>is too large to be a picture saved by Pictavo</source>
        <translation>é grande demais para ser um desenho salvo pelo Pictavo</translation>
    </message>
    <message>
        <source>does not exist</source>
        <translation>não existe</translation>
    </message>
    <message>
        <source>cannot be read (%1)</source>
        <translation>não pode ser lido (%1)</translation>
    </message>
</context>
<context>
    <name>SceneStateFile</name>
    <message>
        <source>is empty</source>
        <translation>está vazio</translation>
    </message>
    <message>
        <source>is too large to be a Pictavo picture</source>
        <translation>é grande demais para ser um desenho do Pictavo</translation>
    </message>
    <message>
        <source>is not a Pictavo picture</source>
        <translation>não é um desenho do Pictavo</translation>
    </message>
    <message>
        <source>is cut short</source>
        <translation>está cortado</translation>
    </message>
    <message>
        <source>was written by a newer version of Pictavo</source>
        <translation>foi gravado por uma versão mais nova do Pictavo</translation>
    </message>
    <message>
        <source>has a background that is not 1 to 4</source>
        <translation>tem um fundo que não é de 1 a 4</translation>
    </message>
    <message>
        <source>has a line (%1) that is not a sticker&apos;s place</source>
        <translation>tem uma linha (%1) que não é o lugar de um adesivo</translation>
    </message>
    <message>
        <source>does not name the background and every sticker</source>
        <translation>não nomeia o fundo e cada adesivo</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>%1 or %2</source>
        <translation>%1 ou %2</translation>
    </message>
    <message>
        <source>the full path of a folder, or nothing for the default</source>
        <translation>o caminho completo de uma pasta, ou nada para a padrão</translation>
    </message>
    <message>
        <source>folder</source>
        <translation>pasta</translation>
    </message>
    <message>
        <source>a number of %1 from %2 to %3</source>
        <translation>um número de %1 de %2 a %3</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>The language of the toy&apos;s words, for children and grown-ups alike. A change applies when the toy is next started.</source>
        <translation>O idioma das palavras do brinquedo, para crianças e adultos. Uma mudança vale na próxima vez que o brinquedo abrir.</translation>
    </message>
    <message>
        <source>The desktop&apos;s language</source>
        <translation>O idioma do computador</translation>
    </message>
    <message>
        <source>code</source>
        <translation>código</translation>
    </message>
    <message>
        <source>nothing for the desktop&apos;s language, or %1</source>
        <translation>nada para o idioma do computador, ou %1</translation>
    </message>
    <message>
        <source>The web site</source>
        <translation>O site</translation>
    </message>
    <message>
        <source>What “More games”, the banner and the link under the fruit do.</source>
        <translation>O que fazem “Mais jogos”, o banner e o link embaixo da fruta.</translation>
    </message>
    <message>
        <source>Open the web site</source>
        <translation>Abrir o site</translation>
    </message>
    <message>
        <source>Ask a grown-up first</source>
        <translation>Perguntar antes a um adulto</translation>
    </message>
    <message>
        <source>Never open it</source>
        <translation>Nunca abrir</translation>
    </message>
    <message>
        <source>Printing</source>
        <translation>Impressão</translation>
    </message>
    <message>
        <source>What Ctrl+P does: it prints the picture through the system&apos;s print dialog.</source>
        <translation>O que Ctrl+P faz: imprime o desenho pela janela de impressão do sistema.</translation>
    </message>
    <message>
        <source>Open the print dialog</source>
        <translation>Abrir a janela de impressão</translation>
    </message>
    <message>
        <source>Ask a grown-up before printing</source>
        <translation>Perguntar a um adulto antes</translation>
    </message>
    <message>
        <source>Never print</source>
        <translation>Nunca imprimir</translation>
    </message>
    <message>
        <source>Where pictures are saved</source>
        <translation>Onde os desenhos são salvos</translation>
    </message>
    <message>
        <source>The folder that Ctrl+S saves each picture into, as a PNG file.</source>
        <translation>A pasta onde Ctrl+S salva cada desenho, como arquivo PNG.</translation>
    </message>
    <message>
        <source>Keep the last picture for next time</source>
        <translation>Guardar o último desenho para a próxima vez</translation>
    </message>
    <message>
        <source>The face made last is written down and comes back with the first undo (Ctrl+Z) after the next start.</source>
        <translation>O último rosto feito é gravado e volta com o primeiro desfazer (Ctrl+Z) depois do próximo início.</translation>
    </message>
    <message>
        <source>Keep it</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Keep nothing (nothing is written)</source>
        <translation>Não guardar nada (nada é gravado)</translation>
    </message>
    <message>
        <source>Keep the last picture for next time, for this run.</source>
        <translation>Guardar o último desenho para a próxima vez, só desta vez.</translation>
    </message>
    <message>
        <source>Keep no picture and write nothing, for this run.</source>
        <translation>Não guardar desenho nem gravar nada, só desta vez.</translation>
    </message>
    <message>
        <source>Carry stickers with a click</source>
        <translation>Levar adesivos com um clique</translation>
    </message>
    <message>
        <source>For a child who cannot hold a button down while moving: a click picks a sticker up, it follows the mouse, the next click puts it down.</source>
        <translation>Para uma criança que não consegue segurar um botão enquanto move: um clique pega um adesivo, ele segue o mouse, o próximo clique solta.</translation>
    </message>
    <message>
        <source>A click picks up, the next puts down</source>
        <translation>Um clique pega, o próximo solta</translation>
    </message>
    <message>
        <source>Drag with a button held (as usual)</source>
        <translation>Arrastar segurando o botão (como sempre)</translation>
    </message>
    <message>
        <source>A click picks a sticker up and the next click puts it down, for this run.</source>
        <translation>Um clique pega um adesivo e o próximo solta, só desta vez.</translation>
    </message>
    <message>
        <source>Play with switches</source>
        <translation>Brincar com acionadores</translation>
    </message>
    <message>
        <source>For a child who plays with big switches that send Space and Enter. A highlight goes round the kinds of sticker and the buttons, then the stickers, then the places on the fruit. With one switch it moves on by itself and Space chooses; with two, Space moves it on and Enter chooses.</source>
        <translation>Para uma criança que brinca com acionadores grandes que enviam Espaço e Enter. Um destaque passa pelos tipos de adesivo e pelos botões, depois pelos adesivos, depois pelos lugares na fruta. Com um acionador ele anda sozinho e Espaço escolhe; com dois, Espaço avança e Enter escolhe.</translation>
    </message>
    <message>
        <source>No switches (as usual)</source>
        <translation>Sem acionadores (como sempre)</translation>
    </message>
    <message>
        <source>One switch</source>
        <translation>Um acionador</translation>
    </message>
    <message>
        <source>Two switches</source>
        <translation>Dois acionadores</translation>
    </message>
    <message>
        <source>Time on each item with one switch</source>
        <translation>Tempo em cada item com um acionador</translation>
    </message>
    <message>
        <source>How long the highlight stays on each item before it moves on by itself, in seconds. A child who needs longer to press the switch needs more.</source>
        <translation>Quanto tempo o destaque fica em cada item antes de andar sozinho, em segundos. Uma criança que precisa de mais tempo para apertar precisa de mais.</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>segundos</translation>
    </message>
    <message>
        <source>Sounds</source>
        <translation>Sons</translation>
    </message>
    <message>
        <source>A soft sound when a sticker is picked up and put down, a whoosh for “Clean Up” and a boing for “Change cartoon”.</source>
        <translation>Um som suave quando um adesivo é pego e solto, um “fuuum” para “Arrumar” e um “boing” para “Trocar desenho”.</translation>
    </message>
    <message>
        <source>Play sounds</source>
        <translation>Com sons</translation>
    </message>
    <message>
        <source>No sounds (as usual)</source>
        <translation>Sem sons (como sempre)</translation>
    </message>
    <message>
        <source>Play the toy&apos;s sounds, for this run.</source>
        <translation>Tocar os sons do brinquedo, só desta vez.</translation>
    </message>
    <message>
        <source>Play no sounds, for this run.</source>
        <translation>Sem sons, só desta vez.</translation>
    </message>
    <message>
        <source>The saved pictures</source>
        <translation>Os desenhos salvos</translation>
    </message>
    <message>
        <source>What Ctrl+O does: it shows the pictures saved with Ctrl+S, to open one again.</source>
        <translation>O que o Ctrl+O faz: mostra os desenhos salvos com Ctrl+S, para abrir um de novo.</translation>
    </message>
    <message>
        <source>Show the pictures</source>
        <translation>Mostrar os desenhos</translation>
    </message>
    <message>
        <source>Ask a grown-up before showing them</source>
        <translation>Perguntar a um adulto antes</translation>
    </message>
    <message>
        <source>Never show them</source>
        <translation>Nunca mostrar</translation>
    </message>
    <message>
        <source>Say the stickers&apos; names</source>
        <translation>Dizer o nome dos adesivos</translation>
    </message>
    <message>
        <source>Each sticker a child picks up has its name said aloud (“nose”), in the toy&apos;s language, by the computer&apos;s speech service. Nothing is said while a screen reader runs: it says the names itself.</source>
        <translation>Cada adesivo que a criança pega tem o nome dito em voz alta (“nariz”), no idioma do brinquedo, pelo serviço de fala do computador. Nada é dito enquanto um leitor de tela estiver ativo: ele mesmo diz os nomes.</translation>
    </message>
    <message>
        <source>Say the names</source>
        <translation>Dizer os nomes</translation>
    </message>
    <message>
        <source>Say nothing (as usual)</source>
        <translation>Não dizer nada (como de costume)</translation>
    </message>
    <message>
        <source>Say each sticker&apos;s name when it is picked up, for this run.</source>
        <translation>Dizer o nome de cada adesivo ao ser pego, nesta execução.</translation>
    </message>
    <message>
        <source>Say no names, for this run.</source>
        <translation>Não dizer nenhum nome, nesta execução.</translation>
    </message>
</context>
<context>
    <name>SettingsFile</name>
    <message>
        <source>is a folder, not a file</source>
        <translation>é uma pasta, não um arquivo</translation>
    </message>
    <message>
        <source>is not a plain file</source>
        <translation>não é um arquivo comum</translation>
    </message>
    <message>
        <source>cannot be read (%1)</source>
        <translation>não pode ser lido (%1)</translation>
    </message>
    <message>
        <source>is too large to be a settings file</source>
        <translation>é grande demais para ser um arquivo de configurações</translation>
    </message>
    <message>
        <source>is not a text file</source>
        <translation>não é um arquivo de texto</translation>
    </message>
    <message>
        <source>(a value that is not text)</source>
        <translation>(um valor que não é texto)</translation>
    </message>
    <message>
        <source>%1: %2=%3 is not accepted (%4)</source>
        <translation>%1: %2=%3 não é aceito (%4)</translation>
    </message>
    <message>
        <source>%1; the file locks nothing</source>
        <translation>%1; o arquivo não trava nada</translation>
    </message>
    <message>
        <source>true or false</source>
        <translation>true ou false</translation>
    </message>
    <message>
        <source>%1; none of its settings are used</source>
        <translation>%1; nenhuma das suas configurações é usada</translation>
    </message>
    <message>
        <source>cannot be read (no room for a working copy: %1); none of its settings are used</source>
        <translation>não pode ser lido (sem espaço para uma cópia de trabalho: %1); nenhuma das suas configurações é usada</translation>
    </message>
    <message>
        <source>%1 cannot be written (%2)</source>
        <translation>%1 não pode ser gravado (%2)</translation>
    </message>
    <message>
        <source>%1: the group has no closing ]</source>
        <translation>%1: o grupo não tem ] de fechamento</translation>
    </message>
    <message>
        <source>%1: not a setting (no =); did you mean %2=%3?</source>
        <translation>%1: não é uma configuração (falta =); você quis dizer %2=%3?</translation>
    </message>
    <message>
        <source>%1: not a setting (no =); the line is left out</source>
        <translation>%1: não é uma configuração (falta =); a linha é ignorada</translation>
    </message>
    <message>
        <source>%1 in [%2] is not read; settings belong in [General]</source>
        <translation>%1 em [%2] não é lido; as configurações ficam em [General]</translation>
    </message>
    <message>
        <source>%1: only a system-wide file can lock settings</source>
        <translation>%1: só um arquivo do sistema todo pode travar configurações</translation>
    </message>
    <message>
        <source>%1: not a setting; did you mean %2?</source>
        <translation>%1: não é uma configuração; você quis dizer %2?</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>the default</source>
        <translation>o padrão</translation>
    </message>
    <message>
        <source>%1; using %2</source>
        <translation>%1; usando %2</translation>
    </message>
    <message>
        <source>%1 is not a setting of this toy</source>
        <translation>%1 não é uma configuração deste brinquedo</translation>
    </message>
    <message>
        <source>%1=%2 is not accepted (%3)</source>
        <translation>%1=%2 não é aceito (%3)</translation>
    </message>
    <message>
        <source>%1 is fixed by %2</source>
        <translation>%1 é fixado por %2</translation>
    </message>
    <message>
        <source>%1 is ignored: %2 fixes %3 to %4</source>
        <translation>%1 é ignorado: %2 fixa %3 em %4</translation>
    </message>
</context>
<context>
    <name>Spoken names</name>
    <message>
        <source>arm</source>
        <translation>braço</translation>
    </message>
    <message>
        <source>frog hand</source>
        <translation>mão de sapo</translation>
    </message>
    <message>
        <source>strong arm</source>
        <translation>braço forte</translation>
    </message>
    <message>
        <source>ear</source>
        <translation>orelha</translation>
    </message>
    <message>
        <source>eyebrow</source>
        <translation>sobrancelha</translation>
    </message>
    <message>
        <source>eye</source>
        <translation>olho</translation>
    </message>
    <message>
        <source>two eyes</source>
        <translation>dois olhos</translation>
    </message>
    <message>
        <source>mouth</source>
        <translation>boca</translation>
    </message>
    <message>
        <source>nose and mouth</source>
        <translation>nariz e boca</translation>
    </message>
    <message>
        <source>nose</source>
        <translation>nariz</translation>
    </message>
    <message>
        <source>pig nose</source>
        <translation>nariz de porco</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Change cartoon</source>
        <translation>Trocar desenho</translation>
    </message>
    <message>
        <source>Clean Up</source>
        <translation>Arrumar</translation>
    </message>
    <message>
        <source>More games</source>
        <translation>Mais jogos</translation>
    </message>
</context>
<context>
    <name>pictavo::FolderField</name>
    <message>
        <source>Choose…</source>
        <translation>Escolher…</translation>
    </message>
    <message>
        <source>Use the default</source>
        <translation>Usar a padrão</translation>
    </message>
</context>
<context>
    <name>pictavo::GalleryModel</name>
    <message>
        <source>picture of %1, the %2, one sticker on it</source>
        <translation>desenho de %1, %2 com um adesivo</translation>
    </message>
    <message numerus="yes">
        <source>picture of %1, the %2, %3 stickers on it</source>
        <translation>
            <numerusform>desenho de %1, %2 com %3 adesivo</numerusform>
            <numerusform>desenho de %1, %2 com %3 adesivos</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>pictavo::GalleryView</name>
    <message>
        <source>Saved pictures</source>
        <translation>Desenhos salvos</translation>
    </message>
    <message>
        <source>Your pictures</source>
        <translation>Seus desenhos</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>No pictures yet. Ctrl+S saves the picture you make, and it shows here.</source>
        <translation>Ainda não há desenhos. Ctrl+S salva o desenho que você faz, e ele aparece aqui.</translation>
    </message>
</context>
<context>
    <name>pictavo::HelpWindow</name>
    <message>
        <source> (the default)</source>
        <translation> (padrão)</translation>
    </message>
    <message>
        <source>Empty</source>
        <translation>Vazio</translation>
    </message>
    <message>
        <source>The full path of a folder, such as &lt;code&gt;/home/sam/Drawings&lt;/code&gt;.</source>
        <translation>O caminho completo de uma pasta, como &lt;code&gt;/home/sam/Desenhos&lt;/code&gt;.</translation>
    </message>
    <message>
        <source>Empty (the default): &lt;code&gt;%1&lt;/code&gt;</source>
        <translation>Vazio (padrão): &lt;code&gt;%1&lt;/code&gt;</translation>
    </message>
    <message>
        <source>&lt;code&gt;%1&lt;/code&gt; to &lt;code&gt;%2&lt;/code&gt; %3, such as &lt;code&gt;%4&lt;/code&gt; (the default)</source>
        <translation>de &lt;code&gt;%1&lt;/code&gt; a &lt;code&gt;%2&lt;/code&gt; %3, como &lt;code&gt;%4&lt;/code&gt; (padrão)</translation>
    </message>
    <message>
        <source>Pictavo help</source>
        <translation>Ajuda do Pictavo</translation>
    </message>
</context>
<context>
    <name>pictavo::PictureOpening</name>
    <message>
        <source>The picture could not be opened: %1 %2.</source>
        <translation>Não foi possível abrir o desenho: %1 %2.</translation>
    </message>
</context>
<context>
    <name>pictavo::PortraitCommands</name>
    <message>
        <source>The picture could not be saved: %1.</source>
        <translation>Não foi possível salvar o desenho: %1.</translation>
    </message>
    <message>
        <source>The picture could not be printed: %1.</source>
        <translation>Não foi possível imprimir o desenho: %1.</translation>
    </message>
</context>
<context>
    <name>pictavo::QtSoundPlayer</name>
    <message>
        <source>This computer has no sound output that the toy can reach.</source>
        <translation>Este computador não tem nenhuma saída de som que o brinquedo alcance.</translation>
    </message>
    <message>
        <source>The computer&apos;s sound output cannot play the toy&apos;s sounds.</source>
        <translation>A saída de som do computador não consegue tocar os sons do brinquedo.</translation>
    </message>
    <message>
        <source>The computer&apos;s sound output stopped the toy&apos;s sounds.</source>
        <translation>A saída de som do computador parou os sons do brinquedo.</translation>
    </message>
</context>
<context>
    <name>pictavo::SettingsWindow</name>
    <message>
        <source>Fixed for every account by %1.</source>
        <translation>Fixado para todas as contas por %1.</translation>
    </message>
    <message>
        <source>Set for every account by %1; a choice here is yours alone.</source>
        <translation>Definido para todas as contas por %1; uma escolha aqui vale só para você.</translation>
    </message>
    <message>
        <source>Each change applies at once and is kept for this account in %1.</source>
        <translation>Cada mudança vale na hora e fica guardada para esta conta em %1.</translation>
    </message>
    <message>
        <source>The settings could not be saved: %1.
Nothing was changed.</source>
        <translation>Não foi possível salvar as configurações: %1.
Nada mudou.</translation>
    </message>
    <message>
        <source>Settings for grown-ups</source>
        <translation>Configurações para adultos</translation>
    </message>
    <message>
        <source>Set to %1 for this run by %2.</source>
        <translation>Definido como %1 desta vez por %2.</translation>
    </message>
</context>
<context>
    <name>pictavo::ToySounds</name>
    <message>
        <source>Sounds cannot be heard: %1</source>
        <translation>Os sons não podem ser ouvidos: %1</translation>
    </message>
    <message>
        <source>The toy&apos;s sound output cannot be loaded: %1</source>
        <translation>Não é possível carregar a saída de som do brinquedo: %1</translation>
    </message>
</context>
<context>
    <name>pictavo::ToySpeech</name>
    <message>
        <source>the toy&apos;s speech module cannot be loaded: %1</source>
        <translation>o módulo de fala do brinquedo não pode ser carregado: %1</translation>
    </message>
    <message>
        <source>Names cannot be heard: %1</source>
        <translation>Os nomes não podem ser ouvidos: %1</translation>
    </message>
    <message>
        <source>A screen reader runs: it says the names, so the toy says none itself.</source>
        <translation>Um leitor de tela está ativo: ele diz os nomes, então o brinquedo não diz nenhum.</translation>
    </message>
    <message>
        <source>the speech service cannot be reached (%1).</source>
        <translation>o serviço de fala não pode ser alcançado (%1).</translation>
    </message>
    <message>
        <source>the speech service stopped answering.</source>
        <translation>o serviço de fala parou de responder.</translation>
    </message>
    <message>
        <source>no voice on this computer speaks %1.</source>
        <translation>nenhuma voz deste computador fala %1.</translation>
    </message>
</context>
<context>
    <name>pictavo::TryItRow</name>
    <message>
        <source>Try it</source>
        <translation>Experimentar</translation>
    </message>
</context>
<context>
    <name>pictavo::WindowScanning</name>
    <message>
        <source>My pictures</source>
        <translation>Meus desenhos</translation>
    </message>
</context>
</TS>
