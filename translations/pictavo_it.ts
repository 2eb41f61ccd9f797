<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>AccessibleScene</name>
    <message>
        <source>Play area</source>
        <translation>Area di gioco</translation>
    </message>
    <message>
        <source>The arrow keys, Page Up and Page Down choose a sticker; Enter or Space picks it up and puts it down; Esc puts it back.</source>
        <translation>Le frecce, Pagina su e Pagina giù scelgono un adesivo; Invio o Spazio lo prende e lo posa; Esc lo rimette a posto.</translation>
    </message>
</context>
<context>
    <name>Catalogue</name>
    <message>
        <source>apple</source>
        <translation>mela</translation>
    </message>
    <message>
        <source>tomato</source>
        <translation>pomodoro</translation>
    </message>
    <message>
        <source>pumpkin</source>
        <translation>zucca</translation>
    </message>
    <message>
        <source>pear</source>
        <translation>pera</translation>
    </message>
    <message>
        <source>left arm, yellow glove</source>
        <translation>braccio sinistro, guanto giallo</translation>
    </message>
    <message>
        <source>right arm, yellow glove</source>
        <translation>braccio destro, guanto giallo</translation>
    </message>
    <message>
        <source>left arm, white glove</source>
        <translation>braccio sinistro, guanto bianco</translation>
    </message>
    <message>
        <source>right arm, white glove</source>
        <translation>braccio destro, guanto bianco</translation>
    </message>
    <message>
        <source>left arm, frog hand</source>
        <translation>braccio sinistro, mano di rana</translation>
    </message>
    <message>
        <source>right arm, frog hand</source>
        <translation>braccio destro, mano di rana</translation>
    </message>
    <message>
        <source>right arm, showing muscles</source>
        <translation>braccio destro, mostra i muscoli</translation>
    </message>
    <message>
        <source>left arm, showing muscles</source>
        <translation>braccio sinistro, mostra i muscoli</translation>
    </message>
    <message>
        <source>left ear</source>
        <translation>orecchio sinistro</translation>
    </message>
    <message>
        <source>right ear</source>
        <translation>orecchio destro</translation>
    </message>
    <message>
        <source>right eyebrow, grey and bushy</source>
        <translation>sopracciglio destro, grigio e folto</translation>
    </message>
    <message>
        <source>left eyebrow, grey and bushy</source>
        <translation>sopracciglio sinistro, grigio e folto</translation>
    </message>
    <message>
        <source>right eyebrow, thin black arch</source>
        <translation>sopracciglio destro, arco nero sottile</translation>
    </message>
    <message>
        <source>left eyebrow, thin black arch</source>
        <translation>sopracciglio sinistro, arco nero sottile</translation>
    </message>
    <message>
        <source>right eyebrow, long black and red</source>
        <translation>sopracciglio destro, lungo, nero e rosso</translation>
    </message>
    <message>
        <source>left eyebrow, long black and red</source>
        <translation>sopracciglio sinistro, lungo, nero e rosso</translation>
    </message>
    <message>
        <source>right eyebrow, black and fuzzy</source>
        <translation>sopracciglio destro, nero e peloso</translation>
    </message>
    <message>
        <source>left eyebrow, black and fuzzy</source>
        <translation>sopracciglio sinistro, nero e peloso</translation>
    </message>
    <message>
        <source>left eye, pink lid and lashes</source>
        <translation>occhio sinistro, palpebra rosa e ciglia</translation>
    </message>
    <message>
        <source>right eye, pink lid and lashes</source>
        <translation>occhio destro, palpebra rosa e ciglia</translation>
    </message>
    <message>
        <source>left eye, blue rim</source>
        <translation>occhio sinistro, bordo blu</translation>
    </message>
    <message>
        <source>right eye, blue rim</source>
        <translation>occhio destro, bordo blu</translation>
    </message>
    <message>
        <source>left eye, tall oval</source>
        <translation>occhio sinistro, ovale alto</translation>
    </message>
    <message>
        <source>right eye, tall oval</source>
        <translation>occhio destro, ovale alto</translation>
    </message>
    <message>
        <source>left eye, small oval</source>
        <translation>occhio sinistro, ovale piccolo</translation>
    </message>
    <message>
        <source>right eye, small oval</source>
        <translation>occhio destro, ovale piccolo</translation>
    </message>
    <message>
        <source>left eye, green lid</source>
        <translation>occhio sinistro, palpebra verde</translation>
    </message>
    <message>
        <source>right eye, green lid</source>
        <translation>occhio destro, palpebra verde</translation>
    </message>
    <message>
        <source>left eye, heavy black lid</source>
        <translation>occhio sinistro, palpebra nera pesante</translation>
    </message>
    <message>
        <source>right eye, heavy black lid</source>
        <translation>occhio destro, palpebra nera pesante</translation>
    </message>
    <message>
        <source>left eye, slanting black lid</source>
        <translation>occhio sinistro, palpebra nera obliqua</translation>
    </message>
    <message>
        <source>right eye, slanting black lid</source>
        <translation>occhio destro, palpebra nera obliqua</translation>
    </message>
    <message>
        <source>two eyes and a grey nose</source>
        <translation>due occhi e un naso grigio</translation>
    </message>
    <message>
        <source>left eye, blue lid</source>
        <translation>occhio sinistro, palpebra blu</translation>
    </message>
    <message>
        <source>right eye, blue lid</source>
        <translation>occhio destro, palpebra blu</translation>
    </message>
    <message>
        <source>left eye, lashes and blue iris</source>
        <translation>occhio sinistro, ciglia e iride blu</translation>
    </message>
    <message>
        <source>right eye, lashes and blue iris</source>
        <translation>occhio destro, ciglia e iride blu</translation>
    </message>
    <message>
        <source>round eye, big pupil</source>
        <translation>occhio tondo, pupilla grande</translation>
    </message>
    <message>
        <source>round eye, ring pupil</source>
        <translation>occhio tondo, pupilla ad anello</translation>
    </message>
    <message>
        <source>wide smiling mouth</source>
        <translation>bocca larga e sorridente</translation>
    </message>
    <message>
        <source>lopsided open mouth</source>
        <translation>bocca aperta storta</translation>
    </message>
    <message>
        <source>orange nose and buck-toothed smile</source>
        <translation>naso arancione e sorriso a dentoni</translation>
    </message>
    <message>
        <source>big grin with two teeth</source>
        <translation>gran sorriso con due denti</translation>
    </message>
    <message>
        <source>open mouth with a row of teeth</source>
        <translation>bocca aperta con una fila di denti</translation>
    </message>
    <message>
        <source>simple smile line</source>
        <translation>semplice sorriso</translation>
    </message>
    <message>
        <source>red triangle nose</source>
        <translation>naso rosso a triangolo</translation>
    </message>
    <message>
        <source>big brown nose</source>
        <translation>naso grande marrone</translation>
    </message>
    <message>
        <source>round orange nose</source>
        <translation>naso tondo arancione</translation>
    </message>
    <message>
        <source>round red nose</source>
        <translation>naso tondo rosso</translation>
    </message>
    <message>
        <source>round grey nose</source>
        <translation>naso tondo grigio</translation>
    </message>
    <message>
        <source>pig snout</source>
        <translation>muso di maialino</translation>
    </message>
    <message>
        <source>orange bulb nose</source>
        <translation>naso arancione a patata</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Options:</source>
        <translation>Opzioni:</translation>
    </message>
    <message>
        <source>A toy for children: give a cartoon fruit a face with picture stickers.
