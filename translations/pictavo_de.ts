<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AccessibleScene</name>
    <message>
        <source>Play area</source>
        <translation>Spielfläche</translation>
    </message>
    <message>
        <source>The arrow keys, Page Up and Page Down choose a sticker; Enter or Space picks it up and puts it down; Esc puts it back.</source>
        <translation>Die Pfeiltasten, Bild auf und Bild ab wählen einen Sticker; Enter oder Leertaste nimmt ihn auf und legt ihn ab; Esc legt ihn zurück.</translation>
    </message>
</context>
<context>
    <name>Catalogue</name>
    <message>
        <source>apple</source>
        <translation>Apfel</translation>
    </message>
    <message>
        <source>tomato</source>
        <translation>Tomate</translation>
    </message>
    <message>
        <source>pumpkin</source>
        <translation>Kürbis</translation>
    </message>
    <message>
        <source>pear</source>
        <translation>Birne</translation>
    </message>
    <message>
        <source>left arm, yellow glove</source>
        <translation>linker Arm, gelber Handschuh</translation>
    </message>
    <message>
        <source>right arm, yellow glove</source>
        <translation>rechter Arm, gelber Handschuh</translation>
    </message>
    <message>
        <source>left arm, white glove</source>
        <translation>linker Arm, weißer Handschuh</translation>
    </message>
    <message>
        <source>right arm, white glove</source>
        <translation>rechter Arm, weißer Handschuh</translation>
    </message>
    <message>
        <source>left arm, frog hand</source>
        <translation>linker Arm, Froschhand</translation>
    </message>
    <message>
        <source>right arm, frog hand</source>
        <translation>rechter Arm, Froschhand</translation>
    </message>
    <message>
        <source>right arm, showing muscles</source>
        <translation>rechter Arm, zeigt Muskeln</translation>
    </message>
    <message>
        <source>left arm, showing muscles</source>
        <translation>linker Arm, zeigt Muskeln</translation>
    </message>
    <message>
        <source>left ear</source>
        <translation>linkes Ohr</translation>
    </message>
    <message>
        <source>right ear</source>
        <translation>rechtes Ohr</translation>
    </message>
    <message>
        <source>right eyebrow, grey and bushy</source>
        <translation>rechte Augenbraue, grau und buschig</translation>
    </message>
    <message>
        <source>left eyebrow, grey and bushy</source>
        <translation>linke Augenbraue, grau und buschig</translation>
    </message>
    <message>
        <source>right eyebrow, thin black arch</source>
        <translation>rechte Augenbraue, dünner schwarzer Bogen</translation>
    </message>
    <message>
        <source>left eyebrow, thin black arch</source>
        <translation>linke Augenbraue, dünner schwarzer Bogen</translation>
    </message>
    <message>
        <source>right eyebrow, long black and red</source>
        <translation>rechte Augenbraue, lang, schwarz und rot</translation>
    </message>
    <message>
        <source>left eyebrow, long black and red</source>
        <translation>linke Augenbraue, lang, schwarz und rot</translation>
    </message>
    <message>
        <source>right eyebrow, black and fuzzy</source>
        <translation>rechte Augenbraue, schwarz und flauschig</translation>
    </message>
    <message>
        <source>left eyebrow, black and fuzzy</source>
        <translation>linke Augenbraue, schwarz und flauschig</translation>
    </message>
    <message>
        <source>left eye, pink lid and lashes</source>
        <translation>linkes Auge, rosa Lid und Wimpern</translation>
    </message>
    <message>
        <source>right eye, pink lid and lashes</source>
        <translation>rechtes Auge, rosa Lid und Wimpern</translation>
    </message>
    <message>
        <source>left eye, blue rim</source>
        <translation>linkes Auge, blauer Rand</translation>
    </message>
    <message>
        <source>right eye, blue rim</source>
        <translation>rechtes Auge, blauer Rand</translation>
    </message>
    <message>
        <source>left eye, tall oval</source>
        <translation>linkes Auge, hohes Oval</translation>
    </message>
    <message>
        <source>right eye, tall oval</source>
        <translation>rechtes Auge, hohes Oval</translation>
    </message>
    <message>
        <source>left eye, small oval</source>
        <translation>linkes Auge, kleines Oval</translation>
    </message>
    <message>
        <source>right eye, small oval</source>
        <translation>rechtes Auge, kleines Oval</translation>
    </message>
    <message>
        <source>left eye, green lid</source>
        <translation>linkes Auge, grünes Lid</translation>
    </message>
    <message>
        <source>right eye, green lid</source>
        <translation>rechtes Auge, grünes Lid</translation>
    </message>
    <message>
        <source>left eye, heavy black lid</source>
        <translation>linkes Auge, schweres schwarzes Lid</translation>
    </message>
    <message>
        <source>right eye, heavy black lid</source>
        <translation>rechtes Auge, schweres schwarzes Lid</translation>
    </message>
    <message>
        <source>left eye, slanting black lid</source>
        <translation>linkes Auge, schräges schwarzes Lid</translation>
    </message>
    <message>
        <source>right eye, slanting black lid</source>
        <translation>rechtes Auge, schräges schwarzes Lid</translation>
    </message>
    <message>
        <source>two eyes and a grey nose</source>
        <translation>zwei Augen und eine graue Nase</translation>
    </message>
    <message>
        <source>left eye, blue lid</source>
        <translation>linkes Auge, blaues Lid</translation>
    </message>
    <message>
        <source>right eye, blue lid</source>
        <translation>rechtes Auge, blaues Lid</translation>
    </message>
    <message>
        <source>left eye, lashes and blue iris</source>
        <translation>linkes Auge, Wimpern und blaue Iris</translation>
    </message>
    <message>
        <source>right eye, lashes and blue iris</source>
        <translation>rechtes Auge, Wimpern und blaue Iris</translation>
    </message>
    <message>
        <source>round eye, big pupil</source>
        <translation>rundes Auge, große Pupille</translation>
    </message>
    <message>
        <source>round eye, ring pupil</source>
        <translation>rundes Auge, Ringpupille</translation>
    </message>
    <message>
        <source>wide smiling mouth</source>
        <translation>breiter lachender Mund</translation>
    </message>
    <message>
        <source>lopsided open mouth</source>
        <translation>schiefer offener Mund</translation>
    </message>
    <message>
        <source>orange nose and buck-toothed smile</source>
        <translation>orange Nase und Hasenzahn-Lächeln</translation>
    </message>
    <message>
        <source>big grin with two teeth</source>
        <translation>breites Grinsen mit zwei Zähnen</translation>
    </message>
    <message>
        <source>open mouth with a row of teeth</source>
        <translation>offener Mund mit einer Reihe Zähne</translation>
    </message>
    <message>
        <source>simple smile line</source>
        <translation>einfacher Lächelstrich</translation>
    </message>
    <message>
        <source>red triangle nose</source>
        <translation>rote Dreiecksnase</translation>
    </message>
    <message>
        <source>big brown nose</source>
        <translation>große braune Nase</translation>
    </message>
    <message>
        <source>round orange nose</source>
        <translation>runde orange Nase</translation>
    </message>
    <message>
        <source>round red nose</source>
        <translation>runde rote Nase</translation>
    </message>
    <message>
        <source>round grey nose</source>
        <translation>runde graue Nase</translation>
    </message>
    <message>
        <source>pig snout</source>
        <translation>Schweinerüssel</translation>
    </message>
    <message>
        <source>orange bulb nose</source>
        <translation>orange Knollennase</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Options:</source>
        <translation>Optionen:</translation>
    </message>
    <message>
        <source>A toy for children: give a cartoon fruit a face with picture stickers.
