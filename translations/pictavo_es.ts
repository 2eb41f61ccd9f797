<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>AccessibleScene</name>
    <message>
        <source>Play area</source>
        <translation>Zona de juego</translation>
    </message>
    <message>
        <source>The arrow keys, Page Up and Page Down choose a sticker; Enter or Space picks it up and puts it down; Esc puts it back.</source>
        <translation>Las flechas, Re Pág y Av Pág eligen una pegatina; Intro o Espacio la toma y la deja; Esc la devuelve a su sitio.</translation>
    </message>
</context>
<context>
    <name>Catalogue</name>
    <message>
        <source>apple</source>
        <translation>manzana</translation>
    </message>
    <message>
        <source>tomato</source>
        <translation>tomate</translation>
    </message>
    <message>
        <source>pumpkin</source>
        <translation>calabaza</translation>
    </message>
    <message>
        <source>pear</source>
        <translation>pera</translation>
    </message>
    <message>
        <source>left arm, yellow glove</source>
        <translation>brazo izquierdo, guante amarillo</translation>
    </message>
    <message>
        <source>right arm, yellow glove</source>
        <translation>brazo derecho, guante amarillo</translation>
    </message>
    <message>
        <source>left arm, white glove</source>
        <translation>brazo izquierdo, guante blanco</translation>
    </message>
    <message>
        <source>right arm, white glove</source>
        <translation>brazo derecho, guante blanco</translation>
    </message>
    <message>
        <source>left arm, frog hand</source>
        <translation>brazo izquierdo, mano de rana</translation>
    </message>
    <message>
        <source>right arm, frog hand</source>
        <translation>brazo derecho, mano de rana</translation>
    </message>
    <message>
        <source>right arm, showing muscles</source>
        <translation>brazo derecho, enseña los músculos</translation>
    </message>
    <message>
        <source>left arm, showing muscles</source>
        <translation>brazo izquierdo, enseña los músculos</translation>
    </message>
    <message>
        <source>left ear</source>
        <translation>oreja izquierda</translation>
    </message>
    <message>
        <source>right ear</source>
        <translation>oreja derecha</translation>
    </message>
    <message>
        <source>right eyebrow, grey and bushy</source>
        <translation>ceja derecha, gris y poblada</translation>
    </message>
    <message>
        <source>left eyebrow, grey and bushy</source>
        <translation>ceja izquierda, gris y poblada</translation>
    </message>
    <message>
        <source>right eyebrow, thin black arch</source>
        <translation>ceja derecha, arco negro fino</translation>
    </message>
    <message>
        <source>left eyebrow, thin black arch</source>
        <translation>ceja izquierda, arco negro fino</translation>
    </message>
    <message>
        <source>right eyebrow, long black and red</source>
        <translation>ceja derecha, larga, negra y roja</translation>
    </message>
    <message>
        <source>left eyebrow, long black and red</source>
        <translation>ceja izquierda, larga, negra y roja</translation>
    </message>
    <message>
        <source>right eyebrow, black and fuzzy</source>
        <translation>ceja derecha, negra y peluda</translation>
    </message>
    <message>
        <source>left eyebrow, black and fuzzy</source>
        <translation>ceja izquierda, negra y peluda</translation>
    </message>
    <message>
        <source>left eye, pink lid and lashes</source>
        <translation>ojo izquierdo, párpado rosa y pestañas</translation>
    </message>
    <message>
        <source>right eye, pink lid and lashes</source>
        <translation>ojo derecho, párpado rosa y pestañas</translation>
    </message>
    <message>
        <source>left eye, blue rim</source>
        <translation>ojo izquierdo, borde azul</translation>
    </message>
    <message>
        <source>right eye, blue rim</source>
        <translation>ojo derecho, borde azul</translation>
    </message>
    <message>
        <source>left eye, tall oval</source>
        <translation>ojo izquierdo, óvalo alto</translation>
    </message>
    <message>
        <source>right eye, tall oval</source>
        <translation>ojo derecho, óvalo alto</translation>
    </message>
    <message>
        <source>left eye, small oval</source>
        <translation>ojo izquierdo, óvalo pequeño</translation>
    </message>
    <message>
        <source>right eye, small oval</source>
        <translation>ojo derecho, óvalo pequeño</translation>
    </message>
    <message>
        <source>left eye, green lid</source>
        <translation>ojo izquierdo, párpado verde</translation>
    </message>
    <message>
        <source>right eye, green lid</source>
        <translation>ojo derecho, párpado verde</translation>
    </message>
    <message>
        <source>left eye, heavy black lid</source>
        <translation>ojo izquierdo, párpado negro pesado</translation>
    </message>
    <message>
        <source>right eye, heavy black lid</source>
        <translation>ojo derecho, párpado negro pesado</translation>
    </message>
    <message>
        <source>left eye, slanting black lid</source>
        <translation>ojo izquierdo, párpado negro inclinado</translation>
    </message>
    <message>
        <source>right eye, slanting black lid</source>
        <translation>ojo derecho, párpado negro inclinado</translation>
    </message>
    <message>
        <source>two eyes and a grey nose</source>
        <translation>dos ojos y una nariz gris</translation>
    </message>
    <message>
        <source>left eye, blue lid</source>
        <translation>ojo izquierdo, párpado azul</translation>
    </message>
    <message>
        <source>right eye, blue lid</source>
        <translation>ojo derecho, párpado azul</translation>
    </message>
    <message>
        <source>left eye, lashes and blue iris</source>
        <translation>ojo izquierdo, pestañas e iris azul</translation>
    </message>
    <message>
        <source>right eye, lashes and blue iris</source>
        <translation>ojo derecho, pestañas e iris azul</translation>
    </message>
    <message>
        <source>round eye, big pupil</source>
        <translation>ojo redondo, pupila grande</translation>
    </message>
    <message>
        <source>round eye, ring pupil</source>
        <translation>ojo redondo, pupila de anillo</translation>
    </message>
    <message>
        <source>wide smiling mouth</source>
        <translation>boca ancha y sonriente</translation>
    </message>
    <message>
        <source>lopsided open mouth</source>
        <translation>boca abierta torcida</translation>
    </message>
    <message>
        <source>orange nose and buck-toothed smile</source>
        <translation>nariz naranja y sonrisa de dientes de conejo</translation>
    </message>
    <message>
        <source>big grin with two teeth</source>
        <translation>gran sonrisa con dos dientes</translation>
    </message>
    <message>
        <source>open mouth with a row of teeth</source>
        <translation>boca abierta con una fila de dientes</translation>
    </message>
    <message>
        <source>simple smile line</source>
        <translation>sonrisa sencilla</translation>
    </message>
    <message>
        <source>red triangle nose</source>
        <translation>nariz roja de triángulo</translation>
    </message>
    <message>
        <source>big brown nose</source>
        <translation>nariz grande marrón</translation>
    </message>
    <message>
        <source>round orange nose</source>
        <translation>nariz redonda naranja</translation>
    </message>
    <message>
        <source>round red nose</source>
        <translation>nariz redonda roja</translation>
    </message>
    <message>
        <source>round grey nose</source>
        <translation>nariz redonda gris</translation>
    </message>
    <message>
        <source>pig snout</source>
        <translation>hocico de cerdito</translation>
    </message>
    <message>
        <source>orange bulb nose</source>
        <translation>nariz naranja de bola</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Options:</source>
        <translation>Opciones:</translation>
    </message>
    <message>
        <source>A toy for children: give a cartoon fruit a face with picture stickers.
