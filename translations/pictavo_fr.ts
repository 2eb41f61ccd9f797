<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AccessibleScene</name>
    <message>
        <source>Play area</source>
        <translation>Zone de jeu</translation>
    </message>
    <message>
        <source>The arrow keys, Page Up and Page Down choose a sticker; Enter or Space picks it up and puts it down; Esc puts it back.</source>
        <translation>Les flèches, Page Up et Page Down choisissent un autocollant&#xa0;; Entrée ou Espace le prend et le pose&#xa0;; Échap le remet à sa place.</translation>
    </message>
</context>
<context>
    <name>Catalogue</name>
    <message>
        <source>apple</source>
        <translation>pomme</translation>
    </message>
    <message>
        <source>tomato</source>
        <translation>tomate</translation>
    </message>
    <message>
        <source>pumpkin</source>
        <translation>citrouille</translation>
    </message>
    <message>
        <source>pear</source>
        <translation>poire</translation>
    </message>
    <message>
        <source>left arm, yellow glove</source>
        <translation>bras gauche, gant jaune</translation>
    </message>
    <message>
        <source>right arm, yellow glove</source>
        <translation>bras droit, gant jaune</translation>
    </message>
    <message>
        <source>left arm, white glove</source>
        <translation>bras gauche, gant blanc</translation>
    </message>
    <message>
        <source>right arm, white glove</source>
        <translation>bras droit, gant blanc</translation>
    </message>
    <message>
        <source>left arm, frog hand</source>
        <translation>bras gauche, main de grenouille</translation>
    </message>
    <message>
        <source>right arm, frog hand</source>
        <translation>bras droit, main de grenouille</translation>
    </message>
    <message>
        <source>right arm, showing muscles</source>
        <translation>bras droit, montre ses muscles</translation>
    </message>
    <message>
        <source>left arm, showing muscles</source>
        <translation>bras gauche, montre ses muscles</translation>
    </message>
    <message>
        <source>left ear</source>
        <translation>oreille gauche</translation>
    </message>
    <message>
        <source>right ear</source>
        <translation>oreille droite</translation>
    </message>
    <message>
        <source>right eyebrow, grey and bushy</source>
        <translation>sourcil droit, gris et touffu</translation>
    </message>
    <message>
        <source>left eyebrow, grey and bushy</source>
        <translation>sourcil gauche, gris et touffu</translation>
    </message>
    <message>
        <source>right eyebrow, thin black arch</source>
        <translation>sourcil droit, fin arc noir</translation>
    </message>
    <message>
        <source>left eyebrow, thin black arch</source>
        <translation>sourcil gauche, fin arc noir</translation>
    </message>
    <message>
        <source>right eyebrow, long black and red</source>
        <translation>sourcil droit, long, noir et rouge</translation>
    </message>
    <message>
        <source>left eyebrow, long black and red</source>
        <translation>sourcil gauche, long, noir et rouge</translation>
    </message>
    <message>
        <source>right eyebrow, black and fuzzy</source>
        <translation>sourcil droit, noir et duveteux</translation>
    </message>
    <message>
        <source>left eyebrow, black and fuzzy</source>
        <translation>sourcil gauche, noir et duveteux</translation>
    </message>
    <message>
        <source>left eye, pink lid and lashes</source>
        <translation>œil gauche, paupière rose et cils</translation>
    </message>
    <message>
        <source>right eye, pink lid and lashes</source>
        <translation>œil droit, paupière rose et cils</translation>
    </message>
    <message>
        <source>left eye, blue rim</source>
        <translation>œil gauche, bord bleu</translation>
    </message>
    <message>
        <source>right eye, blue rim</source>
        <translation>œil droit, bord bleu</translation>
    </message>
    <message>
        <source>left eye, tall oval</source>
        <translation>œil gauche, ovale haut</translation>
    </message>
    <message>
        <source>right eye, tall oval</source>
        <translation>œil droit, ovale haut</translation>
    </message>
    <message>
        <source>left eye, small oval</source>
        <translation>œil gauche, petit ovale</translation>
    </message>
    <message>
        <source>right eye, small oval</source>
        <translation>œil droit, petit ovale</translation>
    </message>
    <message>
        <source>left eye, green lid</source>
        <translation>œil gauche, paupière verte</translation>
    </message>
    <message>
        <source>right eye, green lid</source>
        <translation>œil droit, paupière verte</translation>
    </message>
    <message>
        <source>left eye, heavy black lid</source>
        <translation>œil gauche, lourde paupière noire</translation>
    </message>
    <message>
        <source>right eye, heavy black lid</source>
        <translation>œil droit, lourde paupière noire</translation>
    </message>
    <message>
        <source>left eye, slanting black lid</source>
        <translation>œil gauche, paupière noire en biais</translation>
    </message>
    <message>
        <source>right eye, slanting black lid</source>
        <translation>œil droit, paupière noire en biais</translation>
    </message>
    <message>
        <source>two eyes and a grey nose</source>
        <translation>deux yeux et un nez gris</translation>
    </message>
    <message>
        <source>left eye, blue lid</source>
        <translation>œil gauche, paupière bleue</translation>
    </message>
    <message>
        <source>right eye, blue lid</source>
        <translation>œil droit, paupière bleue</translation>
    </message>
    <message>
        <source>left eye, lashes and blue iris</source>
        <translation>œil gauche, cils et iris bleu</translation>
    </message>
    <message>
        <source>right eye, lashes and blue iris</source>
        <translation>œil droit, cils et iris bleu</translation>
    </message>
    <message>
        <source>round eye, big pupil</source>
        <translation>œil rond, grosse pupille</translation>
    </message>
    <message>
        <source>round eye, ring pupil</source>
        <translation>œil rond, pupille en anneau</translation>
    </message>
    <message>
        <source>wide smiling mouth</source>
        <translation>grande bouche souriante</translation>
    </message>
    <message>
        <source>lopsided open mouth</source>
        <translation>bouche ouverte de travers</translation>
    </message>
    <message>
        <source>orange nose and buck-toothed smile</source>
        <translation>nez orange et sourire aux dents de lapin</translation>
    </message>
    <message>
        <source>big grin with two teeth</source>
        <translation>grand sourire à deux dents</translation>
    </message>
    <message>
        <source>open mouth with a row of teeth</source>
        <translation>bouche ouverte avec une rangée de dents</translation>
    </message>
    <message>
        <source>simple smile line</source>
        <translation>simple trait de sourire</translation>
    </message>
    <message>
        <source>red triangle nose</source>
        <translation>nez rouge en triangle</translation>
    </message>
    <message>
        <source>big brown nose</source>
        <translation>gros nez marron</translation>
    </message>
    <message>
        <source>round orange nose</source>
        <translation>nez rond orange</translation>
    </message>
    <message>
        <source>round red nose</source>
        <translation>nez rond rouge</translation>
    </message>
    <message>
        <source>round grey nose</source>
        <translation>nez rond gris</translation>
    </message>
    <message>
        <source>pig snout</source>
        <translation>groin de cochon</translation>
    </message>
    <message>
        <source>orange bulb nose</source>
        <translation>nez orange en boule</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Options:</source>
        <translation>Options&#xa0;:</translation>
    </message>
    <message>
        <source>A toy for children: give a cartoon fruit a face with picture stickers.