F1 in the window opens its help page. The options of every Qt program, such as
-platform, are accepted too.</source>
        <translation>Ein Spielzeug für Kinder: Gib einer gezeichneten Frucht mit Bildstickern ein Gesicht.
F1 im Fenster öffnet die Hilfeseite. Die Optionen jedes Qt-Programms, etwa
-platform, gehen auch.</translation>
    </message>
    <message>
        <source>Show this help and end.</source>
        <translation>Zeigt diese Hilfe und endet.</translation>
    </message>
    <message>
        <source>Show the version and end.</source>
        <translation>Zeigt die Version und endet.</translation>
    </message>
    <message>
        <source>Open the settings for grown-ups at start, once the grown-ups&apos; question is answered.</source>
        <translation>Öffnet beim Start die Einstellungen für Erwachsene, sobald die Frage für Erwachsene beantwortet ist.</translation>
    </message>
    <message>
        <source>%1 For this run: %2.</source>
        <translation>%1 Für diesen Start: %2.</translation>
    </message>
    <message>
        <source>value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;.</source>
        <translation>unerwartetes Argument „%1“.</translation>
    </message>
    <message>
        <source>--%1=%2: the value must be %3.</source>
        <translation>--%1=%2: Der Wert muss %3 sein.</translation>
    </message>
    <message>
        <source>%1 and %2 cannot both be given.</source>
        <translation>%1 und %2 gehen nicht zusammen.</translation>
    </message>
    <message>
        <source>Usage: pictavo [options] [PICTURE.png]</source>
        <translation>Aufruf: pictavo [Optionen] [BILD.png]</translation>
    </message>
    <message>
        <source>Arguments:</source>
        <translation>Argumente:</translation>
    </message>
    <message>
        <source>A picture saved with Ctrl+S, to start with it in the scene.</source>
        <translation>Ein mit Strg+S gespeichertes Bild, um damit anzufangen.</translation>
    </message>
