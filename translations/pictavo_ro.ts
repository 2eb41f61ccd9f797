<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro">
<context>
    <name>AccessibleScene</name>
    <message>
        <source>Play area</source>
        <translation>Locul de joacă</translation>
    </message>
    <message>
        <source>The arrow keys, Page Up and Page Down choose a sticker; Enter or Space picks it up and puts it down; Esc puts it back.</source>
        <translation>Tastele cu săgeți, Page Up și Page Down aleg un abțibild; Enter sau Space îl ridică și îl pune jos; Esc îl pune la loc.</translation>
    </message>
</context>
<context>
    <name>Catalogue</name>
    <message>
        <source>apple</source>
        <translation>măr</translation>
    </message>
    <message>
        <source>tomato</source>
        <translation>roșie</translation>
    </message>
    <message>
        <source>pumpkin</source>
        <translation>dovleac</translation>
    </message>
    <message>
        <source>pear</source>
        <translation>pară</translation>
    </message>
    <message>
        <source>left arm, yellow glove</source>
        <translation>brațul stâng, mănușă galbenă</translation>
    </message>
    <message>
        <source>right arm, yellow glove</source>
        <translation>brațul drept, mănușă galbenă</translation>
    </message>
    <message>
        <source>left arm, white glove</source>
        <translation>brațul stâng, mănușă albă</translation>
    </message>
    <message>
        <source>right arm, white glove</source>
        <translation>brațul drept, mănușă albă</translation>
    </message>
    <message>
        <source>left arm, frog hand</source>
        <translation>brațul stâng, mână de broască</translation>
    </message>
    <message>
        <source>right arm, frog hand</source>
        <translation>brațul drept, mână de broască</translation>
    </message>
    <message>
        <source>right arm, showing muscles</source>
        <translation>brațul drept, arată mușchii</translation>
    </message>
    <message>
        <source>left arm, showing muscles</source>
        <translation>brațul stâng, arată mușchii</translation>
    </message>
    <message>
        <source>left ear</source>
        <translation>urechea stângă</translation>
    </message>
    <message>
        <source>right ear</source>
        <translation>urechea dreaptă</translation>
    </message>
    <message>
        <source>right eyebrow, grey and bushy</source>
        <translation>sprânceana dreaptă, gri și stufoasă</translation>
    </message>
    <message>
        <source>left eyebrow, grey and bushy</source>
        <translation>sprânceana stângă, gri și stufoasă</translation>
    </message>
    <message>
        <source>right eyebrow, thin black arch</source>
        <translation>sprânceana dreaptă, arc negru subțire</translation>
    </message>
    <message>
        <source>left eyebrow, thin black arch</source>
        <translation>sprânceana stângă, arc negru subțire</translation>
    </message>
    <message>
        <source>right eyebrow, long black and red</source>
        <translation>sprânceana dreaptă, lungă, neagră și roșie</translation>
    </message>
    <message>
        <source>left eyebrow, long black and red</source>
        <translation>sprânceana stângă, lungă, neagră și roșie</translation>
    </message>
    <message>
        <source>right eyebrow, black and fuzzy</source>
        <translation>sprânceana dreaptă, neagră și pufoasă</translation>
    </message>
    <message>
        <source>left eyebrow, black and fuzzy</source>
        <translation>sprânceana stângă, neagră și pufoasă</translation>
    </message>
    <message>
        <source>left eye, pink lid and lashes</source>
        <translation>ochiul stâng, pleoapă roz și gene</translation>
    </message>
    <message>
        <source>right eye, pink lid and lashes</source>
        <translation>ochiul drept, pleoapă roz și gene</translation>
    </message>
    <message>
        <source>left eye, blue rim</source>
        <translation>ochiul stâng, margine albastră</translation>
    </message>
    <message>
        <source>right eye, blue rim</source>
        <translation>ochiul drept, margine albastră</translation>
    </message>
    <message>
        <source>left eye, tall oval</source>
        <translation>ochiul stâng, oval înalt</translation>
    </message>
    <message>
        <source>right eye, tall oval</source>
        <translation>ochiul drept, oval înalt</translation>
    </message>
    <message>
        <source>left eye, small oval</source>
        <translation>ochiul stâng, oval mic</translation>
    </message>
    <message>
        <source>right eye, small oval</source>
        <translation>ochiul drept, oval mic</translation>
    </message>
    <message>
        <source>left eye, green lid</source>
        <translation>ochiul stâng, pleoapă verde</translation>
    </message>
    <message>
        <source>right eye, green lid</source>
        <translation>ochiul drept, pleoapă verde</translation>
    </message>
    <message>
        <source>left eye, heavy black lid</source>
        <translation>ochiul stâng, pleoapă neagră grea</translation>
    </message>
    <message>
        <source>right eye, heavy black lid</source>
        <translation>ochiul drept, pleoapă neagră grea</translation>
    </message>
    <message>
        <source>left eye, slanting black lid</source>
        <translation>ochiul stâng, pleoapă neagră oblică</translation>
    </message>
    <message>
        <source>right eye, slanting black lid</source>
        <translation>ochiul drept, pleoapă neagră oblică</translation>
    </message>
    <message>
        <source>two eyes and a grey nose</source>
        <translation>doi ochi și un nas gri</translation>
    </message>
    <message>
        <source>left eye, blue lid</source>
        <translation>ochiul stâng, pleoapă albastră</translation>
    </message>
    <message>
        <source>right eye, blue lid</source>
        <translation>ochiul drept, pleoapă albastră</translation>
    </message>
    <message>
        <source>left eye, lashes and blue iris</source>
        <translation>ochiul stâng, gene și iris albastru</translation>
    </message>
    <message>
        <source>right eye, lashes and blue iris</source>
        <translation>ochiul drept, gene și iris albastru</translation>
    </message>
    <message>
        <source>round eye, big pupil</source>
        <translation>ochi rotund, pupilă mare</translation>
    </message>
    <message>
        <source>round eye, ring pupil</source>
        <translation>ochi rotund, pupilă inel</translation>
    </message>
    <message>
        <source>wide smiling mouth</source>
        <translation>gură largă și zâmbitoare</translation>
    </message>
    <message>
        <source>lopsided open mouth</source>
        <translation>gură deschisă strâmbă</translation>
    </message>
    <message>
        <source>orange nose and buck-toothed smile</source>
        <translation>nas portocaliu și zâmbet cu dinți de iepure</translation>
    </message>
    <message>
        <source>big grin with two teeth</source>
        <translation>zâmbet mare cu doi dinți</translation>
    </message>
    <message>
        <source>open mouth with a row of teeth</source>
        <translation>gură deschisă cu un șir de dinți</translation>
    </message>
    <message>
        <source>simple smile line</source>
        <translation>zâmbet simplu</translation>
    </message>
    <message>
        <source>red triangle nose</source>
        <translation>nas roșu triunghiular</translation>
    </message>
    <message>
        <source>big brown nose</source>
        <translation>nas mare maro</translation>
    </message>
    <message>
        <source>round orange nose</source>
        <translation>nas rotund portocaliu</translation>
    </message>
    <message>
        <source>round red nose</source>
        <translation>nas rotund roșu</translation>
    </message>
    <message>
        <source>round grey nose</source>
        <translation>nas rotund gri</translation>
    </message>
    <message>
        <source>pig snout</source>
        <translation>rât de purceluș</translation>
    </message>
    <message>
        <source>orange bulb nose</source>
        <translation>nas portocaliu ca un bulb</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Options:</source>
        <translation>Opțiuni:</translation>
    </message>
    <message>
        <source>A toy for children: give a cartoon fruit a face with picture stickers.