F1 in the window opens its help page. The options of every Qt program, such as
-platform, are accepted too.</source>
        <translation>Un giocattolo per bambini: dai una faccia a un frutto disegnato con gli adesivi.
F1 nella finestra apre la pagina di aiuto. Sono accettate anche le opzioni di
ogni programma Qt, come -platform.</translation>
    </message>
    <message>
        <source>Show this help and end.</source>
        <translation>Mostra questo aiuto ed esce.</translation>
    </message>
    <message>
        <source>Show the version and end.</source>
        <translation>Mostra la versione ed esce.</translation>
    </message>
    <message>
        <source>Open the settings for grown-ups at start, once the grown-ups&apos; question is answered.</source>
        <translation>Apre le impostazioni per i grandi all&apos;avvio, dopo la risposta alla domanda per i grandi.</translation>
    </message>
    <message>
        <source>%1 For this run: %2.</source>
        <translation>%1 Per questa volta: %2.</translation>
    </message>
    <message>
        <source>value</source>
        <translation>valore</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;.</source>
        <translation>argomento inatteso «%1».</translation>
    </message>
    <message>
        <source>--%1=%2: the value must be %3.</source>
        <translation>--%1=%2: il valore deve essere %3.</translation>
    </message>
    <message>
        <source>%1 and %2 cannot both be given.</source>
        <translation>%1 e %2 non possono essere dati insieme.</translation>
    </message>
    <message>
        <source>Usage: pictavo [options] [PICTURE.png]</source>
        <translation>Uso: pictavo [opzioni] [DISEGNO.png]</translation>
    </message>
    <message>
        <source>Arguments:</source>
        <translation>Argomenti:</translation>
    </message>
    <message>
        <source>A picture saved with Ctrl+S, to start with it in the scene.</source>
        <translation>Un disegno salvato con Ctrl+S, per ricominciare da lì.</translation>
    </message>