</context>
<context>
    <name>Folders</name>
    <message>
        <source>the folder %1 cannot be made, because %2 is a file</source>
        <translation>der Ordner %1 kann nicht angelegt werden, weil %2 eine Datei ist</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made (%2)</source>
        <translation>der Ordner %1 kann nicht angelegt werden (%2)</translation>
    </message>
</context>
<context>
    <name>GateQuestion</name>
    <message>
        <source>three</source>
        <translation>drei</translation>
    </message>
    <message>
        <source>four</source>
        <translation>vier</translation>
    </message>
    <message>
        <source>five</source>
        <translation>fünf</translation>
    </message>
    <message>
        <source>six</source>
        <translation>sechs</translation>
    </message>
    <message>
        <source>seven</source>
        <translation>sieben</translation>
    </message>
    <message>
        <source>eight</source>
        <translation>acht</translation>
    </message>
    <message>
        <source>nine</source>
        <translation>neun</translation>
    </message>
    <message>
        <source>Grown-ups: what is %1 times %2?</source>
        <translation>Für Erwachsene: Was ist %1 mal %2?</translation>
    </message>
</context>
<context>
    <name>LastPicture</name>
    <message>
        <source>%1 cannot be read (%2); the last picture is not brought back.</source>
        <translation>%1 kann nicht gelesen werden (%2); das letzte Bild kommt nicht zurück.</translation>
    </message>
    <message>
        <source>not a file</source>
        <translation>keine Datei</translation>
    </message>
    <message>
        <source>%1 %2; the last picture is not brought back.</source>
        <translation>%1 %2; das letzte Bild kommt nicht zurück.</translation>
    </message>
    <message>
        <source>%1; the last picture is not kept.</source>
        <translation>%1; das letzte Bild wird nicht aufbewahrt.</translation>
    </message>
    <message>
        <source>%1 cannot be written (%2); the last picture is not kept.</source>
        <translation>%1 kann nicht geschrieben werden (%2); das letzte Bild wird nicht aufbewahrt.</translation>
    </message>
</context>
<context>
    <name>PictureGallery</name>
    <message>
        <source>The pictures folder %1 cannot be read (%2).</source>
        <translation>Der Bilderordner %1 kann nicht gelesen werden (%2).</translation>
    </message>
</context>
<context>
    <name>Portrait</name>
    <message>
        <source>the file %1 cannot be written</source>
        <translation>die Datei %1 kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>the printer %1 cannot be used</source>
        <translation>der Drucker %1 kann nicht benutzt werden</translation>
    </message>
    <message>
        <source>the printer %1 did not take the page</source>
        <translation>der Drucker %1 hat die Seite nicht angenommen</translation>
    </message>
    <message>
        <source>the folder %1 cannot be written to (%2)</source>
        <translation>in den Ordner %1 kann nicht geschrieben werden (%2)</translation>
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
        <translation>ist abgeschnitten</translation>
    </message>
    <message>
        <source>is damaged</source>
        <translation>ist beschädigt</translation>
    </message>
    <message>
        <source>is not a PNG image</source>
        <translation>ist kein PNG-Bild</translation>
    </message>
    <message>
        <source>holds a Pictavo picture that is too large to read</source>
        <translation>enthält ein Pictavo-Bild, das zu groß zum Lesen ist</translation>
    </message>
    <message>
        <source>holds two Pictavo pictures</source>
        <translation>enthält zwei Pictavo-Bilder</translation>
    </message>
    <message>
        <source>is not a picture saved by Pictavo</source>
        <translation>ist kein von Pictavo gespeichertes Bild</translation>
    </message>
    <message>
        <source>is a folder, not a picture</source>
        <translation>ist ein Ordner, kein Bild</translation>
    </message>
    <message>
        <source>is not a file</source>
        <translation>ist keine Datei</translation>
    </message>
    <message>
        <source>is too large to be a picture saved by Pictavo</source>
        <translation>ist zu groß für ein von Pictavo gespeichertes Bild</translation>
    </message>
    <message>
        <source>does not exist</source>
        <translation>gibt es nicht</translation>
    </message>
    <message>
        <source>cannot be read (%1)</source>
        <translation>kann nicht gelesen werden (%1)</translation>
    </message>