F1 in the window opens its help page. The options of every Qt program, such as
-platform, are accepted too.</source>
        <translation>Un juguete para niños: dale una cara a una fruta dibujada con pegatinas.
F1 en la ventana abre la página de ayuda. También se aceptan las opciones de
cualquier programa Qt, como -platform.</translation>
    </message>
    <message>
        <source>Show this help and end.</source>
        <translation>Muestra esta ayuda y termina.</translation>
    </message>
    <message>
        <source>Show the version and end.</source>
        <translation>Muestra la versión y termina.</translation>
    </message>
    <message>
        <source>Open the settings for grown-ups at start, once the grown-ups&apos; question is answered.</source>
        <translation>Abre los ajustes para adultos al empezar, cuando se responde la pregunta para adultos.</translation>
    </message>
    <message>
        <source>%1 For this run: %2.</source>
        <translation>%1 Para esta vez: %2.</translation>
    </message>
    <message>
        <source>value</source>
        <translation>valor</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;.</source>
        <translation>argumento inesperado «%1».</translation>
    </message>
    <message>
        <source>--%1=%2: the value must be %3.</source>
        <translation>--%1=%2: el valor debe ser %3.</translation>
    </message>
    <message>
        <source>%1 and %2 cannot both be given.</source>
        <translation>%1 y %2 no pueden darse a la vez.</translation>
    </message>
    <message>
        <source>Usage: pictavo [options] [PICTURE.png]</source>
        <translation>Uso: pictavo [opciones] [DIBUJO.png]</translation>
    </message>
    <message>
        <source>Arguments:</source>
        <translation>Argumentos:</translation>
    </message>
    <message>
        <source>A picture saved with Ctrl+S, to start with it in the scene.</source>
        <translation>Un dibujo guardado con Ctrl+S, para empezar con él.</translation>
    </message>