F1 in the window opens its help page. The options of every Qt program, such as
-platform, are accepted too.</source>
        <translation>O jucărie pentru copii: dă unui fruct desenat o față, cu abțibilduri.
F1 în fereastră deschide pagina de ajutor. Sunt primite și opțiunile oricărui
program Qt, cum ar fi -platform.</translation>
    </message>
    <message>
        <source>Show this help and end.</source>
        <translation>Arată acest ajutor și se oprește.</translation>
    </message>
    <message>
        <source>Show the version and end.</source>
        <translation>Arată versiunea și se oprește.</translation>
    </message>
    <message>
        <source>Open the settings for grown-ups at start, once the grown-ups&apos; question is answered.</source>
        <translation>Deschide setările pentru adulți la pornire, după ce se răspunde la întrebarea pentru adulți.</translation>
    </message>
    <message>
        <source>%1 For this run: %2.</source>
        <translation>%1 Pentru această pornire: %2.</translation>
    </message>
    <message>
        <source>value</source>
        <translation>valoare</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;.</source>
        <translation>argument neașteptat „%1”.</translation>
    </message>
    <message>
        <source>--%1=%2: the value must be %3.</source>
        <translation>--%1=%2: valoarea trebuie să fie %3.</translation>
    </message>
    <message>
        <source>%1 and %2 cannot both be given.</source>
        <translation>%1 și %2 nu pot fi date amândouă.</translation>
    </message>
    <message>
        <source>Usage: pictavo [options] [PICTURE.png]</source>
        <translation>Folosire: pictavo [opțiuni] [DESEN.png]</translation>
    </message>
    <message>
        <source>Arguments:</source>
        <translation>Argumente:</translation>
    </message>
    <message>
        <source>A picture saved with Ctrl+S, to start with it in the scene.</source>
        <translation>Un desen salvat cu Ctrl+S, ca jocul să înceapă cu el.</translation>
    </message>