F1 in the window opens its help page. The options of every Qt program, such as
-platform, are accepted too.</source>
        <translation>Un jouet pour les enfants&#xa0;: donner un visage à un fruit dessiné avec des autocollants.
F1 dans la fenêtre ouvre la page d&apos;aide. Les options de tout programme Qt, comme
-platform, sont aussi acceptées.</translation>
    </message>
    <message>
        <source>Show this help and end.</source>
        <translation>Affiche cette aide et s&apos;arrête.</translation>
    </message>
    <message>
        <source>Show the version and end.</source>
        <translation>Affiche la version et s&apos;arrête.</translation>
    </message>
    <message>
        <source>Open the settings for grown-ups at start, once the grown-ups&apos; question is answered.</source>
        <translation>Ouvre les réglages pour les grands au démarrage, une fois la question pour les grands résolue.</translation>
    </message>
    <message>
        <source>%1 For this run: %2.</source>
        <translation>%1 Pour cette fois&#xa0;: %2.</translation>
    </message>
    <message>
        <source>value</source>
        <translation>valeur</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;.</source>
        <translation>argument inattendu «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>--%1=%2: the value must be %3.</source>
        <translation>--%1=%2&#xa0;: la valeur doit être %3.</translation>
    </message>
    <message>
        <source>%1 and %2 cannot both be given.</source>
        <translation>%1 et %2 ne peuvent pas être donnés ensemble.</translation>
    </message>
    <message>
        <source>Usage: pictavo [options] [PICTURE.png]</source>
        <translation>Utilisation&#xa0;: pictavo [options] [DESSIN.png]</translation>
    </message>
    <message>
        <source>Arguments:</source>
        <translation>Arguments&#xa0;:</translation>
    </message>
    <message>
        <source>A picture saved with Ctrl+S, to start with it in the scene.</source>
        <translation>Un dessin enregistré avec Ctrl+S, pour commencer avec lui.</translation>
    </message>