</context>
<context>
    <name>Folders</name>
    <message>
        <source>the folder %1 cannot be made, because %2 is a file</source>
        <translation>la cartella %1 non può essere creata, perché %2 è un file</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made (%2)</source>
        <translation>la cartella %1 non può essere creata (%2)</translation>
    </message>
</context>
<context>
    <name>GateQuestion</name>
    <message>
        <source>three</source>
        <translation>tre</translation>
    </message>
    <message>
        <source>four</source>
        <translation>quattro</translation>
    </message>
    <message>
        <source>five</source>
        <translation>cinque</translation>
    </message>
    <message>
        <source>six</source>
        <translation>sei</translation>
    </message>
    <message>
        <source>seven</source>
        <translation>sette</translation>
    </message>
    <message>
        <source>eight</source>
        <translation>otto</translation>
    </message>
    <message>
        <source>nine</source>
        <translation>nove</translation>
    </message>
    <message>
        <source>Grown-ups: what is %1 times %2?</source>
        <translation>Per i grandi: quanto fa %1 per %2?</translation>
    </message>
</context>
<context>
    <name>LastPicture</name>
    <message>
        <source>%1 cannot be read (%2); the last picture is not brought back.</source>
        <translation>%1 non può essere letto (%2); l&apos;ultimo disegno non torna.</translation>
    </message>
    <message>
        <source>not a file</source>
        <translation>non è un file</translation>
    </message>
    <message>
        <source>%1 %2; the last picture is not brought back.</source>
        <translation>%1 %2; l&apos;ultimo disegno non torna.</translation>
    </message>
    <message>
        <source>%1; the last picture is not kept.</source>
        <translation>%1; l&apos;ultimo disegno non viene tenuto.</translation>
    </message>
    <message>
        <source>%1 cannot be written (%2); the last picture is not kept.</source>
        <translation>%1 non può essere scritto (%2); l&apos;ultimo disegno non viene tenuto.</translation>
    </message>
</context>
<context>
    <name>PictureGallery</name>
    <message>
        <source>The pictures folder %1 cannot be read (%2).</source>
        <translation>La cartella delle immagini %1 non si può leggere (%2).</translation>
    </message>
</context>
<context>
    <name>Portrait</name>
    <message>
        <source>the file %1 cannot be written</source>
        <translation>il file %1 non può essere scritto</translation>
    </message>
    <message>
        <source>the printer %1 cannot be used</source>
        <translation>la stampante %1 non può essere usata</translation>
    </message>
    <message>
        <source>the printer %1 did not take the page</source>
        <translation>la stampante %1 non ha accettato la pagina</translation>
    </message>
    <message>
        <source>the folder %1 cannot be written to (%2)</source>
        <translation>non si può scrivere nella cartella %1 (%2)</translation>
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
        <translation>è troncato</translation>
    </message>
    <message>
        <source>is damaged</source>
        <translation>è danneggiato</translation>
    </message>
    <message>
        <source>is not a PNG image</source>
        <translation>non è un&apos;immagine PNG</translation>
    </message>
    <message>
        <source>holds a Pictavo picture that is too large to read</source>
        <translation>contiene un disegno di Pictavo troppo grande da leggere</translation>
    </message>
    <message>
        <source>holds two Pictavo pictures</source>
        <translation>contiene due disegni di Pictavo</translation>
    </message>
    <message>
        <source>is not a picture saved by Pictavo</source>
        <translation>non è un disegno salvato da Pictavo</translation>
    </message>
    <message>
        <source>is a folder, not a picture</source>
        <translation>è una cartella, non un disegno</translation>
    </message>
    <message>
        <source>is not a file</source>
        <translation>non è un file</translation>
    </message>
    <message>
        <source>is too large to be a picture saved by Pictavo</source>
        <translation>è troppo grande per essere un disegno salvato da Pictavo</translation>
    </message>
    <message>
        <source>does not exist</source>
        <translation>non esiste</translation>
    </message>
    <message>
        <source>cannot be read (%1)</source>
        <translation>non può essere letto (%1)</translation>
    </message>