</context>
<context>
    <name>SceneStateFile</name>
    <message>
        <source>is empty</source>
        <translation>ist leer</translation>
    </message>
    <message>
        <source>is too large to be a Pictavo picture</source>
        <translation>ist zu groß für ein Pictavo-Bild</translation>
    </message>
    <message>
        <source>is not a Pictavo picture</source>
        <translation>ist kein Pictavo-Bild</translation>
    </message>
    <message>
        <source>is cut short</source>
        <translation>ist abgeschnitten</translation>
    </message>
    <message>
        <source>was written by a newer version of Pictavo</source>
        <translation>wurde von einer neueren Version von Pictavo geschrieben</translation>
    </message>
    <message>
        <source>has a background that is not 1 to 4</source>
        <translation>hat einen Hintergrund, der nicht 1 bis 4 ist</translation>
    </message>
    <message>
        <source>has a line (%1) that is not a sticker&apos;s place</source>
        <translation>hat eine Zeile (%1), die kein Platz eines Stickers ist</translation>
    </message>
    <message>
        <source>does not name the background and every sticker</source>
        <translation>nennt nicht den Hintergrund und jeden Sticker</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>%1 or %2</source>
        <translation>%1 oder %2</translation>
    </message>
    <message>
        <source>the full path of a folder, or nothing for the default</source>
        <translation>der volle Pfad eines Ordners, oder nichts für den üblichen</translation>
    </message>
    <message>
        <source>folder</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>a number of %1 from %2 to %3</source>
        <translation>eine Zahl von %2 bis %3 (%1)</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>The language of the toy&apos;s words, for children and grown-ups alike. A change applies when the toy is next started.</source>
        <translation>Die Sprache, in der das Spielzeug spricht, für Kinder und Erwachsene. Sie wechselt erst beim nächsten Start.</translation>
    </message>
    <message>
        <source>The desktop&apos;s language</source>
        <translation>Sprache des Computers</translation>
    </message>
    <message>
        <source>code</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>nothing for the desktop&apos;s language, or %1</source>
        <translation>nichts für die Sprache des Computers, oder %1</translation>
    </message>
    <message>
        <source>The web site</source>
        <translation>Die Webseite</translation>
    </message>
    <message>
        <source>What “More games”, the banner and the link under the fruit do.</source>
        <translation>Was „Mehr Spiele“, das Banner und der Link unter der Frucht tun.</translation>
    </message>
    <message>
        <source>Open the web site</source>
        <translation>Webseite öffnen</translation>
    </message>
    <message>
        <source>Ask a grown-up first</source>
        <translation>Erst einen Erwachsenen fragen</translation>
    </message>
    <message>
        <source>Never open it</source>
        <translation>Nie öffnen</translation>
    </message>
    <message>
        <source>Printing</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>What Ctrl+P does: it prints the picture through the system&apos;s print dialog.</source>
        <translation>Was Strg+P tut: Es druckt das Bild über den Druckdialog des Systems.</translation>
    </message>
    <message>
        <source>Open the print dialog</source>
        <translation>Druckdialog öffnen</translation>
    </message>
    <message>
        <source>Ask a grown-up before printing</source>
        <translation>Vor dem Drucken Erwachsene fragen</translation>
    </message>
    <message>
        <source>Never print</source>
        <translation>Nie drucken</translation>
    </message>
    <message>
        <source>Where pictures are saved</source>
        <translation>Wo Bilder gespeichert werden</translation>
    </message>
    <message>
        <source>The folder that Ctrl+S saves each picture into, as a PNG file.</source>
        <translation>Der Ordner, in den Strg+S jedes Bild als PNG-Datei speichert.</translation>
    </message>
    <message>
        <source>Keep the last picture for next time</source>
        <translation>Das letzte Bild für das nächste Mal aufheben</translation>
    </message>
    <message>
        <source>The face made last is written down and comes back with the first undo (Ctrl+Z) after the next start.</source>
        <translation>Das zuletzt gemachte Gesicht wird aufgeschrieben und kommt beim ersten Rückgängig (Strg+Z) nach dem nächsten Start zurück.</translation>
    </message>
    <message>
        <source>Keep it</source>
        <translation>Aufheben</translation>
    </message>
    <message>
        <source>Keep nothing (nothing is written)</source>
        <translation>Nichts aufheben (nichts wird geschrieben)</translation>
    </message>
    <message>
        <source>Keep the last picture for next time, for this run.</source>
        <translation>Das letzte Bild für das nächste Mal aufheben, für diesen Start.</translation>
    </message>
    <message>
        <source>Keep no picture and write nothing, for this run.</source>
        <translation>Kein Bild aufheben und nichts schreiben, für diesen Start.</translation>
    </message>
    <message>
        <source>Carry stickers with a click</source>
        <translation>Sticker mit einem Klick tragen</translation>
    </message>
    <message>
        <source>For a child who cannot hold a button down while moving: a click picks a sticker up, it follows the mouse, the next click puts it down.</source>
        <translation>Für ein Kind, das beim Bewegen keine Taste gedrückt halten kann: Ein Klick nimmt einen Sticker auf, er folgt der Maus, der nächste Klick legt ihn ab.</translation>
    </message>
    <message>
        <source>A click picks up, the next puts down</source>
        <translation>Ein Klick nimmt, der nächste legt ab</translation>
    </message>
    <message>
        <source>Drag with a button held (as usual)</source>
        <translation>Mit gedrückter Taste ziehen (wie üblich)</translation>
    </message>
    <message>
        <source>A click picks a sticker up and the next click puts it down, for this run.</source>
        <translation>Ein Klick nimmt einen Sticker auf und der nächste legt ihn ab, für diesen Start.</translation>
    </message>
    <message>
        <source>Play with switches</source>
        <translation>Mit Tastern spielen</translation>
    </message>
    <message>
        <source>For a child who plays with big switches that send Space and Enter. A highlight goes round the kinds of sticker and the buttons, then the stickers, then the places on the fruit. With one switch it moves on by itself and Space chooses; with two, Space moves it on and Enter chooses.</source>
        <translation>Für ein Kind, das mit großen Tastern spielt, die Leertaste und Enter senden. Eine Markierung geht über die Arten von Stickern und die Knöpfe, dann die Sticker, dann die Plätze auf der Frucht. Mit einem Taster wandert sie von selbst und die Leertaste wählt; mit zweien schiebt die Leertaste sie weiter und Enter wählt.</translation>
    </message>
    <message>
        <source>No switches (as usual)</source>
        <translation>Keine Taster (wie üblich)</translation>
    </message>
    <message>
        <source>One switch</source>
        <translation>Ein Taster</translation>
    </message>
    <message>
        <source>Two switches</source>
        <translation>Zwei Taster</translation>
    </message>
    <message>
        <source>Time on each item with one switch</source>
        <translation>Zeit auf jedem Teil mit einem Taster</translation>
    </message>
    <message>
        <source>How long the highlight stays on each item before it moves on by itself, in seconds. A child who needs longer to press the switch needs more.</source>
        <translation>Wie lange die Markierung auf jedem Teil bleibt, bevor sie von selbst weitergeht, in Sekunden. Ein Kind, das länger zum Drücken braucht, braucht mehr.</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>Sekunden</translation>
    </message>
    <message>
        <source>Sounds</source>
        <translation>Töne</translation>
    </message>
    <message>
        <source>A soft sound when a sticker is picked up and put down, a whoosh for “Clean Up” and a boing for “Change cartoon”.</source>
        <translation>Ein weiches Geräusch, wenn ein Aufkleber aufgenommen und abgelegt wird, ein „Wusch“ für „Aufräumen“ und ein „Boing“ für „Andere Figur“.</translation>
    </message>
    <message>
        <source>Play sounds</source>
        <translation>Mit Tönen</translation>
    </message>
    <message>
        <source>No sounds (as usual)</source>
        <translation>Ohne Töne (wie üblich)</translation>
    </message>
    <message>
        <source>Play the toy&apos;s sounds, for this run.</source>
        <translation>Die Töne des Spiels spielen, für diesen Start.</translation>
    </message>
    <message>
        <source>Play no sounds, for this run.</source>
        <translation>Keine Töne, für diesen Start.</translation>
    </message>
    <message>
        <source>The saved pictures</source>
        <translation>Die gespeicherten Bilder</translation>
    </message>
    <message>
        <source>What Ctrl+O does: it shows the pictures saved with Ctrl+S, to open one again.</source>
        <translation>Was Strg+O tut: Es zeigt die mit Strg+S gespeicherten Bilder, um eines wieder zu öffnen.</translation>
    </message>
    <message>
        <source>Show the pictures</source>
        <translation>Bilder zeigen</translation>
    </message>
    <message>
        <source>Ask a grown-up before showing them</source>
        <translation>Vorher Erwachsene fragen</translation>
    </message>
    <message>
        <source>Never show them</source>
        <translation>Nie zeigen</translation>
    </message>
    <message>
        <source>Say the stickers&apos; names</source>
        <translation>Die Namen der Sticker sagen</translation>
    </message>
    <message>
        <source>Each sticker a child picks up has its name said aloud (“nose”), in the toy&apos;s language, by the computer&apos;s speech service. Nothing is said while a screen reader runs: it says the names itself.</source>
        <translation>Jeder Sticker, den ein Kind aufnimmt, wird laut beim Namen genannt („Nase“), in der Sprache des Spiels, von der Sprachausgabe des Computers. Während ein Bildschirmleser läuft, wird nichts gesagt: Er sagt die Namen selbst.</translation>
    </message>
    <message>
        <source>Say the names</source>
        <translation>Namen sagen</translation>
    </message>
    <message>
        <source>Say nothing (as usual)</source>
        <translation>Nichts sagen (wie üblich)</translation>
    </message>
    <message>
        <source>Say each sticker&apos;s name when it is picked up, for this run.</source>
        <translation>Den Namen jedes Stickers beim Aufnehmen sagen, für diesen Start.</translation>
    </message>
    <message>
        <source>Say no names, for this run.</source>
        <translation>Keine Namen sagen, für diesen Start.</translation>
    </message>