</context>
<context>
    <name>Folders</name>
    <message>
        <source>the folder %1 cannot be made, because %2 is a file</source>
        <translation>le dossier %1 ne peut pas être créé, car %2 est un fichier</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made (%2)</source>
        <translation>le dossier %1 ne peut pas être créé (%2)</translation>
    </message>
</context>
<context>
    <name>GateQuestion</name>
    <message>
        <source>three</source>
        <translation>trois</translation>
    </message>
    <message>
        <source>four</source>
        <translation>quatre</translation>
    </message>
    <message>
        <source>five</source>
        <translation>cinq</translation>
    </message>
    <message>
        <source>six</source>
        <translation>six</translation>
    </message>
    <message>
        <source>seven</source>
        <translation>sept</translation>
    </message>
    <message>
        <source>eight</source>
        <translation>huit</translation>
    </message>
    <message>
        <source>nine</source>
        <translation>neuf</translation>
    </message>
    <message>
        <source>Grown-ups: what is %1 times %2?</source>
        <translation>Pour les grands&#xa0;: combien font %1 fois %2&#xa0;?</translation>
    </message>
</context>
<context>
    <name>LastPicture</name>
    <message>
        <source>%1 cannot be read (%2); the last picture is not brought back.</source>
        <translation>%1 ne peut pas être lu (%2)&#xa0;; le dernier dessin ne revient pas.</translation>
    </message>
    <message>
        <source>not a file</source>
        <translation>ce n&apos;est pas un fichier</translation>
    </message>
    <message>
        <source>%1 %2; the last picture is not brought back.</source>
        <translation>%1 %2&#xa0;; le dernier dessin ne revient pas.</translation>
    </message>
    <message>
        <source>%1; the last picture is not kept.</source>
        <translation>%1&#xa0;; le dernier dessin n&apos;est pas gardé.</translation>
    </message>
    <message>
        <source>%1 cannot be written (%2); the last picture is not kept.</source>
        <translation>%1 ne peut pas être écrit (%2)&#xa0;; le dernier dessin n&apos;est pas gardé.</translation>
    </message>
</context>
<context>
    <name>PictureGallery</name>
    <message>
        <source>The pictures folder %1 cannot be read (%2).</source>
        <translation>Le dossier des images %1 ne peut pas être lu (%2).</translation>
    </message>
</context>
<context>
    <name>Portrait</name>
    <message>
        <source>the file %1 cannot be written</source>
        <translation>le fichier %1 ne peut pas être écrit</translation>
    </message>
    <message>
        <source>the printer %1 cannot be used</source>
        <translation>l&apos;imprimante %1 ne peut pas être utilisée</translation>
    </message>
    <message>
        <source>the printer %1 did not take the page</source>
        <translation>l&apos;imprimante %1 n&apos;a pas pris la page</translation>
    </message>
    <message>
        <source>the folder %1 cannot be written to (%2)</source>
        <translation>le dossier %1 n&apos;accepte pas d&apos;écriture (%2)</translation>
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
        <translation>est coupé</translation>
    </message>
    <message>
        <source>is damaged</source>
        <translation>est abîmé</translation>
    </message>
    <message>
        <source>is not a PNG image</source>
        <translation>n&apos;est pas une image PNG</translation>
    </message>
    <message>
        <source>holds a Pictavo picture that is too large to read</source>
        <translation>contient un dessin Pictavo trop grand pour être lu</translation>
    </message>
    <message>
        <source>holds two Pictavo pictures</source>
        <translation>contient deux dessins Pictavo</translation>
    </message>
    <message>
        <source>is not a picture saved by Pictavo</source>
        <translation>n&apos;est pas un dessin enregistré par Pictavo</translation>
    </message>
    <message>
        <source>is a folder, not a picture</source>
        <translation>est un dossier, pas un dessin</translation>
    </message>
    <message>
        <source>is not a file</source>
        <translation>n&apos;est pas un fichier</translation>
    </message>
    <message>
        <source>is too large to be a picture saved by Pictavo</source>
        <translation>est trop grand pour être un dessin enregistré par Pictavo</translation>
    </message>
    <message>
        <source>does not exist</source>
        <translation>n&apos;existe pas</translation>
    </message>
    <message>
        <source>cannot be read (%1)</source>
        <translation>ne peut pas être lu (%1)</translation>
    </message>