</context>
<context>
    <name>SceneStateFile</name>
    <message>
        <source>is empty</source>
        <translation>è vuoto</translation>
    </message>
    <message>
        <source>is too large to be a Pictavo picture</source>
        <translation>è troppo grande per essere un disegno di Pictavo</translation>
    </message>
    <message>
        <source>is not a Pictavo picture</source>
        <translation>non è un disegno di Pictavo</translation>
    </message>
    <message>
        <source>is cut short</source>
        <translation>è troncato</translation>
    </message>
    <message>
        <source>was written by a newer version of Pictavo</source>
        <translation>è stato scritto da una versione più recente di Pictavo</translation>
    </message>
    <message>
        <source>has a background that is not 1 to 4</source>
        <translation>ha uno sfondo che non è da 1 a 4</translation>
    </message>
    <message>
        <source>has a line (%1) that is not a sticker&apos;s place</source>
        <translation>ha una riga (%1) che non è il posto di un adesivo</translation>
    </message>
    <message>
        <source>does not name the background and every sticker</source>
        <translation>non nomina lo sfondo e ogni adesivo</translation>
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
        <translation>il percorso completo di una cartella, o niente per quella predefinita</translation>
    </message>
    <message>
        <source>folder</source>
        <translation>cartella</translation>
    </message>
    <message>
        <source>a number of %1 from %2 to %3</source>
        <translation>un numero di %1 da %2 a %3</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>The language of the toy&apos;s words, for children and grown-ups alike. A change applies when the toy is next started.</source>
        <translation>La lingua delle parole del giocattolo, per bambini e grandi. Un cambio vale dal prossimo avvio del giocattolo.</translation>
    </message>
    <message>
        <source>The desktop&apos;s language</source>
        <translation>La lingua del computer</translation>
    </message>
    <message>
        <source>code</source>
        <translation>codice</translation>
    </message>
    <message>
        <source>nothing for the desktop&apos;s language, or %1</source>
        <translation>niente per la lingua del computer, o %1</translation>
    </message>
    <message>
        <source>The web site</source>
        <translation>Il sito web</translation>
    </message>
    <message>
        <source>What “More games”, the banner and the link under the fruit do.</source>
        <translation>Cosa fanno «Altri giochi», il banner e il link sotto il frutto.</translation>
    </message>
    <message>
        <source>Open the web site</source>
        <translation>Apri il sito</translation>
    </message>
    <message>
        <source>Ask a grown-up first</source>
        <translation>Chiedi prima a un grande</translation>
    </message>
    <message>
        <source>Never open it</source>
        <translation>Non aprirlo mai</translation>
    </message>
    <message>
        <source>Printing</source>
        <translation>Stampa</translation>
    </message>
    <message>
        <source>What Ctrl+P does: it prints the picture through the system&apos;s print dialog.</source>
        <translation>Cosa fa Ctrl+P: stampa il disegno con la finestra di stampa del sistema.</translation>
    </message>
    <message>
        <source>Open the print dialog</source>
        <translation>Apri la finestra di stampa</translation>
    </message>
    <message>
        <source>Ask a grown-up before printing</source>
        <translation>Chiedi a un grande prima</translation>
    </message>
    <message>
        <source>Never print</source>
        <translation>Non stampare mai</translation>
    </message>
    <message>
        <source>Where pictures are saved</source>
        <translation>Dove si salvano i disegni</translation>
    </message>
    <message>
        <source>The folder that Ctrl+S saves each picture into, as a PNG file.</source>
        <translation>La cartella in cui Ctrl+S salva ogni disegno, come file PNG.</translation>
    </message>
    <message>
        <source>Keep the last picture for next time</source>
        <translation>Tieni l&apos;ultimo disegno per la prossima volta</translation>
    </message>
    <message>
        <source>The face made last is written down and comes back with the first undo (Ctrl+Z) after the next start.</source>
        <translation>L&apos;ultima faccia fatta viene scritta e torna con il primo annulla (Ctrl+Z) dopo il prossimo avvio.</translation>
    </message>
    <message>
        <source>Keep it</source>
        <translation>Tienilo</translation>
    </message>
    <message>
        <source>Keep nothing (nothing is written)</source>
        <translation>Non tenere niente (non si scrive niente)</translation>
    </message>
    <message>
        <source>Keep the last picture for next time, for this run.</source>
        <translation>Tieni l&apos;ultimo disegno per la prossima volta, per questa volta.</translation>
    </message>
    <message>
        <source>Keep no picture and write nothing, for this run.</source>
        <translation>Non tenere nessun disegno e non scrivere niente, per questa volta.</translation>
    </message>
    <message>
        <source>Carry stickers with a click</source>
        <translation>Porta gli adesivi con un clic</translation>
    </message>
    <message>
        <source>For a child who cannot hold a button down while moving: a click picks a sticker up, it follows the mouse, the next click puts it down.</source>
        <translation>Per un bambino che non riesce a tenere premuto un tasto mentre muove: un clic prende un adesivo, segue il mouse, il clic dopo lo posa.</translation>
    </message>
    <message>
        <source>A click picks up, the next puts down</source>
        <translation>Un clic prende, il successivo posa</translation>
    </message>
    <message>
        <source>Drag with a button held (as usual)</source>
        <translation>Trascina tenendo premuto (come sempre)</translation>
    </message>
    <message>
        <source>A click picks a sticker up and the next click puts it down, for this run.</source>
        <translation>Un clic prende un adesivo e il clic dopo lo posa, per questa volta.</translation>
    </message>
    <message>
        <source>Play with switches</source>
        <translation>Gioca con i sensori</translation>
    </message>
    <message>
        <source>For a child who plays with big switches that send Space and Enter. A highlight goes round the kinds of sticker and the buttons, then the stickers, then the places on the fruit. With one switch it moves on by itself and Space chooses; with two, Space moves it on and Enter chooses.</source>
        <translation>Per un bambino che gioca con grandi sensori che mandano Spazio e Invio. Un segno passa sui tipi di adesivo e sui pulsanti, poi sugli adesivi, poi sui posti del frutto. Con un sensore va avanti da solo e Spazio sceglie; con due, Spazio lo sposta e Invio sceglie.</translation>
    </message>
    <message>
        <source>No switches (as usual)</source>
        <translation>Nessun sensore (come sempre)</translation>
    </message>
    <message>
        <source>One switch</source>
        <translation>Un sensore</translation>
    </message>
    <message>
        <source>Two switches</source>
        <translation>Due sensori</translation>
    </message>
    <message>
        <source>Time on each item with one switch</source>
        <translation>Tempo su ogni cosa con un sensore</translation>
    </message>
    <message>
        <source>How long the highlight stays on each item before it moves on by itself, in seconds. A child who needs longer to press the switch needs more.</source>
        <translation>Quanto resta il segno su ogni cosa prima di andare avanti da solo, in secondi. Un bambino che ha bisogno di più tempo per premere ne vuole di più.</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>secondi</translation>
    </message>
    <message>
        <source>Sounds</source>
        <translation>Suoni</translation>
    </message>
    <message>
        <source>A soft sound when a sticker is picked up and put down, a whoosh for “Clean Up” and a boing for “Change cartoon”.</source>
        <translation>Un suono morbido quando un adesivo viene preso e posato, un «fiuuu» per «Riordina» e un «boing» per «Cambia frutto».</translation>
    </message>
    <message>
        <source>Play sounds</source>
        <translation>Con i suoni</translation>
    </message>
    <message>
        <source>No sounds (as usual)</source>
        <translation>Senza suoni (come sempre)</translation>
    </message>
    <message>
        <source>Play the toy&apos;s sounds, for this run.</source>
        <translation>Con i suoni del gioco, per questa volta.</translation>
    </message>
    <message>
        <source>Play no sounds, for this run.</source>
        <translation>Senza suoni, per questa volta.</translation>
    </message>
    <message>
        <source>The saved pictures</source>
        <translation>I disegni salvati</translation>
    </message>
    <message>
        <source>What Ctrl+O does: it shows the pictures saved with Ctrl+S, to open one again.</source>
        <translation>Cosa fa Ctrl+O: mostra i disegni salvati con Ctrl+S, per riaprirne uno.</translation>
    </message>
    <message>
        <source>Show the pictures</source>
        <translation>Mostra i disegni</translation>
    </message>
    <message>
        <source>Ask a grown-up before showing them</source>
        <translation>Chiedi a un grande prima</translation>
    </message>
    <message>
        <source>Never show them</source>
        <translation>Non mostrarli mai</translation>
    </message>
    <message>
        <source>Say the stickers&apos; names</source>
        <translation>Dire il nome degli adesivi</translation>
    </message>
    <message>
        <source>Each sticker a child picks up has its name said aloud (“nose”), in the toy&apos;s language, by the computer&apos;s speech service. Nothing is said while a screen reader runs: it says the names itself.</source>
        <translation>Ogni adesivo che il bambino prende viene nominato ad alta voce («naso»), nella lingua del gioco, dal servizio vocale del computer. Mentre è attivo un lettore di schermo non si dice nulla: i nomi li dice lui.</translation>
    </message>
    <message>
        <source>Say the names</source>
        <translation>Dire i nomi</translation>
    </message>
    <message>
        <source>Say nothing (as usual)</source>
        <translation>Non dire nulla (come di consueto)</translation>
    </message>
    <message>
        <source>Say each sticker&apos;s name when it is picked up, for this run.</source>
        <translation>Dire il nome di ogni adesivo quando viene preso, per questo avvio.</translation>
    </message>
    <message>
        <source>Say no names, for this run.</source>
        <translation>Non dire nessun nome, per questo avvio.</translation>
    </message>