</context>
<context>
    <name>SettingsFile</name>
    <message>
        <source>is a folder, not a file</source>
        <translation>ist ein Ordner, keine Datei</translation>
    </message>
    <message>
        <source>is not a plain file</source>
        <translation>ist keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>cannot be read (%1)</source>
        <translation>kann nicht gelesen werden (%1)</translation>
    </message>
    <message>
        <source>is too large to be a settings file</source>
        <translation>ist zu groß für eine Einstellungsdatei</translation>
    </message>
    <message>
        <source>is not a text file</source>
        <translation>ist keine Textdatei</translation>
    </message>
    <message>
        <source>(a value that is not text)</source>
        <translation>(ein Wert, der kein Text ist)</translation>
    </message>
    <message>
        <source>%1: %2=%3 is not accepted (%4)</source>
        <translation>%1: %2=%3 geht nicht (%4)</translation>
    </message>
    <message>
        <source>%1; the file locks nothing</source>
        <translation>%1; die Datei sperrt nichts</translation>
    </message>
    <message>
        <source>true or false</source>
        <translation>true oder false</translation>
    </message>
    <message>
        <source>%1; none of its settings are used</source>
        <translation>%1; keine seiner Einstellungen wird benutzt</translation>
    </message>
    <message>
        <source>cannot be read (no room for a working copy: %1); none of its settings are used</source>
        <translation>kann nicht gelesen werden (kein Platz für eine Arbeitskopie: %1); keine seiner Einstellungen wird benutzt</translation>
    </message>
    <message>
        <source>%1 cannot be written (%2)</source>
        <translation>%1 kann nicht geschrieben werden (%2)</translation>
    </message>
    <message>
        <source>%1: the group has no closing ]</source>
        <translation>%1: der Gruppe fehlt die schließende ]</translation>
    </message>
    <message>
        <source>%1: not a setting (no =); did you mean %2=%3?</source>
        <translation>%1: keine Einstellung (kein =); war %2=%3 gemeint?</translation>
    </message>
    <message>
        <source>%1: not a setting (no =); the line is left out</source>
        <translation>%1: keine Einstellung (kein =); die Zeile wird übergangen</translation>
    </message>
    <message>
        <source>%1 in [%2] is not read; settings belong in [General]</source>
        <translation>%1 in [%2] wird nicht gelesen; Einstellungen gehören in [General]</translation>
    </message>
    <message>
        <source>%1: only a system-wide file can lock settings</source>
        <translation>%1: nur eine Datei für das ganze System kann Einstellungen sperren</translation>
    </message>
    <message>
        <source>%1: not a setting; did you mean %2?</source>
        <translation>%1: keine Einstellung; war %2 gemeint?</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>the default</source>
        <translation>der übliche Wert</translation>
    </message>
    <message>
        <source>%1; using %2</source>
        <translation>%1; benutzt wird %2</translation>
    </message>
    <message>
        <source>%1 is not a setting of this toy</source>
        <translation>%1 ist keine Einstellung dieses Spielzeugs</translation>
    </message>
    <message>
        <source>%1=%2 is not accepted (%3)</source>
        <translation>%1=%2 geht nicht (%3)</translation>
    </message>
    <message>
        <source>%1 is fixed by %2</source>
        <translation>%1 ist durch %2 festgelegt</translation>
    </message>
    <message>
        <source>%1 is ignored: %2 fixes %3 to %4</source>
        <translation>%1 wird übergangen: %2 legt %3 auf %4 fest</translation>
    </message>