</context>
<context>
    <name>Folders</name>
    <message>
        <source>the folder %1 cannot be made, because %2 is a file</source>
        <translation>no se puede crear la carpeta %1, porque %2 es un archivo</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made (%2)</source>
        <translation>no se puede crear la carpeta %1 (%2)</translation>
    </message>
</context>
<context>
    <name>GateQuestion</name>
    <message>
        <source>three</source>
        <translation>tres</translation>
    </message>
    <message>
        <source>four</source>
        <translation>cuatro</translation>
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
        <translation>siete</translation>
    </message>
    <message>
        <source>eight</source>
        <translation>ocho</translation>
    </message>
    <message>
        <source>nine</source>
        <translation>nueve</translation>
    </message>
    <message>
        <source>Grown-ups: what is %1 times %2?</source>
        <translation>Adultos: ¿cuánto es %1 por %2?</translation>
    </message>
</context>
<context>
    <name>LastPicture</name>
    <message>
        <source>%1 cannot be read (%2); the last picture is not brought back.</source>
        <translation>%1 no se puede leer (%2); el último dibujo no vuelve.</translation>
    </message>
    <message>
        <source>not a file</source>
        <translation>no es un archivo</translation>
    </message>
    <message>
        <source>%1 %2; the last picture is not brought back.</source>
        <translation>%1 %2; el último dibujo no vuelve.</translation>
    </message>
    <message>
        <source>%1; the last picture is not kept.</source>
        <translation>%1; el último dibujo no se guarda.</translation>
    </message>
    <message>
        <source>%1 cannot be written (%2); the last picture is not kept.</source>
        <translation>%1 no se puede escribir (%2); el último dibujo no se guarda.</translation>
    </message>
</context>
<context>
    <name>PictureGallery</name>
    <message>
        <source>The pictures folder %1 cannot be read (%2).</source>
        <translation>La carpeta de imágenes %1 no se puede leer (%2).</translation>
    </message>
</context>
<context>
    <name>Portrait</name>
    <message>
        <source>the file %1 cannot be written</source>
        <translation>no se puede escribir el archivo %1</translation>
    </message>
    <message>
        <source>the printer %1 cannot be used</source>
        <translation>no se puede usar la impresora %1</translation>
    </message>
    <message>
        <source>the printer %1 did not take the page</source>
        <translation>la impresora %1 no aceptó la página</translation>
    </message>
    <message>
        <source>the folder %1 cannot be written to (%2)</source>
        <translation>no se puede escribir en la carpeta %1 (%2)</translation>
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
        <translation>está dañado</translation>
    </message>
    <message>
        <source>is not a PNG image</source>
        <translation>no es una imagen PNG</translation>
    </message>
    <message>
        <source>holds a Pictavo picture that is too large to read</source>
        <translation>contiene un dibujo de Pictavo demasiado grande para leerlo</translation>
    </message>
    <message>
        <source>holds two Pictavo pictures</source>
        <translation>contiene dos dibujos de Pictavo</translation>
    </message>
    <message>
        <source>is not a picture saved by Pictavo</source>
        <translation>no es un dibujo guardado por Pictavo</translation>
    </message>
    <message>
        <source>is a folder, not a picture</source>
        <translation>es una carpeta, no un dibujo</translation>
    </message>
    <message>
        <source>is not a file</source>
        <translation>no es un archivo</translation>
    </message>
    <message>
        <source>is too large to be a picture saved by Pictavo</source>
        <translation>es demasiado grande para ser un dibujo guardado por Pictavo</translation>
    </message>
    <message>
        <source>does not exist</source>
        <translation>no existe</translation>
    </message>
    <message>
        <source>cannot be read (%1)</source>
        <translation>no se puede leer (%1)</translation>
    </message>