</context>
<context>
    <name>SettingsFile</name>
    <message>
        <source>is a folder, not a file</source>
        <translation>è una cartella, non un file</translation>
    </message>
    <message>
        <source>is not a plain file</source>
        <translation>non è un file normale</translation>
    </message>
    <message>
        <source>cannot be read (%1)</source>
        <translation>non può essere letto (%1)</translation>
    </message>
    <message>
        <source>is too large to be a settings file</source>
        <translation>è troppo grande per essere un file di impostazioni</translation>
    </message>
    <message>
        <source>is not a text file</source>
        <translation>non è un file di testo</translation>
    </message>
    <message>
        <source>(a value that is not text)</source>
        <translation>(un valore che non è testo)</translation>
    </message>
    <message>
        <source>%1: %2=%3 is not accepted (%4)</source>
        <translation>%1: %2=%3 non è accettato (%4)</translation>
    </message>
    <message>
        <source>%1; the file locks nothing</source>
        <translation>%1; il file non blocca niente</translation>
    </message>
    <message>
        <source>true or false</source>
        <translation>true o false</translation>
    </message>
    <message>
        <source>%1; none of its settings are used</source>
        <translation>%1; nessuna delle sue impostazioni è usata</translation>
    </message>
    <message>
        <source>cannot be read (no room for a working copy: %1); none of its settings are used</source>
        <translation>non può essere letto (non c&apos;è posto per una copia di lavoro: %1); nessuna delle sue impostazioni è usata</translation>
    </message>
    <message>
        <source>%1 cannot be written (%2)</source>
        <translation>%1 non può essere scritto (%2)</translation>
    </message>
    <message>
        <source>%1: the group has no closing ]</source>
        <translation>%1: al gruppo manca la ] di chiusura</translation>
    </message>
    <message>
        <source>%1: not a setting (no =); did you mean %2=%3?</source>
        <translation>%1: non è un&apos;impostazione (manca =); intendevi %2=%3?</translation>
    </message>
    <message>
        <source>%1: not a setting (no =); the line is left out</source>
        <translation>%1: non è un&apos;impostazione (manca =); la riga viene saltata</translation>
    </message>
    <message>
        <source>%1 in [%2] is not read; settings belong in [General]</source>
        <translation>%1 in [%2] non viene letto; le impostazioni vanno in [General]</translation>
    </message>
    <message>
        <source>%1: only a system-wide file can lock settings</source>
        <translation>%1: solo un file per tutto il sistema può bloccare le impostazioni</translation>
    </message>
    <message>
        <source>%1: not a setting; did you mean %2?</source>
        <translation>%1: non è un&apos;impostazione; intendevi %2?</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>the default</source>
        <translation>il valore predefinito</translation>
    </message>
    <message>
        <source>%1; using %2</source>
        <translation>%1; si usa %2</translation>
    </message>
    <message>
        <source>%1 is not a setting of this toy</source>
        <translation>%1 non è un&apos;impostazione di questo giocattolo</translation>
    </message>
    <message>
        <source>%1=%2 is not accepted (%3)</source>
        <translation>%1=%2 non è accettato (%3)</translation>
    </message>
    <message>
        <source>%1 is fixed by %2</source>
        <translation>%1 è fissato da %2</translation>
    </message>
    <message>
        <source>%1 is ignored: %2 fixes %3 to %4</source>
        <translation>%1 è ignorato: %2 fissa %3 a %4</translation>
    </message>