</context>
<context>
    <name>Spoken names</name>
    <message>
        <source>arm</source>
        <translation>Arm</translation>
    </message>
    <message>
        <source>frog hand</source>
        <translation>Froschhand</translation>
    </message>
    <message>
        <source>strong arm</source>
        <translation>starker Arm</translation>
    </message>
    <message>
        <source>ear</source>
        <translation>Ohr</translation>
    </message>
    <message>
        <source>eyebrow</source>
        <translation>Augenbraue</translation>
    </message>
    <message>
        <source>eye</source>
        <translation>Auge</translation>
    </message>
    <message>
        <source>two eyes</source>
        <translation>zwei Augen</translation>
    </message>
    <message>
        <source>mouth</source>
        <translation>Mund</translation>
    </message>
    <message>
        <source>nose and mouth</source>
        <translation>Nase und Mund</translation>
    </message>
    <message>
        <source>nose</source>
        <translation>Nase</translation>
    </message>
    <message>
        <source>pig nose</source>
        <translation>Schweinenase</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Change cartoon</source>
        <translation>Andere Figur</translation>
    </message>
    <message>
        <source>Clean Up</source>
        <translation>Aufräumen</translation>
    </message>
    <message>
        <source>More games</source>
        <translation>Mehr Spiele</translation>
    </message>