</context>
<context>
    <name>SceneStateFile</name>
    <message>
        <source>is empty</source>
        <translation>está vacío</translation>
    </message>
    <message>
        <source>is too large to be a Pictavo picture</source>
        <translation>es demasiado grande para ser un dibujo de Pictavo</translation>
    </message>
    <message>
        <source>is not a Pictavo picture</source>
        <translation>no es un dibujo de Pictavo</translation>
    </message>
    <message>
        <source>is cut short</source>
        <translation>está cortado</translation>
    </message>
    <message>
        <source>was written by a newer version of Pictavo</source>
        <translation>lo escribió una versión más nueva de Pictavo</translation>
    </message>
    <message>
        <source>has a background that is not 1 to 4</source>
        <translation>tiene un fondo que no es del 1 al 4</translation>
    </message>
    <message>
        <source>has a line (%1) that is not a sticker&apos;s place</source>
        <translation>tiene una línea (%1) que no es el sitio de una pegatina</translation>
    </message>
    <message>
        <source>does not name the background and every sticker</source>
        <translation>no nombra el fondo y cada pegatina</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>%1 or %2</source>
        <translation>%1 o %2</translation>
    </message>
    <message>
        <source>the full path of a folder, or nothing for the default</source>
        <translation>la ruta completa de una carpeta, o nada para la de siempre</translation>
    </message>
    <message>
        <source>folder</source>
        <translation>carpeta</translation>
    </message>
    <message>
        <source>a number of %1 from %2 to %3</source>
        <translation>un número de %1 de %2 a %3</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>The language of the toy&apos;s words, for children and grown-ups alike. A change applies when the toy is next started.</source>
        <translation>El idioma de las palabras del juguete, para niños y adultos. Un cambio vale desde la próxima vez que se abra el juguete.</translation>
    </message>
    <message>
        <source>The desktop&apos;s language</source>
        <translation>El idioma del ordenador</translation>
    </message>
    <message>
        <source>code</source>
        <translation>código</translation>
    </message>
    <message>
        <source>nothing for the desktop&apos;s language, or %1</source>
        <translation>nada para el idioma del ordenador, o %1</translation>
    </message>
    <message>
        <source>The web site</source>
        <translation>El sitio web</translation>
    </message>
    <message>
        <source>What “More games”, the banner and the link under the fruit do.</source>
        <translation>Lo que hacen «Más juegos», el cartel y el enlace bajo la fruta.</translation>
    </message>
    <message>
        <source>Open the web site</source>
        <translation>Abrir el sitio</translation>
    </message>
    <message>
        <source>Ask a grown-up first</source>
        <translation>Preguntar antes a un adulto</translation>
    </message>
    <message>
        <source>Never open it</source>
        <translation>No abrirlo nunca</translation>
    </message>
    <message>
        <source>Printing</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>What Ctrl+P does: it prints the picture through the system&apos;s print dialog.</source>
        <translation>Lo que hace Ctrl+P: imprime el dibujo con el diálogo de impresión del sistema.</translation>
    </message>
    <message>
        <source>Open the print dialog</source>
        <translation>Abrir el diálogo de impresión</translation>
    </message>
    <message>
        <source>Ask a grown-up before printing</source>
        <translation>Preguntar a un adulto antes</translation>
    </message>
    <message>
        <source>Never print</source>
        <translation>No imprimir nunca</translation>
    </message>
    <message>
        <source>Where pictures are saved</source>
        <translation>Dónde se guardan los dibujos</translation>
    </message>
    <message>
        <source>The folder that Ctrl+S saves each picture into, as a PNG file.</source>
        <translation>La carpeta donde Ctrl+S guarda cada dibujo, como archivo PNG.</translation>
    </message>
    <message>
        <source>Keep the last picture for next time</source>
        <translation>Guardar el último dibujo para la próxima vez</translation>
    </message>
    <message>
        <source>The face made last is written down and comes back with the first undo (Ctrl+Z) after the next start.</source>
        <translation>La última cara hecha se apunta y vuelve con el primer deshacer (Ctrl+Z) tras el próximo inicio.</translation>
    </message>
    <message>
        <source>Keep it</source>
        <translation>Guardarlo</translation>
    </message>
    <message>
        <source>Keep nothing (nothing is written)</source>
        <translation>No guardar nada (no se escribe nada)</translation>
    </message>
    <message>
        <source>Keep the last picture for next time, for this run.</source>
        <translation>Guardar el último dibujo para la próxima vez, solo esta vez.</translation>
    </message>
    <message>
        <source>Keep no picture and write nothing, for this run.</source>
        <translation>No guardar ningún dibujo ni escribir nada, solo esta vez.</translation>
    </message>
    <message>
        <source>Carry stickers with a click</source>
        <translation>Llevar pegatinas con un clic</translation>
    </message>
    <message>
        <source>For a child who cannot hold a button down while moving: a click picks a sticker up, it follows the mouse, the next click puts it down.</source>
        <translation>Para un niño que no puede mantener un botón pulsado mientras mueve: un clic toma una pegatina, sigue al ratón y el siguiente clic la deja.</translation>
    </message>
    <message>
        <source>A click picks up, the next puts down</source>
        <translation>Un clic toma, el siguiente deja</translation>
    </message>
    <message>
        <source>Drag with a button held (as usual)</source>
        <translation>Arrastrar con el botón pulsado (como siempre)</translation>
    </message>
    <message>
        <source>A click picks a sticker up and the next click puts it down, for this run.</source>
        <translation>Un clic toma una pegatina y el siguiente la deja, solo esta vez.</translation>
    </message>
    <message>
        <source>Play with switches</source>
        <translation>Jugar con pulsadores</translation>
    </message>
    <message>
        <source>For a child who plays with big switches that send Space and Enter. A highlight goes round the kinds of sticker and the buttons, then the stickers, then the places on the fruit. With one switch it moves on by itself and Space chooses; with two, Space moves it on and Enter chooses.</source>
        <translation>Para un niño que juega con pulsadores grandes que envían Espacio e Intro. Una marca recorre los tipos de pegatina y los botones, luego las pegatinas y luego los sitios de la fruta. Con un pulsador avanza sola y Espacio elige; con dos, Espacio la mueve e Intro elige.</translation>
    </message>
    <message>
        <source>No switches (as usual)</source>
        <translation>Sin pulsadores (como siempre)</translation>
    </message>
    <message>
        <source>One switch</source>
        <translation>Un pulsador</translation>
    </message>
    <message>
        <source>Two switches</source>
        <translation>Dos pulsadores</translation>
    </message>
    <message>
        <source>Time on each item with one switch</source>
        <translation>Tiempo en cada cosa con un pulsador</translation>
    </message>
    <message>
        <source>How long the highlight stays on each item before it moves on by itself, in seconds. A child who needs longer to press the switch needs more.</source>
        <translation>Cuánto tiempo se queda la marca en cada cosa antes de avanzar sola, en segundos. Un niño que tarda más en pulsar necesita más.</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>segundos</translation>
    </message>
    <message>
        <source>Sounds</source>
        <translation>Sonidos</translation>
    </message>
    <message>
        <source>A soft sound when a sticker is picked up and put down, a whoosh for “Clean Up” and a boing for “Change cartoon”.</source>
        <translation>Un sonido suave al coger y soltar una pegatina, un «fiuuu» para «Recoger» y un «boing» para «Otro dibujo».</translation>
    </message>
    <message>
        <source>Play sounds</source>
        <translation>Con sonidos</translation>
    </message>
    <message>
        <source>No sounds (as usual)</source>
        <translation>Sin sonidos (como siempre)</translation>
    </message>
    <message>
        <source>Play the toy&apos;s sounds, for this run.</source>
        <translation>Con los sonidos del juguete, solo esta vez.</translation>
    </message>
    <message>
        <source>Play no sounds, for this run.</source>
        <translation>Sin sonidos, solo esta vez.</translation>
    </message>
    <message>
        <source>The saved pictures</source>
        <translation>Los dibujos guardados</translation>
    </message>
    <message>
        <source>What Ctrl+O does: it shows the pictures saved with Ctrl+S, to open one again.</source>
        <translation>Lo que hace Ctrl+O: muestra los dibujos guardados con Ctrl+S, para volver a abrir uno.</translation>
    </message>
    <message>
        <source>Show the pictures</source>
        <translation>Mostrar los dibujos</translation>
    </message>
    <message>
        <source>Ask a grown-up before showing them</source>
        <translation>Preguntar a un adulto antes</translation>
    </message>
    <message>
        <source>Never show them</source>
        <translation>No mostrarlos nunca</translation>
    </message>
    <message>
        <source>Say the stickers&apos; names</source>
        <translation>Decir el nombre de las pegatinas</translation>
    </message>
    <message>
        <source>Each sticker a child picks up has its name said aloud (“nose”), in the toy&apos;s language, by the computer&apos;s speech service. Nothing is said while a screen reader runs: it says the names itself.</source>
        <translation>Cada pegatina que el niño toma se nombra en voz alta («nariz»), en el idioma del juguete, con el servicio de voz del ordenador. No se dice nada mientras funciona un lector de pantalla: él mismo dice los nombres.</translation>
    </message>
    <message>
        <source>Say the names</source>
        <translation>Decir los nombres</translation>
    </message>
    <message>
        <source>Say nothing (as usual)</source>
        <translation>No decir nada (como siempre)</translation>
    </message>
    <message>
        <source>Say each sticker&apos;s name when it is picked up, for this run.</source>
        <translation>Decir el nombre de cada pegatina al tomarla, en esta ejecución.</translation>
    </message>
    <message>
        <source>Say no names, for this run.</source>
        <translation>No decir ningún nombre, en esta ejecución.</translation>
    </message>