</context>
<context>
    <name>Folders</name>
    <message>
        <source>the folder %1 cannot be made, because %2 is a file</source>
        <translation>dosarul %1 nu poate fi făcut, pentru că %2 este un fișier</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made (%2)</source>
        <translation>dosarul %1 nu poate fi făcut (%2)</translation>
    </message>
</context>
<context>
    <name>GateQuestion</name>
    <message>
        <source>three</source>
        <translation>trei</translation>
    </message>
    <message>
        <source>four</source>
        <translation>patru</translation>
    </message>
    <message>
        <source>five</source>
        <translation>cinci</translation>
    </message>
    <message>
        <source>six</source>
        <translation>șase</translation>
    </message>
    <message>
        <source>seven</source>
        <translation>șapte</translation>
    </message>
    <message>
        <source>eight</source>
        <translation>opt</translation>
    </message>
    <message>
        <source>nine</source>
        <translation>nouă</translation>
    </message>
    <message>
        <source>Grown-ups: what is %1 times %2?</source>
        <translation>Adulți: cât fac %1 ori %2?</translation>
    </message>
</context>
<context>
    <name>LastPicture</name>
    <message>
        <source>%1 cannot be read (%2); the last picture is not brought back.</source>
        <translation>%1 nu poate fi citit (%2); ultimul desen nu este adus înapoi.</translation>
    </message>
    <message>
        <source>not a file</source>
        <translation>nu este un fișier</translation>
    </message>
    <message>
        <source>%1 %2; the last picture is not brought back.</source>
        <translation>%1 %2; ultimul desen nu este adus înapoi.</translation>
    </message>
    <message>
        <source>%1; the last picture is not kept.</source>
        <translation>%1; ultimul desen nu este păstrat.</translation>
    </message>
    <message>
        <source>%1 cannot be written (%2); the last picture is not kept.</source>
        <translation>%1 nu poate fi scris (%2); ultimul desen nu este păstrat.</translation>
    </message>
</context>
<context>
    <name>PictureGallery</name>
    <message>
        <source>The pictures folder %1 cannot be read (%2).</source>
        <translation>Dosarul de imagini %1 nu poate fi citit (%2).</translation>
    </message>
</context>
<context>
    <name>Portrait</name>
    <message>
        <source>the file %1 cannot be written</source>
        <translation>fișierul %1 nu poate fi scris</translation>
    </message>
    <message>
        <source>the printer %1 cannot be used</source>
        <translation>imprimanta %1 nu poate fi folosită</translation>
    </message>
    <message>
        <source>the printer %1 did not take the page</source>
        <translation>imprimanta %1 nu a primit pagina</translation>
    </message>
    <message>
        <source>the folder %1 cannot be written to (%2)</source>
        <translation>în dosarul %1 nu se poate scrie (%2)</translation>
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
        <translation>este tăiat</translation>
    </message>
    <message>
        <source>is damaged</source>
        <translation>este stricat</translation>
    </message>
    <message>
        <source>is not a PNG image</source>
        <translation>nu este o imagine PNG</translation>
    </message>
    <message>
        <source>holds a Pictavo picture that is too large to read</source>
        <translation>conține un desen Pictavo prea mare ca să fie citit</translation>
    </message>
    <message>
        <source>holds two Pictavo pictures</source>
        <translation>conține două desene Pictavo</translation>
    </message>
    <message>
        <source>is not a picture saved by Pictavo</source>
        <translation>nu este un desen salvat de Pictavo</translation>
    </message>
    <message>
        <source>is a folder, not a picture</source>
        <translation>este un dosar, nu un desen</translation>
    </message>
    <message>
        <source>is not a file</source>
        <translation>nu este un fișier</translation>
    </message>
    <message>
        <source>is too large to be a picture saved by Pictavo</source>
        <translation>este prea mare ca să fie un desen salvat de Pictavo</translation>
    </message>
    <message>
        <source>does not exist</source>
        <translation>nu există</translation>
    </message>
    <message>
        <source>cannot be read (%1)</source>
        <translation>nu poate fi citit (%1)</translation>
    </message>