</context>
<context>
    <name>pictavo::FolderField</name>
    <message>
        <source>Choose…</source>
        <translation>Auswählen…</translation>
    </message>
    <message>
        <source>Use the default</source>
        <translation>Den üblichen nehmen</translation>
    </message>
</context>
<context>
    <name>pictavo::GalleryModel</name>
    <message>
        <source>picture of %1, the %2, one sticker on it</source>
        <translation>Bild vom %1, %2 mit einem Sticker</translation>
    </message>
    <message numerus="yes">
        <source>picture of %1, the %2, %3 stickers on it</source>
        <translation>
            <numerusform>Bild vom %1, %2 mit %3 Sticker</numerusform>
            <numerusform>Bild vom %1, %2 mit %3 Stickern</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>pictavo::GalleryView</name>
    <message>
        <source>Saved pictures</source>
        <translation>Gespeicherte Bilder</translation>
    </message>
    <message>
        <source>Your pictures</source>
        <translation>Deine Bilder</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>No pictures yet. Ctrl+S saves the picture you make, and it shows here.</source>
        <translation>Noch keine Bilder. Strg+S speichert das Bild, das du machst, und es erscheint hier.</translation>
    </message>
</context>
<context>
    <name>pictavo::HelpWindow</name>
    <message>
        <source> (the default)</source>
        <translation> (üblich)</translation>
    </message>
    <message>
        <source>Empty</source>
        <translation>Leer</translation>
    </message>
    <message>
        <source>The full path of a folder, such as &lt;code&gt;/home/sam/Drawings&lt;/code&gt;.</source>
        <translation>Der volle Pfad eines Ordners, etwa &lt;code&gt;/home/sam/Bilder&lt;/code&gt;.</translation>
    </message>
    <message>
        <source>Empty (the default): &lt;code&gt;%1&lt;/code&gt;</source>
        <translation>Leer (üblich): &lt;code&gt;%1&lt;/code&gt;</translation>
    </message>
    <message>
        <source>&lt;code&gt;%1&lt;/code&gt; to &lt;code&gt;%2&lt;/code&gt; %3, such as &lt;code&gt;%4&lt;/code&gt; (the default)</source>
        <translation>&lt;code&gt;%1&lt;/code&gt; bis &lt;code&gt;%2&lt;/code&gt; %3, etwa &lt;code&gt;%4&lt;/code&gt; (üblich)</translation>
    </message>
    <message>
        <source>Pictavo help</source>
        <translation>Pictavo-Hilfe</translation>
    </message>