</context>
<context>
    <name>SettingsFile</name>
    <message>
        <source>is a folder, not a file</source>
        <translation>es una carpeta, no un archivo</translation>
    </message>
    <message>
        <source>is not a plain file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>cannot be read (%1)</source>
        <translation>no se puede leer (%1)</translation>
    </message>
    <message>
        <source>is too large to be a settings file</source>
        <translation>es demasiado grande para ser un archivo de ajustes</translation>
    </message>
    <message>
        <source>is not a text file</source>
        <translation>no es un archivo de texto</translation>
    </message>
    <message>
        <source>(a value that is not text)</source>
        <translation>(un valor que no es texto)</translation>
    </message>
    <message>
        <source>%1: %2=%3 is not accepted (%4)</source>
        <translation>%1: %2=%3 no se acepta (%4)</translation>
    </message>
    <message>
        <source>%1; the file locks nothing</source>
        <translation>%1; el archivo no bloquea nada</translation>
    </message>
    <message>
        <source>true or false</source>
        <translation>true o false</translation>
    </message>
    <message>
        <source>%1; none of its settings are used</source>
        <translation>%1; no se usa ninguno de sus ajustes</translation>
    </message>
    <message>
        <source>cannot be read (no room for a working copy: %1); none of its settings are used</source>
        <translation>no se puede leer (no hay sitio para una copia de trabajo: %1); no se usa ninguno de sus ajustes</translation>
    </message>
    <message>
        <source>%1 cannot be written (%2)</source>
        <translation>%1 no se puede escribir (%2)</translation>
    </message>
    <message>
        <source>%1: the group has no closing ]</source>
        <translation>%1: al grupo le falta el ] de cierre</translation>
    </message>
    <message>
        <source>%1: not a setting (no =); did you mean %2=%3?</source>
        <translation>%1: no es un ajuste (falta =); ¿quería decir %2=%3?</translation>
    </message>
    <message>
        <source>%1: not a setting (no =); the line is left out</source>
        <translation>%1: no es un ajuste (falta =); la línea se omite</translation>
    </message>
    <message>
        <source>%1 in [%2] is not read; settings belong in [General]</source>
        <translation>%1 en [%2] no se lee; los ajustes van en [General]</translation>
    </message>
    <message>
        <source>%1: only a system-wide file can lock settings</source>
        <translation>%1: solo un archivo de todo el sistema puede bloquear ajustes</translation>
    </message>
    <message>
        <source>%1: not a setting; did you mean %2?</source>
        <translation>%1: no es un ajuste; ¿quería decir %2?</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>the default</source>
        <translation>el valor de siempre</translation>
    </message>
    <message>
        <source>%1; using %2</source>
        <translation>%1; se usa %2</translation>
    </message>
    <message>
        <source>%1 is not a setting of this toy</source>
        <translation>%1 no es un ajuste de este juguete</translation>
    </message>
    <message>
        <source>%1=%2 is not accepted (%3)</source>
        <translation>%1=%2 no se acepta (%3)</translation>
    </message>
    <message>
        <source>%1 is fixed by %2</source>
        <translation>%1 lo fija %2</translation>
    </message>
    <message>
        <source>%1 is ignored: %2 fixes %3 to %4</source>
        <translation>%1 se ignora: %2 fija %3 en %4</translation>
    </message>