</context>
<context>
    <name>SceneStateFile</name>
    <message>
        <source>is empty</source>
        <translation>este gol</translation>
    </message>
    <message>
        <source>is too large to be a Pictavo picture</source>
        <translation>este prea mare pentru un desen Pictavo</translation>
    </message>
    <message>
        <source>is not a Pictavo picture</source>
        <translation>nu este un desen Pictavo</translation>
    </message>
    <message>
        <source>is cut short</source>
        <translation>este tăiat</translation>
    </message>
    <message>
        <source>was written by a newer version of Pictavo</source>
        <translation>a fost scris de o versiune mai nouă de Pictavo</translation>
    </message>
    <message>
        <source>has a background that is not 1 to 4</source>
        <translation>are un fundal care nu este de la 1 la 4</translation>
    </message>
    <message>
        <source>has a line (%1) that is not a sticker&apos;s place</source>
        <translation>are un rând (%1) care nu este locul unui abțibild</translation>
    </message>
    <message>
        <source>does not name the background and every sticker</source>
        <translation>nu numește fundalul și fiecare abțibild</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>%1 or %2</source>
        <translation>%1 sau %2</translation>
    </message>
    <message>
        <source>the full path of a folder, or nothing for the default</source>
        <translation>calea întreagă a unui dosar, sau nimic pentru cel obișnuit</translation>
    </message>
    <message>
        <source>folder</source>
        <translation>dosar</translation>
    </message>
    <message>
        <source>a number of %1 from %2 to %3</source>
        <translation>un număr de %1 de la %2 la %3</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Limba</translation>
    </message>
    <message>
        <source>The language of the toy&apos;s words, for children and grown-ups alike. A change applies when the toy is next started.</source>
        <translation>Limba în care vorbește jucăria, pentru copii și pentru adulți. O schimbare se vede la următoarea pornire a jucăriei.</translation>
    </message>
    <message>
        <source>The desktop&apos;s language</source>
        <translation>Limba calculatorului</translation>
    </message>
    <message>
        <source>code</source>
        <translation>cod</translation>
    </message>
    <message>
        <source>nothing for the desktop&apos;s language, or %1</source>
        <translation>nimic pentru limba calculatorului, sau %1</translation>
    </message>
    <message>
        <source>The web site</source>
        <translation>Site-ul web</translation>
    </message>
    <message>
        <source>What “More games”, the banner and the link under the fruit do.</source>
        <translation>Ce fac „Mai multe jocuri”, bannerul și linkul de sub fruct.</translation>
    </message>
    <message>
        <source>Open the web site</source>
        <translation>Deschide site-ul</translation>
    </message>
    <message>
        <source>Ask a grown-up first</source>
        <translation>Mai întâi întreabă un adult</translation>
    </message>
    <message>
        <source>Never open it</source>
        <translation>Nu-l deschide niciodată</translation>
    </message>
    <message>
        <source>Printing</source>
        <translation>Tipărirea</translation>
    </message>
    <message>
        <source>What Ctrl+P does: it prints the picture through the system&apos;s print dialog.</source>
        <translation>Ce face Ctrl+P: tipărește desenul prin fereastra de tipărire a sistemului.</translation>
    </message>
    <message>
        <source>Open the print dialog</source>
        <translation>Deschide fereastra de tipărire</translation>
    </message>
    <message>
        <source>Ask a grown-up before printing</source>
        <translation>Cere voie unui adult înainte</translation>
    </message>
    <message>
        <source>Never print</source>
        <translation>Nu tipări niciodată</translation>
    </message>
    <message>
        <source>Where pictures are saved</source>
        <translation>Unde se salvează desenele</translation>
    </message>
    <message>
        <source>The folder that Ctrl+S saves each picture into, as a PNG file.</source>
        <translation>Dosarul în care Ctrl+S salvează fiecare desen, ca fișier PNG.</translation>
    </message>
    <message>
        <source>Keep the last picture for next time</source>
        <translation>Păstrează ultimul desen pentru data viitoare</translation>
    </message>
    <message>
        <source>The face made last is written down and comes back with the first undo (Ctrl+Z) after the next start.</source>
        <translation>Fața făcută ultima este scrisă și revine la prima anulare (Ctrl+Z) după următoarea pornire.</translation>
    </message>
    <message>
        <source>Keep it</source>
        <translation>Păstrează-l</translation>
    </message>
    <message>
        <source>Keep nothing (nothing is written)</source>
        <translation>Nu păstra nimic (nu se scrie nimic)</translation>
    </message>
    <message>
        <source>Keep the last picture for next time, for this run.</source>
        <translation>Păstrează ultimul desen pentru data viitoare, de data aceasta.</translation>
    </message>
    <message>
        <source>Keep no picture and write nothing, for this run.</source>
        <translation>Nu păstra niciun desen și nu scrie nimic, de data aceasta.</translation>
    </message>
    <message>
        <source>Carry stickers with a click</source>
        <translation>Mută abțibildurile cu un clic</translation>
    </message>
    <message>
        <source>For a child who cannot hold a button down while moving: a click picks a sticker up, it follows the mouse, the next click puts it down.</source>
        <translation>Pentru un copil care nu poate ține un buton apăsat în timp ce mișcă: un clic ridică un abțibild, el urmează mouse-ul, următorul clic îl pune jos.</translation>
    </message>
    <message>
        <source>A click picks up, the next puts down</source>
        <translation>Un clic ridică, următorul pune jos</translation>
    </message>
    <message>
        <source>Drag with a button held (as usual)</source>
        <translation>Trage ținând butonul (ca de obicei)</translation>
    </message>
    <message>
        <source>A click picks a sticker up and the next click puts it down, for this run.</source>
        <translation>Un clic ridică un abțibild și următorul clic îl pune jos, de data aceasta.</translation>
    </message>
    <message>
        <source>Play with switches</source>
        <translation>Joc cu butoane mari</translation>
    </message>
    <message>
        <source>For a child who plays with big switches that send Space and Enter. A highlight goes round the kinds of sticker and the buttons, then the stickers, then the places on the fruit. With one switch it moves on by itself and Space chooses; with two, Space moves it on and Enter chooses.</source>
        <translation>Pentru un copil care se joacă cu butoane mari care trimit Space și Enter. Un cerc trece pe rând pe tipurile de abțibild și pe butoane, apoi pe abțibilduri, apoi pe locurile de pe fruct. Cu un buton merge singur mai departe și Space alege; cu două, Space îl mută și Enter alege.</translation>
    </message>
    <message>
        <source>No switches (as usual)</source>
        <translation>Fără butoane (ca de obicei)</translation>
    </message>
    <message>
        <source>One switch</source>
        <translation>Un buton</translation>
    </message>
    <message>
        <source>Two switches</source>
        <translation>Două butoane</translation>
    </message>
    <message>
        <source>Time on each item with one switch</source>
        <translation>Timpul pe fiecare lucru, cu un buton</translation>
    </message>
    <message>
        <source>How long the highlight stays on each item before it moves on by itself, in seconds. A child who needs longer to press the switch needs more.</source>
        <translation>Cât stă cercul pe fiecare lucru înainte să meargă singur mai departe, în secunde. Un copil care are nevoie de mai mult timp ca să apese butonul are nevoie de mai multe.</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>secunde</translation>
    </message>
    <message>
        <source>Sounds</source>
        <translation>Sunete</translation>
    </message>
    <message>
        <source>A soft sound when a sticker is picked up and put down, a whoosh for “Clean Up” and a boing for “Change cartoon”.</source>
        <translation>Un sunet moale când un abțibild e luat și pus jos, un „fâș” la „Strânge tot” și un „boing” la „Alt personaj”.</translation>
    </message>
    <message>
        <source>Play sounds</source>
        <translation>Cu sunete</translation>
    </message>
    <message>
        <source>No sounds (as usual)</source>
        <translation>Fără sunete (ca de obicei)</translation>
    </message>
    <message>
        <source>Play the toy&apos;s sounds, for this run.</source>
        <translation>Cu sunetele jucăriei, de data aceasta.</translation>
    </message>
    <message>
        <source>Play no sounds, for this run.</source>
        <translation>Fără sunete, de data aceasta.</translation>
    </message>
    <message>
        <source>The saved pictures</source>
        <translation>Desenele salvate</translation>
    </message>
    <message>
        <source>What Ctrl+O does: it shows the pictures saved with Ctrl+S, to open one again.</source>
        <translation>Ce face Ctrl+O: arată desenele salvate cu Ctrl+S, ca să redeschizi unul.</translation>
    </message>
    <message>
        <source>Show the pictures</source>
        <translation>Arată desenele</translation>
    </message>
    <message>
        <source>Ask a grown-up before showing them</source>
        <translation>Cere voie unui adult înainte</translation>
    </message>
    <message>
        <source>Never show them</source>
        <translation>Nu le arăta niciodată</translation>
    </message>
    <message>
        <source>Say the stickers&apos; names</source>
        <translation>Spune numele abțibildurilor</translation>
    </message>
    <message>
        <source>Each sticker a child picks up has its name said aloud (“nose”), in the toy&apos;s language, by the computer&apos;s speech service. Nothing is said while a screen reader runs: it says the names itself.</source>
        <translation>Fiecare abțibild pe care îl ia copilul își aude numele rostit cu voce tare („nas”), în limba jucăriei, de serviciul de vorbire al calculatorului. Cât timp rulează un cititor de ecran nu se spune nimic: el spune singur numele.</translation>
    </message>
    <message>
        <source>Say the names</source>
        <translation>Spune numele</translation>
    </message>
    <message>
        <source>Say nothing (as usual)</source>
        <translation>Nu spune nimic (ca de obicei)</translation>
    </message>
    <message>
        <source>Say each sticker&apos;s name when it is picked up, for this run.</source>
        <translation>Spune numele fiecărui abțibild când este luat, pentru această pornire.</translation>
    </message>
    <message>
        <source>Say no names, for this run.</source>
        <translation>Nu spune niciun nume, pentru această pornire.</translation>
    </message>