</context>
<context>
    <name>pictavo::PictureOpening</name>
    <message>
        <source>The picture could not be opened: %1 %2.</source>
        <translation>Das Bild konnte nicht geöffnet werden: %1 %2.</translation>
    </message>
</context>
<context>
    <name>pictavo::PortraitCommands</name>
    <message>
        <source>The picture could not be saved: %1.</source>
        <translation>Das Bild konnte nicht gespeichert werden: %1.</translation>
    </message>
    <message>
        <source>The picture could not be printed: %1.</source>
        <translation>Das Bild konnte nicht gedruckt werden: %1.</translation>
    </message>
</context>
<context>
    <name>pictavo::QtSoundPlayer</name>
    <message>
        <source>This computer has no sound output that the toy can reach.</source>
        <translation>Dieser Computer hat keine Tonausgabe, die das Spiel erreichen kann.</translation>
    </message>
    <message>
        <source>The computer&apos;s sound output cannot play the toy&apos;s sounds.</source>
        <translation>Die Tonausgabe des Computers kann die Töne des Spiels nicht abspielen.</translation>
    </message>
    <message>
        <source>The computer&apos;s sound output stopped the toy&apos;s sounds.</source>
        <translation>Die Tonausgabe des Computers hat die Töne des Spiels angehalten.</translation>
    </message>
</context>
<context>
    <name>pictavo::SettingsWindow</name>
    <message>
        <source>Fixed for every account by %1.</source>
        <translation>Für alle Konten durch %1 festgelegt.</translation>
    </message>
    <message>
        <source>Set for every account by %1; a choice here is yours alone.</source>
        <translation>Für alle Konten durch %1 gesetzt; eine Wahl hier gilt nur für Sie.</translation>
    </message>
    <message>
        <source>Each change applies at once and is kept for this account in %1.</source>
        <translation>Was Sie hier ändern, gilt sofort und wird für dieses Konto in %1 aufbewahrt.</translation>
    </message>
    <message>
        <source>The settings could not be saved: %1.
Nothing was changed.</source>
        <translation>Die Einstellungen konnten nicht gespeichert werden: %1.
Nichts wurde geändert.</translation>
    </message>
    <message>
        <source>Settings for grown-ups</source>
        <translation>Einstellungen für Erwachsene</translation>
    </message>
    <message>
        <source>Set to %1 for this run by %2.</source>
        <translation>Für diesen Start durch %2 auf %1 gesetzt.</translation>
    </message>
</context>
<context>
    <name>pictavo::ToySounds</name>
    <message>
        <source>Sounds cannot be heard: %1</source>
        <translation>Die Töne sind nicht zu hören: %1</translation>
    </message>
    <message>
        <source>The toy&apos;s sound output cannot be loaded: %1</source>
        <translation>Die Tonausgabe des Spiels kann nicht geladen werden: %1</translation>
    </message>
</context>
<context>
    <name>pictavo::ToySpeech</name>
    <message>
        <source>the toy&apos;s speech module cannot be loaded: %1</source>
        <translation>das Sprachmodul des Spiels kann nicht geladen werden: %1</translation>
    </message>
    <message>
        <source>Names cannot be heard: %1</source>
        <translation>Die Namen sind nicht zu hören: %1</translation>
    </message>
    <message>
        <source>A screen reader runs: it says the names, so the toy says none itself.</source>
        <translation>Ein Bildschirmleser läuft: Er sagt die Namen, also sagt das Spiel selbst keine.</translation>
    </message>
    <message>
        <source>the speech service cannot be reached (%1).</source>
        <translation>die Sprachausgabe ist nicht erreichbar (%1).</translation>
    </message>
    <message>
        <source>the speech service stopped answering.</source>
        <translation>die Sprachausgabe antwortet nicht mehr.</translation>
    </message>
    <message>
        <source>no voice on this computer speaks %1.</source>
        <translation>keine Stimme auf diesem Computer spricht %1.</translation>
    </message>
</context>
<context>
    <name>pictavo::TryItRow</name>
    <message>
        <source>Try it</source>
        <translation>Ausprobieren</translation>
    </message>
</context>
<context>
    <name>pictavo::WindowScanning</name>
    <message>
        <source>My pictures</source>
        <translation>Meine Bilder</translation>
    </message>
</context>
</TS>
