<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>AccessibleScene</name>
    <message>
        <source>Play area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The arrow keys, Page Up and Page Down choose a sticker; Enter or Space picks it up and puts it down; Esc puts it back.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Catalogue</name>
    <message>
        <source>apple</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tomato</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pumpkin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>left arm, yellow glove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>right arm, yellow glove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>left arm, white glove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>right arm, white glove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>left arm, frog hand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>right arm, frog hand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>right arm, showing muscles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>left arm, showing muscles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>left ear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>right ear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>right eyebrow, grey and bushy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>left eyebrow, grey and bushy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>right eyebrow, thin black arch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>left eyebrow, thin black arch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>right eyebrow, long black and red</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>left eyebrow, long black and red</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>right eyebrow, black and fuzzy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>left eyebrow, black and fuzzy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>left eye, pink lid and lashes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>right eye, pink lid and lashes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>left eye, blue rim</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>right eye, blue rim</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>left eye, tall oval</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>right eye, tall oval</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>left eye, small oval</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>right eye, small oval</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>left eye, green lid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>right eye, green lid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>left eye, heavy black lid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>right eye, heavy black lid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>left eye, slanting black lid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>right eye, slanting black lid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>two eyes and a grey nose</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>left eye, blue lid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>right eye, blue lid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>left eye, lashes and blue iris</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>right eye, lashes and blue iris</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>round eye, big pupil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>round eye, ring pupil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>wide smiling mouth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>lopsided open mouth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>orange nose and buck-toothed smile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>big grin with two teeth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>open mouth with a row of teeth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>simple smile line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>red triangle nose</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>big brown nose</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>round orange nose</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>round red nose</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>round grey nose</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pig snout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>orange bulb nose</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Usage: pictavo [options]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Options:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A toy for children: give a cartoon fruit a face with picture stickers.
F1 in the window opens its help page. The options of every Qt program, such as
-platform, are accepted too.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show this help and end.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the version and end.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open the settings for grown-ups at start, once the grown-ups&apos; question is answered.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 For this run: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--%1=%2: the value must be %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 and %2 cannot both be given.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Folders</name>
    <message>
        <source>the folder %1 cannot be made, because %2 is a file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the folder %1 cannot be made (%2)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GateQuestion</name>
    <message>
        <source>three</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>four</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>five</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>six</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>seven</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>eight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grown-ups: what is %1 times %2?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LastPicture</name>
    <message>
        <source>%1 cannot be read (%2); the last picture is not brought back.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not a file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2; the last picture is not brought back.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1; the last picture is not kept.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 cannot be written (%2); the last picture is not kept.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Portrait</name>
    <message>
        <source>the file %1 cannot be written</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the printer %1 cannot be used</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the printer %1 did not take the page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the folder %1 cannot be written to (%2)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SceneStateFile</name>
    <message>
        <source>is empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is too large to be a Pictavo picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is not a Pictavo picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is cut short</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>was written by a newer version of Pictavo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>has a background that is not 1 to 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>has a line (%1) that is not a sticker&apos;s place</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>does not name the background and every sticker</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>%1 or %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the full path of a folder, or nothing for the default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a number of %1 from %2 to %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The language of the toy&apos;s words, for children and grown-ups alike. A change applies when the toy is next started.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The desktop&apos;s language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nothing for the desktop&apos;s language, or %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The web site</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What “More games”, the banner and the link under the fruit do.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open the web site</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ask a grown-up first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Never open it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What Ctrl+P does: it prints the picture through the system&apos;s print dialog.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open the print dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ask a grown-up before printing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Never print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Where pictures are saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder that Ctrl+S saves each picture into, as a PNG file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep the last picture for next time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The face made last is written down and comes back with the first undo (Ctrl+Z) after the next start.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep nothing (nothing is written)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep the last picture for next time, for this run.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep no picture and write nothing, for this run.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Carry stickers with a click</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>For a child who cannot hold a button down while moving: a click picks a sticker up, it follows the mouse, the next click puts it down.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A click picks up, the next puts down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drag with a button held (as usual)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A click picks a sticker up and the next click puts it down, for this run.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play with switches</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>For a child who plays with big switches that send Space and Enter. A highlight goes round the kinds of sticker and the buttons, then the stickers, then the places on the fruit. With one switch it moves on by itself and Space chooses; with two, Space moves it on and Enter chooses.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No switches (as usual)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One switch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Two switches</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time on each item with one switch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How long the highlight stays on each item before it moves on by itself, in seconds. A child who needs longer to press the switch needs more.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>seconds</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsFile</name>
    <message>
        <source>is a folder, not a file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is not a plain file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot be read (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is too large to be a settings file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is not a text file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(a value that is not text)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2=%3 is not accepted (%4)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1; the file locks nothing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>true or false</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1; none of its settings are used</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot be read (no room for a working copy: %1); none of its settings are used</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 cannot be written (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: the group has no closing ]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: not a setting (no =); did you mean %2=%3?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: not a setting (no =); the line is left out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 in [%2] is not read; settings belong in [General]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: only a system-wide file can lock settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: not a setting; did you mean %2?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>the default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1; using %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--%1=%2 is ignored: %3 fixes %1 to %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a setting of this toy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1=%2 is not accepted (%3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is fixed by %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Change cartoon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clean Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>More games</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>pictavo::FolderField</name>
    <message>
        <source>Choose…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use the default</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>pictavo::HelpWindow</name>
    <message>
        <source> (the default)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The full path of a folder, such as &lt;code&gt;/home/sam/Drawings&lt;/code&gt;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Empty (the default): &lt;code&gt;%1&lt;/code&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;code&gt;%1&lt;/code&gt; to &lt;code&gt;%2&lt;/code&gt; %3, such as &lt;code&gt;%4&lt;/code&gt; (the default)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pictavo help</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>pictavo::PortraitCommands</name>
    <message>
        <source>The picture could not be saved: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The picture could not be printed: %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>pictavo::SettingsWindow</name>
    <message>
        <source>Fixed for every account by %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set to %1 for this run by --%2=%1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set for every account by %1; a choice here is yours alone.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Each change applies at once and is kept for this account in %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The settings could not be saved: %1.
Nothing was changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings for grown-ups</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