</context>
<context>
    <name>SettingsFile</name>
    <message>
        <source>is a folder, not a file</source>
        <translation>este un dosar, nu un fișier</translation>
    </message>
    <message>
        <source>is not a plain file</source>
        <translation>nu este un fișier obișnuit</translation>
    </message>
    <message>
        <source>cannot be read (%1)</source>
        <translation>nu poate fi citit (%1)</translation>
    </message>
    <message>
        <source>is too large to be a settings file</source>
        <translation>este prea mare pentru un fișier de setări</translation>
    </message>
    <message>
        <source>is not a text file</source>
        <translation>nu este un fișier text</translation>
    </message>
    <message>
        <source>(a value that is not text)</source>
        <translation>(o valoare care nu este text)</translation>
    </message>
    <message>
        <source>%1: %2=%3 is not accepted (%4)</source>
        <translation>%1: %2=%3 nu este acceptat (%4)</translation>
    </message>
    <message>
        <source>%1; the file locks nothing</source>
        <translation>%1; fișierul nu blochează nimic</translation>
    </message>
    <message>
        <source>true or false</source>
        <translation>true sau false</translation>
    </message>
    <message>
        <source>%1; none of its settings are used</source>
        <translation>%1; nu se folosește nicio setare din el</translation>
    </message>
    <message>
        <source>cannot be read (no room for a working copy: %1); none of its settings are used</source>
        <translation>nu poate fi citit (nu e loc pentru o copie de lucru: %1); nu se folosește nicio setare din el</translation>
    </message>
    <message>
        <source>%1 cannot be written (%2)</source>
        <translation>%1 nu poate fi scris (%2)</translation>
    </message>
    <message>
        <source>%1: the group has no closing ]</source>
        <translation>%1: grupul nu are ] de închidere</translation>
    </message>
    <message>
        <source>%1: not a setting (no =); did you mean %2=%3?</source>
        <translation>%1: nu este o setare (lipsește =); ați vrut să scrieți %2=%3?</translation>
    </message>
    <message>
        <source>%1: not a setting (no =); the line is left out</source>
        <translation>%1: nu este o setare (lipsește =); rândul este sărit</translation>
    </message>
    <message>
        <source>%1 in [%2] is not read; settings belong in [General]</source>
        <translation>%1 din [%2] nu este citit; setările stau în [General]</translation>
    </message>
    <message>
        <source>%1: only a system-wide file can lock settings</source>
        <translation>%1: doar un fișier pentru tot sistemul poate bloca setări</translation>
    </message>
    <message>
        <source>%1: not a setting; did you mean %2?</source>
        <translation>%1: nu este o setare; ați vrut să scrieți %2?</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>the default</source>
        <translation>valoarea obișnuită</translation>
    </message>
    <message>
        <source>%1; using %2</source>
        <translation>%1; se folosește %2</translation>
    </message>
    <message>
        <source>%1 is not a setting of this toy</source>
        <translation>%1 nu este o setare a acestei jucării</translation>
    </message>
    <message>
        <source>%1=%2 is not accepted (%3)</source>
        <translation>%1=%2 nu este acceptat (%3)</translation>
    </message>
    <message>
        <source>%1 is fixed by %2</source>
        <translation>%1 este fixat de %2</translation>
    </message>
    <message>
        <source>%1 is ignored: %2 fixes %3 to %4</source>
        <translation>%1 este ignorat: %2 fixează %3 la %4</translation>
    </message>