</context>
<context>
    <name>Spoken names</name>
    <message>
        <source>arm</source>
        <translation>brazo</translation>
    </message>
    <message>
        <source>frog hand</source>
        <translation>mano de rana</translation>
    </message>
    <message>
        <source>strong arm</source>
        <translation>brazo fuerte</translation>
    </message>
    <message>
        <source>ear</source>
        <translation>oreja</translation>
    </message>
    <message>
        <source>eyebrow</source>
        <translation>ceja</translation>
    </message>
    <message>
        <source>eye</source>
        <translation>ojo</translation>
    </message>
    <message>
        <source>two eyes</source>
        <translation>dos ojos</translation>
    </message>
    <message>
        <source>mouth</source>
        <translation>boca</translation>
    </message>
    <message>
        <source>nose and mouth</source>
        <translation>nariz y boca</translation>
    </message>
    <message>
        <source>nose</source>
        <translation>nariz</translation>
    </message>
    <message>
        <source>pig nose</source>
        <translation>nariz de cerdo</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Change cartoon</source>
        <translation>Otro dibujo</translation>
    </message>
    <message>
        <source>Clean Up</source>
        <translation>Recoger</translation>
    </message>
    <message>
        <source>More games</source>
        <translation>Más juegos</translation>
    </message>
</context>
<context>
    <name>pictavo::FolderField</name>
    <message>
        <source>Choose…</source>
        <translation>Elegir…</translation>
    </message>
    <message>
        <source>Use the default</source>
        <translation>Usar la de siempre</translation>
    </message>