</context>
<context>
    <name>Spoken names</name>
    <message>
        <source>arm</source>
        <translation>braccio</translation>
    </message>
    <message>
        <source>frog hand</source>
        <translation>mano di rana</translation>
    </message>
    <message>
        <source>strong arm</source>
        <translation>braccio forte</translation>
    </message>
    <message>
        <source>ear</source>
        <translation>orecchio</translation>
    </message>
    <message>
        <source>eyebrow</source>
        <translation>sopracciglio</translation>
    </message>
    <message>
        <source>eye</source>
        <translation>occhio</translation>
    </message>
    <message>
        <source>two eyes</source>
        <translation>due occhi</translation>
    </message>
    <message>
        <source>mouth</source>
        <translation>bocca</translation>
    </message>
    <message>
        <source>nose and mouth</source>
        <translation>naso e bocca</translation>
    </message>
    <message>
        <source>nose</source>
        <translation>naso</translation>
    </message>
    <message>
        <source>pig nose</source>
        <translation>naso di maiale</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Change cartoon</source>
        <translation>Cambia frutto</translation>
    </message>
    <message>
        <source>Clean Up</source>
        <translation>Riordina</translation>
    </message>
    <message>
        <source>More games</source>
        <translation>Altri giochi</translation>
    </message>
</context>
<context>
    <name>pictavo::FolderField</name>
    <message>
        <source>Choose…</source>
        <translation>Scegli…</translation>
    </message>
    <message>
        <source>Use the default</source>
        <translation>Usa quella predefinita</translation>
    </message>