</context>
<context>
    <name>Spoken names</name>
    <message>
        <source>arm</source>
        <translation>braț</translation>
    </message>
    <message>
        <source>frog hand</source>
        <translation>mână de broască</translation>
    </message>
    <message>
        <source>strong arm</source>
        <translation>braț puternic</translation>
    </message>
    <message>
        <source>ear</source>
        <translation>ureche</translation>
    </message>
    <message>
        <source>eyebrow</source>
        <translation>sprânceană</translation>
    </message>
    <message>
        <source>eye</source>
        <translation>ochi</translation>
    </message>
    <message>
        <source>two eyes</source>
        <translation>doi ochi</translation>
    </message>
    <message>
        <source>mouth</source>
        <translation>gură</translation>
    </message>
    <message>
        <source>nose and mouth</source>
        <translation>nas și gură</translation>
    </message>
    <message>
        <source>nose</source>
        <translation>nas</translation>
    </message>
    <message>
        <source>pig nose</source>
        <translation>nas de purcel</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Change cartoon</source>
        <translation>Alt personaj</translation>
    </message>
    <message>
        <source>Clean Up</source>
        <translation>Strânge tot</translation>
    </message>
    <message>
        <source>More games</source>
        <translation>Mai multe jocuri</translation>
    </message>
</context>
<context>
    <name>pictavo::FolderField</name>
    <message>
        <source>Choose…</source>
        <translation>Alege…</translation>
    </message>
    <message>
        <source>Use the default</source>
        <translation>Folosește-l pe cel obișnuit</translation>
    </message>