</context>
<context>
    <name>pictavo::GalleryModel</name>
    <message>
        <source>picture of %1, the %2, one sticker on it</source>
        <translation>dibujo del %1, %2 con una pegatina</translation>
    </message>
    <message numerus="yes">
        <source>picture of %1, the %2, %3 stickers on it</source>
        <translation>
            <numerusform>dibujo del %1, %2 con %3 pegatina</numerusform>
            <numerusform>dibujo del %1, %2 con %3 pegatinas</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>pictavo::GalleryView</name>
    <message>
        <source>Saved pictures</source>
        <translation>Dibujos guardados</translation>
    </message>
    <message>
        <source>Your pictures</source>
        <translation>Tus dibujos</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Volver</translation>
    </message>
    <message>
        <source>No pictures yet. Ctrl+S saves the picture you make, and it shows here.</source>
        <translation>Todavía no hay dibujos. Ctrl+S guarda el dibujo que haces, y aparece aquí.</translation>
    </message>
</context>
<context>
    <name>pictavo::HelpWindow</name>
    <message>
        <source> (the default)</source>
        <translation> (de siempre)</translation>
    </message>
    <message>
        <source>Empty</source>
        <translation>Vacío</translation>
    </message>
    <message>
        <source>The full path of a folder, such as &lt;code&gt;/home/sam/Drawings&lt;/code&gt;.</source>
        <translation>La ruta completa de una carpeta, como &lt;code&gt;/home/sam/Dibujos&lt;/code&gt;.</translation>
    </message>
    <message>
        <source>Empty (the default): &lt;code&gt;%1&lt;/code&gt;</source>
        <translation>Vacío (de siempre): &lt;code&gt;%1&lt;/code&gt;</translation>
    </message>
    <message>
        <source>&lt;code&gt;%1&lt;/code&gt; to &lt;code&gt;%2&lt;/code&gt; %3, such as &lt;code&gt;%4&lt;/code&gt; (the default)</source>
        <translation>de &lt;code&gt;%1&lt;/code&gt; a &lt;code&gt;%2&lt;/code&gt; %3, como &lt;code&gt;%4&lt;/code&gt; (de siempre)</translation>
    </message>
    <message>
        <source>Pictavo help</source>
        <translation>Ayuda de Pictavo</translation>
    </message>