</context>
<context>
    <name>pictavo::GalleryModel</name>
    <message>
        <source>picture of %1, the %2, one sticker on it</source>
        <translation>disegno del %1, %2 con un adesivo</translation>
    </message>
    <message numerus="yes">
        <source>picture of %1, the %2, %3 stickers on it</source>
        <translation>
            <numerusform>disegno del %1, %2 con %3 adesivo</numerusform>
            <numerusform>disegno del %1, %2 con %3 adesivi</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>pictavo::GalleryView</name>
    <message>
        <source>Saved pictures</source>
        <translation>Disegni salvati</translation>
    </message>
    <message>
        <source>Your pictures</source>
        <translation>I tuoi disegni</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>No pictures yet. Ctrl+S saves the picture you make, and it shows here.</source>
        <translation>Ancora nessun disegno. Ctrl+S salva il disegno che fai, e compare qui.</translation>
    </message>
</context>
<context>
    <name>pictavo::HelpWindow</name>
    <message>
        <source> (the default)</source>
        <translation> (predefinito)</translation>
    </message>
    <message>
        <source>Empty</source>
        <translation>Vuoto</translation>
    </message>
    <message>
        <source>The full path of a folder, such as &lt;code&gt;/home/sam/Drawings&lt;/code&gt;.</source>
        <translation>Il percorso completo di una cartella, come &lt;code&gt;/home/sam/Disegni&lt;/code&gt;.</translation>
    </message>
    <message>
        <source>Empty (the default): &lt;code&gt;%1&lt;/code&gt;</source>
        <translation>Vuoto (predefinito): &lt;code&gt;%1&lt;/code&gt;</translation>
    </message>
    <message>
        <source>&lt;code&gt;%1&lt;/code&gt; to &lt;code&gt;%2&lt;/code&gt; %3, such as &lt;code&gt;%4&lt;/code&gt; (the default)</source>
        <translation>da &lt;code&gt;%1&lt;/code&gt; a &lt;code&gt;%2&lt;/code&gt; %3, come &lt;code&gt;%4&lt;/code&gt; (predefinito)</translation>
    </message>
    <message>
        <source>Pictavo help</source>
        <translation>Aiuto di Pictavo</translation>
    </message>