</context>
<context>
    <name>pictavo::GalleryModel</name>
    <message>
        <source>picture of %1, the %2, one sticker on it</source>
        <translation>desen din %1, %2 cu un abțibild</translation>
    </message>
    <message numerus="yes">
        <source>picture of %1, the %2, %3 stickers on it</source>
        <translation>
            <numerusform>desen din %1, %2 cu %3 abțibild</numerusform>
            <numerusform>desen din %1, %2 cu %3 abțibilduri</numerusform>
            <numerusform>desen din %1, %2 cu %3 de abțibilduri</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>pictavo::GalleryView</name>
    <message>
        <source>Saved pictures</source>
        <translation>Desene salvate</translation>
    </message>
    <message>
        <source>Your pictures</source>
        <translation>Desenele tale</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Înapoi</translation>
    </message>
    <message>
        <source>No pictures yet. Ctrl+S saves the picture you make, and it shows here.</source>
        <translation>Încă nu sunt desene. Ctrl+S salvează desenul pe care îl faci, și apare aici.</translation>
    </message>
</context>
<context>
    <name>pictavo::HelpWindow</name>
    <message>
        <source> (the default)</source>
        <translation> (obișnuit)</translation>
    </message>
    <message>
        <source>Empty</source>
        <translation>Gol</translation>
    </message>
    <message>
        <source>The full path of a folder, such as &lt;code&gt;/home/sam/Drawings&lt;/code&gt;.</source>
        <translation>Calea întreagă a unui dosar, cum ar fi &lt;code&gt;/home/sam/Desene&lt;/code&gt;.</translation>
    </message>
    <message>
        <source>Empty (the default): &lt;code&gt;%1&lt;/code&gt;</source>
        <translation>Gol (obișnuit): &lt;code&gt;%1&lt;/code&gt;</translation>
    </message>
    <message>
        <source>&lt;code&gt;%1&lt;/code&gt; to &lt;code&gt;%2&lt;/code&gt; %3, such as &lt;code&gt;%4&lt;/code&gt; (the default)</source>
        <translation>de la &lt;code&gt;%1&lt;/code&gt; la &lt;code&gt;%2&lt;/code&gt; %3, cum ar fi &lt;code&gt;%4&lt;/code&gt; (obișnuit)</translation>
    </message>
    <message>
        <source>Pictavo help</source>
        <translation>Ajutor Pictavo</translation>
    </message>