</context>
<context>
    <name>pictavo::PictureOpening</name>
    <message>
        <source>The picture could not be opened: %1 %2.</source>
        <translation>No se pudo abrir el dibujo: %1 %2.</translation>
    </message>
</context>
<context>
    <name>pictavo::PortraitCommands</name>
    <message>
        <source>The picture could not be saved: %1.</source>
        <translation>No se pudo guardar el dibujo: %1.</translation>
    </message>
    <message>
        <source>The picture could not be printed: %1.</source>
        <translation>No se pudo imprimir el dibujo: %1.</translation>
    </message>
</context>
<context>
    <name>pictavo::QtSoundPlayer</name>
    <message>
        <source>This computer has no sound output that the toy can reach.</source>
        <translation>Este ordenador no tiene ninguna salida de sonido a la que llegue el juguete.</translation>
    </message>
    <message>
        <source>The computer&apos;s sound output cannot play the toy&apos;s sounds.</source>
        <translation>La salida de sonido del ordenador no puede reproducir los sonidos del juguete.</translation>
    </message>
    <message>
        <source>The computer&apos;s sound output stopped the toy&apos;s sounds.</source>
        <translation>La salida de sonido del ordenador ha parado los sonidos del juguete.</translation>
    </message>
</context>
<context>
    <name>pictavo::SettingsWindow</name>
    <message>
        <source>Fixed for every account by %1.</source>
        <translation>Fijado para todas las cuentas por %1.</translation>
    </message>
    <message>
        <source>Set for every account by %1; a choice here is yours alone.</source>
        <translation>Puesto para todas las cuentas por %1; lo que elija aquí es solo suyo.</translation>
    </message>
    <message>
        <source>Each change applies at once and is kept for this account in %1.</source>
        <translation>Cada cambio vale al momento y se guarda para esta cuenta en %1.</translation>
    </message>
    <message>
        <source>The settings could not be saved: %1.
Nothing was changed.</source>
        <translation>No se pudieron guardar los ajustes: %1.
No ha cambiado nada.</translation>
    </message>
    <message>
        <source>Settings for grown-ups</source>
        <translation>Ajustes para adultos</translation>
    </message>
    <message>
        <source>Set to %1 for this run by %2.</source>
        <translation>Puesto en %1 esta vez con %2.</translation>
    </message>
</context>
<context>
    <name>pictavo::ToySounds</name>
    <message>
        <source>Sounds cannot be heard: %1</source>
        <translation>Los sonidos no se pueden oír: %1</translation>
    </message>
    <message>
        <source>The toy&apos;s sound output cannot be loaded: %1</source>
        <translation>No se puede cargar la salida de sonido del juguete: %1</translation>
    </message>
</context>
<context>
    <name>pictavo::ToySpeech</name>
    <message>
        <source>the toy&apos;s speech module cannot be loaded: %1</source>
        <translation>no se puede cargar el módulo de voz del juguete: %1</translation>
    </message>
    <message>
        <source>Names cannot be heard: %1</source>
        <translation>Los nombres no se pueden oír: %1</translation>
    </message>
    <message>
        <source>A screen reader runs: it says the names, so the toy says none itself.</source>
        <translation>Funciona un lector de pantalla: él dice los nombres, así que el juguete no dice ninguno.</translation>
    </message>
    <message>
        <source>the speech service cannot be reached (%1).</source>
        <translation>no se puede contactar con el servicio de voz (%1).</translation>
    </message>
    <message>
        <source>the speech service stopped answering.</source>
        <translation>el servicio de voz ha dejado de responder.</translation>
    </message>
    <message>
        <source>no voice on this computer speaks %1.</source>
        <translation>ninguna voz de este ordenador habla %1.</translation>
    </message>
</context>
<context>
    <name>pictavo::TryItRow</name>
    <message>
        <source>Try it</source>
        <translation>Probar</translation>
    </message>
</context>
<context>
    <name>pictavo::WindowScanning</name>
    <message>
        <source>My pictures</source>
        <translation>Mis dibujos</translation>
    </message>
</context>
</TS>