</context>
<context>
    <name>SceneStateFile</name>
    <message>
        <source>is empty</source>
        <translation>est vide</translation>
    </message>
    <message>
        <source>is too large to be a Pictavo picture</source>
        <translation>est trop grand pour être un dessin Pictavo</translation>
    </message>
    <message>
        <source>is not a Pictavo picture</source>
        <translation>n&apos;est pas un dessin Pictavo</translation>
    </message>
    <message>
        <source>is cut short</source>
        <translation>est coupé</translation>
    </message>
    <message>
        <source>was written by a newer version of Pictavo</source>
        <translation>a été écrit par une version plus récente de Pictavo</translation>
    </message>
    <message>
        <source>has a background that is not 1 to 4</source>
        <translation>a un fond qui n&apos;est pas de 1 à 4</translation>
    </message>
    <message>
        <source>has a line (%1) that is not a sticker&apos;s place</source>
        <translation>a une ligne (%1) qui n&apos;est pas la place d&apos;un autocollant</translation>
    </message>
    <message>
        <source>does not name the background and every sticker</source>
        <translation>ne nomme pas le fond et chaque autocollant</translation>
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
        <translation>le chemin complet d&apos;un dossier, ou rien pour celui par défaut</translation>
    </message>
    <message>
        <source>folder</source>
        <translation>dossier</translation>
    </message>
    <message>
        <source>a number of %1 from %2 to %3</source>
        <translation>un nombre de %1 de %2 à %3</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>The language of the toy&apos;s words, for children and grown-ups alike. A change applies when the toy is next started.</source>
        <translation>La langue des mots du jouet, pour les enfants comme pour les grands. Un changement compte au prochain démarrage du jouet.</translation>
    </message>
    <message>
        <source>The desktop&apos;s language</source>
        <translation>La langue de l&apos;ordinateur</translation>
    </message>
    <message>
        <source>code</source>
        <translation>code</translation>
    </message>
    <message>
        <source>nothing for the desktop&apos;s language, or %1</source>
        <translation>rien pour la langue de l&apos;ordinateur, ou %1</translation>
    </message>
    <message>
        <source>The web site</source>
        <translation>Le site web</translation>
    </message>
    <message>
        <source>What “More games”, the banner and the link under the fruit do.</source>
        <translation>Ce que font « Plus de jeux », la bannière et le lien sous le fruit.</translation>
    </message>
    <message>
        <source>Open the web site</source>
        <translation>Ouvrir le site</translation>
    </message>
    <message>
        <source>Ask a grown-up first</source>
        <translation>Demander d&apos;abord à un grand</translation>
    </message>
    <message>
        <source>Never open it</source>
        <translation>Ne jamais l&apos;ouvrir</translation>
    </message>
    <message>
        <source>Printing</source>
        <translation>Impression</translation>
    </message>
    <message>
        <source>What Ctrl+P does: it prints the picture through the system&apos;s print dialog.</source>
        <translation>Ce que fait Ctrl+P&#xa0;: il imprime le dessin par la fenêtre d&apos;impression du système.</translation>
    </message>
    <message>
        <source>Open the print dialog</source>
        <translation>Ouvrir la fenêtre d&apos;impression</translation>
    </message>
    <message>
        <source>Ask a grown-up before printing</source>
        <translation>Demander à un grand avant</translation>
    </message>
    <message>
        <source>Never print</source>
        <translation>Ne jamais imprimer</translation>
    </message>
    <message>
        <source>Where pictures are saved</source>
        <translation>Où les dessins sont enregistrés</translation>
    </message>
    <message>
        <source>The folder that Ctrl+S saves each picture into, as a PNG file.</source>
        <translation>Le dossier où Ctrl+S enregistre chaque dessin, en fichier PNG.</translation>
    </message>
    <message>
        <source>Keep the last picture for next time</source>
        <translation>Garder le dernier dessin pour la prochaine fois</translation>
    </message>
    <message>
        <source>The face made last is written down and comes back with the first undo (Ctrl+Z) after the next start.</source>
        <translation>Le dernier visage fait est noté et revient à la première annulation (Ctrl+Z) après le prochain démarrage.</translation>
    </message>
    <message>
        <source>Keep it</source>
        <translation>Le garder</translation>
    </message>
    <message>
        <source>Keep nothing (nothing is written)</source>
        <translation>Ne rien garder (rien n&apos;est écrit)</translation>
    </message>
    <message>
        <source>Keep the last picture for next time, for this run.</source>
        <translation>Garder le dernier dessin pour la prochaine fois, pour cette fois.</translation>
    </message>
    <message>
        <source>Keep no picture and write nothing, for this run.</source>
        <translation>Ne garder aucun dessin et ne rien écrire, pour cette fois.</translation>
    </message>
    <message>
        <source>Carry stickers with a click</source>
        <translation>Porter les autocollants d&apos;un clic</translation>
    </message>
    <message>
        <source>For a child who cannot hold a button down while moving: a click picks a sticker up, it follows the mouse, the next click puts it down.</source>
        <translation>Pour un enfant qui ne peut pas garder un bouton appuyé en bougeant&#xa0;: un clic prend un autocollant, il suit la souris, le clic suivant le pose.</translation>
    </message>
    <message>
        <source>A click picks up, the next puts down</source>
        <translation>Un clic prend, le suivant pose</translation>
    </message>
    <message>
        <source>Drag with a button held (as usual)</source>
        <translation>Glisser en gardant le bouton appuyé (comme d&apos;habitude)</translation>
    </message>
    <message>
        <source>A click picks a sticker up and the next click puts it down, for this run.</source>
        <translation>Un clic prend un autocollant et le clic suivant le pose, pour cette fois.</translation>
    </message>
    <message>
        <source>Play with switches</source>
        <translation>Jouer avec des contacteurs</translation>
    </message>
    <message>
        <source>For a child who plays with big switches that send Space and Enter. A highlight goes round the kinds of sticker and the buttons, then the stickers, then the places on the fruit. With one switch it moves on by itself and Space chooses; with two, Space moves it on and Enter chooses.</source>
        <translation>Pour un enfant qui joue avec de gros contacteurs qui envoient Espace et Entrée. Un repère passe sur les sortes d&apos;autocollants et les boutons, puis sur les autocollants, puis sur les places du fruit. Avec un contacteur il avance tout seul et Espace choisit&#xa0;; avec deux, Espace le fait avancer et Entrée choisit.</translation>
    </message>
    <message>
        <source>No switches (as usual)</source>
        <translation>Sans contacteur (comme d&apos;habitude)</translation>
    </message>
    <message>
        <source>One switch</source>
        <translation>Un contacteur</translation>
    </message>
    <message>
        <source>Two switches</source>
        <translation>Deux contacteurs</translation>
    </message>
    <message>
        <source>Time on each item with one switch</source>
        <translation>Temps sur chaque élément avec un contacteur</translation>
    </message>
    <message>
        <source>How long the highlight stays on each item before it moves on by itself, in seconds. A child who needs longer to press the switch needs more.</source>
        <translation>Combien de temps le repère reste sur chaque élément avant d&apos;avancer tout seul, en secondes. Un enfant qui a besoin de plus de temps pour appuyer en demande plus.</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>secondes</translation>
    </message>
    <message>
        <source>Sounds</source>
        <translation>Sons</translation>
    </message>
    <message>
        <source>A soft sound when a sticker is picked up and put down, a whoosh for “Clean Up” and a boing for “Change cartoon”.</source>
        <translation>Un petit bruit doux quand on prend et pose un autocollant, un «&#xa0;woush&#xa0;» pour «&#xa0;Ranger&#xa0;» et un «&#xa0;boïng&#xa0;» pour «&#xa0;Autre dessin&#xa0;».</translation>
    </message>
    <message>
        <source>Play sounds</source>
        <translation>Avec des sons</translation>
    </message>
    <message>
        <source>No sounds (as usual)</source>
        <translation>Sans son (comme d&apos;habitude)</translation>
    </message>
    <message>
        <source>Play the toy&apos;s sounds, for this run.</source>
        <translation>Jouer les sons du jouet, pour cette fois.</translation>
    </message>
    <message>
        <source>Play no sounds, for this run.</source>
        <translation>Aucun son, pour cette fois.</translation>
    </message>
    <message>
        <source>The saved pictures</source>
        <translation>Les dessins enregistrés</translation>
    </message>
    <message>
        <source>What Ctrl+O does: it shows the pictures saved with Ctrl+S, to open one again.</source>
        <translation>Ce que fait Ctrl+O&#xa0;: il montre les dessins enregistrés avec Ctrl+S, pour en rouvrir un.</translation>
    </message>
    <message>
        <source>Show the pictures</source>
        <translation>Montrer les dessins</translation>
    </message>
    <message>
        <source>Ask a grown-up before showing them</source>
        <translation>Demander à un grand avant</translation>
    </message>
    <message>
        <source>Never show them</source>
        <translation>Ne jamais les montrer</translation>
    </message>
    <message>
        <source>Say the stickers&apos; names</source>
        <translation>Dire le nom des autocollants</translation>
    </message>
    <message>
        <source>Each sticker a child picks up has its name said aloud (“nose”), in the toy&apos;s language, by the computer&apos;s speech service. Nothing is said while a screen reader runs: it says the names itself.</source>
        <translation>Chaque autocollant que l&apos;enfant prend est nommé à voix haute («&#xa0;nez&#xa0;»), dans la langue du jouet, par le service vocal de l&apos;ordinateur. Rien n&apos;est dit quand un lecteur d&apos;écran fonctionne&#xa0;: il dit lui-même les noms.</translation>
    </message>
    <message>
        <source>Say the names</source>
        <translation>Dire les noms</translation>
    </message>
    <message>
        <source>Say nothing (as usual)</source>
        <translation>Ne rien dire (comme d&apos;habitude)</translation>
    </message>
    <message>
        <source>Say each sticker&apos;s name when it is picked up, for this run.</source>
        <translation>Dire le nom de chaque autocollant quand il est pris, pour cette fois.</translation>
    </message>
    <message>
        <source>Say no names, for this run.</source>
        <translation>Ne dire aucun nom, pour cette fois.</translation>
    </message>
</context>
<context>
    <name>SettingsFile</name>
    <message>
        <source>is a folder, not a file</source>
        <translation>est un dossier, pas un fichier</translation>
    </message>
    <message>
        <source>is not a plain file</source>
        <translation>n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>cannot be read (%1)</source>
        <translation>ne peut pas être lu (%1)</translation>
    </message>
    <message>
        <source>is too large to be a settings file</source>
        <translation>est trop grand pour être un fichier de réglages</translation>
    </message>
    <message>
        <source>is not a text file</source>
        <translation>n&apos;est pas un fichier texte</translation>
    </message>
    <message>
        <source>(a value that is not text)</source>
        <translation>(une valeur qui n&apos;est pas du texte)</translation>
    </message>
    <message>
        <source>%1: %2=%3 is not accepted (%4)</source>
        <translation>%1&#xa0;: %2=%3 n&apos;est pas accepté (%4)</translation>
    </message>
    <message>
        <source>%1; the file locks nothing</source>
        <translation>%1&#xa0;; le fichier ne verrouille rien</translation>
    </message>
    <message>
        <source>true or false</source>
        <translation>true ou false</translation>
    </message>
    <message>
        <source>%1; none of its settings are used</source>
        <translation>%1&#xa0;; aucun de ses réglages n&apos;est utilisé</translation>
    </message>
    <message>
        <source>cannot be read (no room for a working copy: %1); none of its settings are used</source>
        <translation>ne peut pas être lu (pas de place pour une copie de travail&#xa0;: %1)&#xa0;; aucun de ses réglages n&apos;est utilisé</translation>
    </message>
    <message>
        <source>%1 cannot be written (%2)</source>
        <translation>%1 ne peut pas être écrit (%2)</translation>
    </message>
    <message>
        <source>%1: the group has no closing ]</source>
        <translation>%1&#xa0;: le groupe n&apos;a pas de ] fermant</translation>
    </message>
    <message>
        <source>%1: not a setting (no =); did you mean %2=%3?</source>
        <translation>%1&#xa0;: ce n&apos;est pas un réglage (pas de =)&#xa0;; vouliez-vous dire %2=%3&#xa0;?</translation>
    </message>
    <message>
        <source>%1: not a setting (no =); the line is left out</source>
        <translation>%1&#xa0;: ce n&apos;est pas un réglage (pas de =)&#xa0;; la ligne est ignorée</translation>
    </message>
    <message>
        <source>%1 in [%2] is not read; settings belong in [General]</source>
        <translation>%1 dans [%2] n&apos;est pas lu&#xa0;; les réglages vont dans [General]</translation>
    </message>
    <message>
        <source>%1: only a system-wide file can lock settings</source>
        <translation>%1&#xa0;: seul un fichier pour tout le système peut verrouiller des réglages</translation>
    </message>
    <message>
        <source>%1: not a setting; did you mean %2?</source>
        <translation>%1&#xa0;: ce n&apos;est pas un réglage&#xa0;; vouliez-vous dire %2&#xa0;?</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>the default</source>
        <translation>la valeur par défaut</translation>
    </message>
    <message>
        <source>%1; using %2</source>
        <translation>%1&#xa0;; on utilise %2</translation>
    </message>
    <message>
        <source>%1 is not a setting of this toy</source>
        <translation>%1 n&apos;est pas un réglage de ce jouet</translation>
    </message>
    <message>
        <source>%1=%2 is not accepted (%3)</source>
        <translation>%1=%2 n&apos;est pas accepté (%3)</translation>
    </message>
    <message>
        <source>%1 is fixed by %2</source>
        <translation>%1 est fixé par %2</translation>
    </message>
    <message>
        <source>%1 is ignored: %2 fixes %3 to %4</source>
        <translation>%1 est ignoré&#xa0;: %2 fixe %3 à %4</translation>
    </message>
</context>
<context>
    <name>Spoken names</name>
    <message>
        <source>arm</source>
        <translation>bras</translation>
    </message>
    <message>
        <source>frog hand</source>
        <translation>main de grenouille</translation>
    </message>
    <message>
        <source>strong arm</source>
        <translation>bras musclé</translation>
    </message>
    <message>
        <source>ear</source>
        <translation>oreille</translation>
    </message>
    <message>
        <source>eyebrow</source>
        <translation>sourcil</translation>
    </message>
    <message>
        <source>eye</source>
        <translation>œil</translation>
    </message>
    <message>
        <source>two eyes</source>
        <translation>deux yeux</translation>
    </message>
    <message>
        <source>mouth</source>
        <translation>bouche</translation>
    </message>
    <message>
        <source>nose and mouth</source>
        <translation>nez et bouche</translation>
    </message>
    <message>
        <source>nose</source>
        <translation>nez</translation>
    </message>
    <message>
        <source>pig nose</source>
        <translation>nez de cochon</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Change cartoon</source>
        <translation>Autre dessin</translation>
    </message>
    <message>
        <source>Clean Up</source>
        <translation>Ranger</translation>
    </message>
    <message>
        <source>More games</source>
        <translation>Plus de jeux</translation>
    </message>
</context>
<context>
    <name>pictavo::FolderField</name>
    <message>
        <source>Choose…</source>
        <translation>Choisir…</translation>
    </message>
    <message>
        <source>Use the default</source>
        <translation>Utiliser celui par défaut</translation>
    </message>
</context>
<context>
    <name>pictavo::GalleryModel</name>
    <message>
        <source>picture of %1, the %2, one sticker on it</source>
        <translation>dessin du %1, la %2, avec un autocollant</translation>
    </message>
    <message numerus="yes">
        <source>picture of %1, the %2, %3 stickers on it</source>
        <translation>
            <numerusform>dessin du %1, la %2, avec %3 autocollant</numerusform>
            <numerusform>dessin du %1, la %2, avec %3 autocollants</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>pictavo::GalleryView</name>
    <message>
        <source>Saved pictures</source>
        <translation>Dessins enregistrés</translation>
    </message>
    <message>
        <source>Your pictures</source>
        <translation>Tes dessins</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>No pictures yet. Ctrl+S saves the picture you make, and it shows here.</source>
        <translation>Pas encore de dessins. Ctrl+S enregistre le dessin que tu fais, et il apparaît ici.</translation>
    </message>
</context>
<context>
    <name>pictavo::HelpWindow</name>
    <message>
        <source> (the default)</source>
        <translation> (par défaut)</translation>
    </message>
    <message>
        <source>Empty</source>
        <translation>Vide</translation>
    </message>
    <message>
        <source>The full path of a folder, such as &lt;code&gt;/home/sam/Drawings&lt;/code&gt;.</source>
        <translation>Le chemin complet d&apos;un dossier, comme &lt;code&gt;/home/sam/Dessins&lt;/code&gt;.</translation>
    </message>
    <message>
        <source>Empty (the default): &lt;code&gt;%1&lt;/code&gt;</source>
        <translation>Vide (par défaut)&#xa0;: &lt;code&gt;%1&lt;/code&gt;</translation>
    </message>
    <message>
        <source>&lt;code&gt;%1&lt;/code&gt; to &lt;code&gt;%2&lt;/code&gt; %3, such as &lt;code&gt;%4&lt;/code&gt; (the default)</source>
        <translation>de &lt;code&gt;%1&lt;/code&gt; à &lt;code&gt;%2&lt;/code&gt; %3, comme &lt;code&gt;%4&lt;/code&gt; (par défaut)</translation>
    </message>
    <message>
        <source>Pictavo help</source>
        <translation>Aide de Pictavo</translation>
    </message>
</context>
<context>
    <name>pictavo::PictureOpening</name>
    <message>
        <source>The picture could not be opened: %1 %2.</source>
        <translation>Le dessin n&apos;a pas pu être ouvert&#xa0;: %1 %2.</translation>
    </message>
</context>
<context>
    <name>pictavo::PortraitCommands</name>
    <message>
        <source>The picture could not be saved: %1.</source>
        <translation>Le dessin n&apos;a pas pu être enregistré&#xa0;: %1.</translation>
    </message>
    <message>
        <source>The picture could not be printed: %1.</source>
        <translation>Le dessin n&apos;a pas pu être imprimé&#xa0;: %1.</translation>
    </message>
</context>
<context>
    <name>pictavo::QtSoundPlayer</name>
    <message>
        <source>This computer has no sound output that the toy can reach.</source>
        <translation>Cet ordinateur n&apos;a aucune sortie son que le jouet puisse atteindre.</translation>
    </message>
    <message>
        <source>The computer&apos;s sound output cannot play the toy&apos;s sounds.</source>
        <translation>La sortie son de l&apos;ordinateur ne peut pas jouer les sons du jouet.</translation>
    </message>
    <message>
        <source>The computer&apos;s sound output stopped the toy&apos;s sounds.</source>
        <translation>La sortie son de l&apos;ordinateur a arrêté les sons du jouet.</translation>
    </message>
</context>
<context>
    <name>pictavo::SettingsWindow</name>
    <message>
        <source>Fixed for every account by %1.</source>
        <translation>Fixé pour tous les comptes par %1.</translation>
    </message>
    <message>
        <source>Set for every account by %1; a choice here is yours alone.</source>
        <translation>Réglé pour tous les comptes par %1&#xa0;; un choix ici ne vaut que pour vous.</translation>
    </message>
    <message>
        <source>Each change applies at once and is kept for this account in %1.</source>
        <translation>Chaque changement compte tout de suite et est gardé pour ce compte dans %1.</translation>
    </message>
    <message>
        <source>The settings could not be saved: %1.
Nothing was changed.</source>
        <translation>Les réglages n&apos;ont pas pu être enregistrés&#xa0;: %1.
Rien n&apos;a changé.</translation>
    </message>
    <message>
        <source>Settings for grown-ups</source>
        <translation>Réglages pour les grands</translation>
    </message>
    <message>
        <source>Set to %1 for this run by %2.</source>
        <translation>Mis à %1 pour cette fois par %2.</translation>
    </message>
</context>
<context>
    <name>pictavo::ToySounds</name>
    <message>
        <source>Sounds cannot be heard: %1</source>
        <translation>Les sons ne peuvent pas être entendus&#xa0;: %1</translation>
    </message>
    <message>
        <source>The toy&apos;s sound output cannot be loaded: %1</source>
        <translation>La sortie son du jouet ne peut pas être chargée&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>pictavo::ToySpeech</name>
    <message>
        <source>the toy&apos;s speech module cannot be loaded: %1</source>
        <translation>le module vocal du jouet ne peut pas être chargé&#xa0;: %1</translation>
    </message>
    <message>
        <source>Names cannot be heard: %1</source>
        <translation>Les noms ne peuvent pas être entendus&#xa0;: %1</translation>
    </message>
    <message>
        <source>A screen reader runs: it says the names, so the toy says none itself.</source>
        <translation>Un lecteur d&apos;écran fonctionne&#xa0;: il dit les noms, le jouet n&apos;en dit donc aucun.</translation>
    </message>
    <message>
        <source>the speech service cannot be reached (%1).</source>
        <translation>le service vocal est injoignable (%1).</translation>
    </message>
    <message>
        <source>the speech service stopped answering.</source>
        <translation>le service vocal ne répond plus.</translation>
    </message>
    <message>
        <source>no voice on this computer speaks %1.</source>
        <translation>aucune voix de cet ordinateur ne parle %1.</translation>
    </message>
</context>
<context>
    <name>pictavo::TryItRow</name>
    <message>
        <source>Try it</source>
        <translation>Essayer</translation>
    </message>
</context>
<context>
    <name>pictavo::WindowScanning</name>
    <message>
        <source>My pictures</source>
        <translation>Mes dessins</translation>
    </message>
</context>
</TS>