</context>
<context>
    <name>pictavo::PictureOpening</name>
    <message>
        <source>The picture could not be opened: %1 %2.</source>
        <translation>Desenul nu a putut fi deschis: %1 %2.</translation>
    </message>
</context>
<context>
    <name>pictavo::PortraitCommands</name>
    <message>
        <source>The picture could not be saved: %1.</source>
        <translation>Desenul nu a putut fi salvat: %1.</translation>
    </message>
    <message>
        <source>The picture could not be printed: %1.</source>
        <translation>Desenul nu a putut fi tipărit: %1.</translation>
    </message>
</context>
<context>
    <name>pictavo::QtSoundPlayer</name>
    <message>
        <source>This computer has no sound output that the toy can reach.</source>
        <translation>Calculatorul acesta nu are nicio ieșire de sunet la care jucăria să ajungă.</translation>
    </message>
    <message>
        <source>The computer&apos;s sound output cannot play the toy&apos;s sounds.</source>
        <translation>Ieșirea de sunet a calculatorului nu poate reda sunetele jucăriei.</translation>
    </message>
    <message>
        <source>The computer&apos;s sound output stopped the toy&apos;s sounds.</source>
        <translation>Ieșirea de sunet a calculatorului a oprit sunetele jucăriei.</translation>
    </message>
</context>
<context>
    <name>pictavo::SettingsWindow</name>
    <message>
        <source>Fixed for every account by %1.</source>
        <translation>Fixat pentru toate conturile de %1.</translation>
    </message>
    <message>
        <source>Set for every account by %1; a choice here is yours alone.</source>
        <translation>Setat pentru toate conturile de %1; o alegere aici este doar a ta.</translation>
    </message>
    <message>
        <source>Each change applies at once and is kept for this account in %1.</source>
        <translation>Fiecare schimbare se aplică imediat și se păstrează pentru acest cont în %1.</translation>
    </message>
    <message>
        <source>The settings could not be saved: %1.
Nothing was changed.</source>
        <translation>Setările nu au putut fi salvate: %1.
Nu s-a schimbat nimic.</translation>
    </message>
    <message>
        <source>Settings for grown-ups</source>
        <translation>Setări pentru adulți</translation>
    </message>
    <message>
        <source>Set to %1 for this run by %2.</source>
        <translation>Pus pe %1 de data aceasta prin %2.</translation>
    </message>
</context>
<context>
    <name>pictavo::ToySounds</name>
    <message>
        <source>Sounds cannot be heard: %1</source>
        <translation>Sunetele nu se pot auzi: %1</translation>
    </message>
    <message>
        <source>The toy&apos;s sound output cannot be loaded: %1</source>
        <translation>Ieșirea de sunet a jucăriei nu poate fi încărcată: %1</translation>
    </message>
</context>
<context>
    <name>pictavo::ToySpeech</name>
    <message>
        <source>the toy&apos;s speech module cannot be loaded: %1</source>
        <translation>modulul de vorbire al jucăriei nu poate fi încărcat: %1</translation>
    </message>
    <message>
        <source>Names cannot be heard: %1</source>
        <translation>Numele nu pot fi auzite: %1</translation>
    </message>
    <message>
        <source>A screen reader runs: it says the names, so the toy says none itself.</source>
        <translation>Rulează un cititor de ecran: el spune numele, așa că jucăria nu spune niciunul.</translation>
    </message>
    <message>
        <source>the speech service cannot be reached (%1).</source>
        <translation>serviciul de vorbire nu poate fi contactat (%1).</translation>
    </message>
    <message>
        <source>the speech service stopped answering.</source>
        <translation>serviciul de vorbire nu mai răspunde.</translation>
    </message>
    <message>
        <source>no voice on this computer speaks %1.</source>
        <translation>nicio voce de pe acest calculator nu vorbește %1.</translation>
    </message>
</context>
<context>
    <name>pictavo::TryItRow</name>
    <message>
        <source>Try it</source>
        <translation>Încearcă</translation>
    </message>
</context>
<context>
    <name>pictavo::WindowScanning</name>
    <message>
        <source>My pictures</source>
        <translation>Desenele mele</translation>
    </message>
</context>
</TS>