</context>
<context>
    <name>pictavo::PictureOpening</name>
    <message>
        <source>The picture could not be opened: %1 %2.</source>
        <translation>Non è stato possibile aprire il disegno: %1 %2.</translation>
    </message>
</context>
<context>
    <name>pictavo::PortraitCommands</name>
    <message>
        <source>The picture could not be saved: %1.</source>
        <translation>Non è stato possibile salvare il disegno: %1.</translation>
    </message>
    <message>
        <source>The picture could not be printed: %1.</source>
        <translation>Non è stato possibile stampare il disegno: %1.</translation>
    </message>
</context>
<context>
    <name>pictavo::QtSoundPlayer</name>
    <message>
        <source>This computer has no sound output that the toy can reach.</source>
        <translation>Questo computer non ha un&apos;uscita audio che il gioco possa raggiungere.</translation>
    </message>
    <message>
        <source>The computer&apos;s sound output cannot play the toy&apos;s sounds.</source>
        <translation>L&apos;uscita audio del computer non può riprodurre i suoni del gioco.</translation>
    </message>
    <message>
        <source>The computer&apos;s sound output stopped the toy&apos;s sounds.</source>
        <translation>L&apos;uscita audio del computer ha fermato i suoni del gioco.</translation>
    </message>
</context>
<context>
    <name>pictavo::SettingsWindow</name>
    <message>
        <source>Fixed for every account by %1.</source>
        <translation>Fissato per tutti gli account da %1.</translation>
    </message>
    <message>
        <source>Set for every account by %1; a choice here is yours alone.</source>
        <translation>Impostato per tutti gli account da %1; una scelta qui vale solo per te.</translation>
    </message>
    <message>
        <source>Each change applies at once and is kept for this account in %1.</source>
        <translation>Ogni cambio vale subito e viene tenuto per questo account in %1.</translation>
    </message>
    <message>
        <source>The settings could not be saved: %1.
Nothing was changed.</source>
        <translation>Non è stato possibile salvare le impostazioni: %1.
Non è cambiato niente.</translation>
    </message>
    <message>
        <source>Settings for grown-ups</source>
        <translation>Impostazioni per i grandi</translation>
    </message>
    <message>
        <source>Set to %1 for this run by %2.</source>
        <translation>Messo a %1 per questa volta da %2.</translation>
    </message>
</context>
<context>
    <name>pictavo::ToySounds</name>
    <message>
        <source>Sounds cannot be heard: %1</source>
        <translation>I suoni non si possono sentire: %1</translation>
    </message>
    <message>
        <source>The toy&apos;s sound output cannot be loaded: %1</source>
        <translation>Non si può caricare l&apos;uscita audio del gioco: %1</translation>
    </message>
</context>
<context>
    <name>pictavo::ToySpeech</name>
    <message>
        <source>the toy&apos;s speech module cannot be loaded: %1</source>
        <translation>il modulo vocale del gioco non può essere caricato: %1</translation>
    </message>
    <message>
        <source>Names cannot be heard: %1</source>
        <translation>I nomi non si possono sentire: %1</translation>
    </message>
    <message>
        <source>A screen reader runs: it says the names, so the toy says none itself.</source>
        <translation>È attivo un lettore di schermo: dice lui i nomi, quindi il gioco non ne dice nessuno.</translation>
    </message>
    <message>
        <source>the speech service cannot be reached (%1).</source>
        <translation>il servizio vocale non è raggiungibile (%1).</translation>
    </message>
    <message>
        <source>the speech service stopped answering.</source>
        <translation>il servizio vocale ha smesso di rispondere.</translation>
    </message>
    <message>
        <source>no voice on this computer speaks %1.</source>
        <translation>nessuna voce di questo computer parla %1.</translation>
    </message>
</context>
<context>
    <name>pictavo::TryItRow</name>
    <message>
        <source>Try it</source>
        <translation>Prova</translation>
    </message>
</context>
<context>
    <name>pictavo::WindowScanning</name>
    <message>
        <source>My pictures</source>
        <translation>I miei disegni</translation>
    </message>
</context>
</TS>
