// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The table of settings. A new setting is a field in Settings and one row here.
#include "settings/SettingDefinitions.h"

#include "language/Languages.h"
#include "language/Translations.h"
#include "portrait/PicturesFolder.h"

#include <QDir>
#include <QLocale>
#include <QStringList>

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace pictavo {

namespace {

// A text of the table, marked for translation where it is written and translated where it is shown.
QString text(const char *source)
{
    // QT_TRANSLATE_NOOP leaves just the source text, so the table holds English however early it
    // is built. Whoever shows a text passes it through inLanguage() at that moment.
    return QString::fromUtf8(source);
}

// "open, gate or off"
QString eitherOf(QStringList values)
{
    // Works on its own copy, so taking the last value off does not disturb the caller's list. The
    // list must not be empty, and the sentence needs two values or more to read properly.
    const QString last = values.takeLast();
    return translated("Settings", "%1 or %2").arg(values.join(QLatin1String(", ")), last);
}

// Ties together the three forms of one choice: the word written in files and options, the value
// held in Settings, and the untranslated label shown to grown-ups.
template <typename Value>
struct Choice
{
    QString value;
    Value field;
    QString label;
};

// A setting that takes one of a few named values.
template <typename Value>
SettingDefinition choiceSetting(QString key, QString label, QString explanation, Value Settings::*field,
                                std::vector<Choice<Value>> choices)
{
    // The functions stored in the definition outlive this call, so they capture the choices and
    // the member pointer by value. The pointer names a field, not an object, and therefore works
    // on whichever Settings is passed in later.
    SettingDefinition definition;
    definition.key = std::move(key);
    definition.label = std::move(label);
    definition.explanation = std::move(explanation);
    QStringList values;
    // The order of the choices given by the row is kept in the list of choices, in the value name
    // ("open|gate|off") and in the sentence about accepted values.
    for (const Choice<Value> &choice : choices) {
        definition.choices.push_back({choice.value, choice.label});
        values << choice.value;
    }
    definition.valueName = values.join(QLatin1Char('|'));
    // A function rather than a finished text, because the sentence is translated when it is asked
    // for, while the definition is made only once.
    definition.accepted = [values] { return eitherOf(values); };
    definition.valueIn = [field, choices](const Settings &settings) {
        for (const Choice<Value> &choice : choices) {
            if (choice.field == settings.*field)
                return choice.value;
        }
        // Reached only if the field holds a value that no choice of the row names. A new enum
        // value therefore needs a choice in its row, or it would be written out as an empty
        // string.
        return QString();
    };
    definition.setIn = [field, choices](Settings &settings, const QString &text) {
        for (const Choice<Value> &choice : choices) {
            // Spaces round the word and its letter case do not count, so " Gate " sets the same
            // value as "gate". Reading the field back through valueIn gives the row's own
            // spelling.
            if (choice.value.compare(text.trimmed(), Qt::CaseInsensitive) == 0) {
                settings.*field = choice.field;
                return true;
            }
        }
        // The settings are left as they were when no choice matches.
        return false;
    };
    return definition;
}

// A path the toy can hold in a settings file and hand to the file system as it is: one line of printable text.
bool isPrintable(const QString &text)
{
    // Line breaks, tabs and other control characters fail the test, which keeps a path to one line
    // of the file.
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.isPrint(); });
}

// A setting that names a folder by its full path; empty stands for a folder of the toy's own choosing.
SettingDefinition folderSetting(QString key, QString label, QString explanation, QString Settings::*field,
                                std::function<QString()> emptyFolder)
{
    SettingDefinition definition;
    definition.kind = SettingDefinition::Kind::Folder;
    definition.key = std::move(key);
    definition.label = std::move(label);
    definition.explanation = std::move(explanation);
    definition.accepted = [] {
        return translated("Settings", "the full path of a folder, or nothing for the default");
    };
    definition.valueName = text(QT_TRANSLATE_NOOP("Settings", "folder"));
    // Kept as a function and not called here, so the default folder is worked out when somebody
    // asks for it and not while the table is being built.
    definition.emptyFolder = std::move(emptyFolder);
    definition.valueIn = [field](const Settings &settings) { return settings.*field; };
    definition.setIn = [field](Settings &settings, const QString &text) {
        const QString path = text.trimmed();
        // An empty path is a valid value and is stored as empty, not replaced by the default
        // folder. The setting thus goes on following the default instead of freezing the path it
        // has today.
        if (path.isEmpty()) {
            settings.*field = QString();
            return true;
        }
        // A relative path would depend on where the toy happens to be started.
        if (!QDir::isAbsolutePath(path) || !isPrintable(path))
            return false;
        // Tidied by its text alone, without looking at the disk: "/home//ana/../art/" becomes
        // "/home/art". Whether the folder exists is not checked here.
        settings.*field = QDir::cleanPath(path);
        return true;
    };
    return definition;
}

// A setting that is on or off, written true or false, with options of its own.
SettingDefinition switchSetting(QString key, QString label, QString explanation, bool Settings::*field,
                                std::array<QString, 2> onAndOffLabels, std::vector<SettingSwitch> options)
{
    // A switch is a choice between two words, so reading, writing and the accepted sentence all
    // come from choiceSetting. The first label belongs to true and the second to false; swapping
    // them would show the opposite of what is stored.
    SettingDefinition definition = choiceSetting<bool>(
        std::move(key), std::move(label), std::move(explanation), field,
        {{QStringLiteral("true"), true, onAndOffLabels[0]}, {QStringLiteral("false"), false, onAndOffLabels[1]}});
    // The command line stores a switch's value as it stands, without normalising it. Each one must
    // therefore be spelt exactly "true" or "false", as in the choices above.
    definition.switches = std::move(options);
    return definition;
}

// A setting that takes a time in seconds within a range, kept to the range's decimals. Written with a decimal point
// whatever the desktop's language: the files are shared between accounts.
SettingDefinition secondsSetting(QString key, QString label, QString explanation,
                                 std::chrono::milliseconds Settings::*field, SettingRange range)
{
    SettingDefinition definition;
    definition.kind = SettingDefinition::Kind::Number;
    definition.key = std::move(key);
    definition.label = std::move(label);
    definition.explanation = std::move(explanation);
    definition.valueName = range.unit;
    // The range is copied into this function and into setIn below; the original is moved into the
    // definition only at the end, once both have their copy.
    definition.accepted = [range] {
        return translated("Settings", "a number of %1 from %2 to %3")
            .arg(inLanguage(range.unit), QString::number(range.minimum), QString::number(range.maximum));
    };
    definition.valueIn = [field](const Settings &settings) {
        // The field counts milliseconds and the text shows seconds: 1500 becomes "1.5" and 2000
        // becomes "2". QString::number writes a point in every locale, which setIn can read back.
        return QString::number(double((settings.*field).count()) / 1000.0);
    };
    definition.setIn = [field, range](Settings &settings, const QString &text) {
        // The C locale takes the point as its decimal mark and the comma as its group mark.
        // Rejecting group marks makes "1,000" an error instead of a thousand.
        QLocale numbers = QLocale::c();
        numbers.setNumberOptions(QLocale::RejectGroupSeparator);
        bool isNumber = false;
        const double seconds = numbers.toDouble(text.trimmed(), &isNumber);
        // Written so that not-a-number fails too.
        if (!isNumber || !(seconds >= range.minimum && seconds <= range.maximum))
            return false;
        const double scale = std::pow(10.0, range.decimals);
        // Rounds to the range's decimals first and turns the result into milliseconds after that.
        // With one decimal the scale is 10, so "1.26" gives 12.6, rounded to 13, and is stored as
        // 1300 ms. The limits are checked before the rounding, so with a maximum of 10 the text
        // "10.04" is refused although it would round to 10.
        settings.*field = std::chrono::milliseconds(std::llround(std::round(seconds * scale) * 1000.0 / scale));
        return true;
    };
    // Must stay below the two functions that copy the range, since a moved-from range may have
    // lost its unit.
    definition.range = std::move(range);
    return definition;
}

// The language of the toy's texts: the desktop's, or one the toy speaks, named in its own language. Read at start,
// so a change applies at the next start.
SettingDefinition languageSetting()
{
    SettingDefinition definition;
    definition.key = QStringLiteral("language");
    definition.label = text(QT_TRANSLATE_NOOP("Settings", "Language"));
    definition.explanation =
        text(QT_TRANSLATE_NOOP("Settings", "The language of the toy's words, for children and grown-ups alike. "
                                           "A change applies when the toy is next started."));
    // The empty value comes first and stands for the desktop's language. It is left out of the
    // codes gathered below, because the accepted sentence names it in words: "nothing for the
    // desktop's language, or ...".
    definition.choices.push_back({QString(), text(QT_TRANSLATE_NOOP("Settings", "The desktop's language"))});
    QStringList codes;
    for (const Language &language : shippedLanguages()) {
        definition.choices.push_back({language.code, language.ownName});
        codes << language.code;
    }
    definition.valueName = text(QT_TRANSLATE_NOOP("Settings", "code"));
    // A language the toy does not speak is no reason not to play: the run speaks the desktop's.
    definition.mistakenOptionIsPassedOver = true;
    definition.accepted = [codes] {
        return translated("Settings", "nothing for the desktop's language, or %1").arg(eitherOf(codes));
    };
    definition.valueIn = [](const Settings &settings) { return settings.language; };
    definition.setIn = [](Settings &settings, const QString &text) {
        // Blank text is an answer of its own and clears the field, so it must be dealt with before
        // the lookup, where it would have to match a language.
        if (text.trimmed().isEmpty()) {
            settings.language.clear();
            return true;
        }
        const Language *language = findLanguage(text);
        if (!language)
            return false;
        // Takes the code from the language that was found, not the text that was given, so files
        // and options hold one spelling for each language.
        settings.language = language->code;
        return true;
    };
    return definition;
}

} // namespace

// The English text itself is the key of the lookup. It goes back to UTF-8, the form it had in the
// source, because some texts hold curly quotes. The "Settings" context must be the one the table's
// texts are marked with, or no translation would be found.
QString inLanguage(const QString &tableText)
{
    return translated("Settings", tableText.toUtf8().constData());
}

// Gives the option that would set this value on the command line. A value with a switch of its own
// is named by it, so keepLastPicture at "false" gives "--no-keep"; otherwise the key is used, as
// in "--scan=two". The comparison is exact, so the value should be in the table's spelling, as
// normalised() returns it.
QString SettingDefinition::optionFor(const QString &value) const
{
    for (const SettingSwitch &option : switches) {
        if (option.value == value)
            return QStringLiteral("--") + option.option;
    }
    return QStringLiteral("--%1=%2").arg(key, value);
}

// Writes the text into a scratch Settings and reads it back, so checking and spelling follow the
// same two functions that handle the real settings: " TRUE " comes back as "true", and "1.26" for
// scanInterval as "1.3". The scratch object is thrown away, so no live setting changes. No value
// means the text was refused, while an empty string is a valid result for a folder or the
// language.
std::optional<QString> SettingDefinition::normalised(const QString &text) const
{
    Settings settings;
    if (!setIn(settings, text))
        return std::nullopt;
    return valueIn(settings);
}

// Built on the first call and kept until the program ends, so pointers to its rows, such as those
// findSetting() returns, can be held on to. The command line declares its options by walking these
// rows, so a new row gets its option without any change there.
const std::vector<SettingDefinition> &settingDefinitions()
{
    // In each row the key doubles as the option's name, unless the row has switches. The member
    // pointer must have the type the helper expects: the enum of a choice, bool for a switch,
    // QString for a folder, milliseconds for a time.
    static const std::vector<SettingDefinition> table{
        choiceSetting<WebAccess>(QStringLiteral("web"), text(QT_TRANSLATE_NOOP("Settings", "The web site")),
                                 text(QT_TRANSLATE_NOOP("Settings", "What “More games”, the banner and the link "
                                                                    "under the fruit do.")),
                                 &Settings::web,
                                 {{QStringLiteral("open"), WebAccess::Open,
                                   text(QT_TRANSLATE_NOOP("Settings", "Open the web site"))},
                                  {QStringLiteral("gate"), WebAccess::Gate,
                                   text(QT_TRANSLATE_NOOP("Settings", "Ask a grown-up first"))},
                                  {QStringLiteral("off"), WebAccess::Off,
                                   text(QT_TRANSLATE_NOOP("Settings", "Never open it"))}}),
        choiceSetting<PrintAccess>(
            QStringLiteral("print"), text(QT_TRANSLATE_NOOP("Settings", "Printing")),
            text(QT_TRANSLATE_NOOP("Settings",
                                   "What Ctrl+P does: it prints the picture through the system's print dialog.")),
            &Settings::print,
            {{QStringLiteral("on"), PrintAccess::On, text(QT_TRANSLATE_NOOP("Settings", "Open the print dialog"))},
             {QStringLiteral("gate"), PrintAccess::Gate,
              text(QT_TRANSLATE_NOOP("Settings", "Ask a grown-up before printing"))},
             {QStringLiteral("off"), PrintAccess::Off, text(QT_TRANSLATE_NOOP("Settings", "Never print"))}}),
        choiceSetting<GalleryAccess>(
            QStringLiteral("gallery"), text(QT_TRANSLATE_NOOP("Settings", "The saved pictures")),
            text(QT_TRANSLATE_NOOP("Settings", "What Ctrl+O does: it shows the pictures saved with Ctrl+S, "
                                               "to open one again.")),
            &Settings::gallery,
            {{QStringLiteral("on"), GalleryAccess::On, text(QT_TRANSLATE_NOOP("Settings", "Show the pictures"))},
             {QStringLiteral("gate"), GalleryAccess::Gate,
              text(QT_TRANSLATE_NOOP("Settings", "Ask a grown-up before showing them"))},
             {QStringLiteral("off"), GalleryAccess::Off, text(QT_TRANSLATE_NOOP("Settings", "Never show them"))}}),
        folderSetting(QStringLiteral("picturesFolder"), text(QT_TRANSLATE_NOOP("Settings", "Where pictures are saved")),
                      text(QT_TRANSLATE_NOOP("Settings",
                                             "The folder that Ctrl+S saves each picture into, as a PNG file.")),
                      &Settings::picturesFolder, defaultPicturesFolder),
        switchSetting(QStringLiteral("keepLastPicture"),
                      text(QT_TRANSLATE_NOOP("Settings", "Keep the last picture for next time")),
                      text(QT_TRANSLATE_NOOP("Settings", "The face made last is written down and comes back with "
                                                         "the first undo (Ctrl+Z) after the next start.")),
                      &Settings::keepLastPicture,
                      {text(QT_TRANSLATE_NOOP("Settings", "Keep it")),
                       text(QT_TRANSLATE_NOOP("Settings", "Keep nothing (nothing is written)"))},
                      {{{QStringLiteral("keep"), QStringLiteral("true"),
                         text(QT_TRANSLATE_NOOP("Settings", "Keep the last picture for next time, for this run."))},
                        {QStringLiteral("no-keep"), QStringLiteral("false"),
                         text(QT_TRANSLATE_NOOP("Settings", "Keep no picture and write nothing, for this run."))}}}),
        switchSetting(QStringLiteral("clickToCarry"), text(QT_TRANSLATE_NOOP("Settings", "Carry stickers with a click")),
                      text(QT_TRANSLATE_NOOP("Settings", "For a child who cannot hold a button down while moving: "
                                                         "a click picks a sticker up, it follows the mouse, the "
                                                         "next click puts it down.")),
                      &Settings::clickToCarry,
                      {text(QT_TRANSLATE_NOOP("Settings", "A click picks up, the next puts down")),
                       text(QT_TRANSLATE_NOOP("Settings", "Drag with a button held (as usual)"))},
                      {{QStringLiteral("click-to-carry"), QStringLiteral("true"),
                        text(QT_TRANSLATE_NOOP("Settings", "A click picks a sticker up and the next click puts it "
                                                           "down, for this run."))}}),
        switchSetting(QStringLiteral("sounds"), text(QT_TRANSLATE_NOOP("Settings", "Sounds")),
                      text(QT_TRANSLATE_NOOP("Settings", "A soft sound when a sticker is picked up and put down, a "
                                                         "whoosh for “Clean Up” and a boing for "
                                                         "“Change cartoon”.")),
                      &Settings::sounds,
                      {text(QT_TRANSLATE_NOOP("Settings", "Play sounds")),
                       text(QT_TRANSLATE_NOOP("Settings", "No sounds (as usual)"))},
                      {{{QStringLiteral("sounds"), QStringLiteral("true"),
                         text(QT_TRANSLATE_NOOP("Settings", "Play the toy's sounds, for this run."))},
                        {QStringLiteral("no-sounds"), QStringLiteral("false"),
                         text(QT_TRANSLATE_NOOP("Settings", "Play no sounds, for this run."))}}}),
        switchSetting(QStringLiteral("speakNames"), text(QT_TRANSLATE_NOOP("Settings", "Say the stickers' names")),
                      text(QT_TRANSLATE_NOOP("Settings", "Each sticker a child picks up has its name said aloud "
                                                         "(“nose”), in the toy's language, by the computer's "
                                                         "speech service. Nothing is said while a screen reader "
                                                         "runs: it says the names itself.")),
                      &Settings::speakNames,
                      {text(QT_TRANSLATE_NOOP("Settings", "Say the names")),
                       text(QT_TRANSLATE_NOOP("Settings", "Say nothing (as usual)"))},
                      {{{QStringLiteral("speak-names"), QStringLiteral("true"),
                         text(QT_TRANSLATE_NOOP("Settings", "Say each sticker's name when it is picked up, for this "
                                                            "run."))},
                        {QStringLiteral("no-speak-names"), QStringLiteral("false"),
                         text(QT_TRANSLATE_NOOP("Settings", "Say no names, for this run."))}}}),
        choiceSetting<ScanMode>(
            QStringLiteral("scan"), text(QT_TRANSLATE_NOOP("Settings", "Play with switches")),
            text(QT_TRANSLATE_NOOP("Settings",
                                   "For a child who plays with big switches that send Space and Enter. A highlight "
                                   "goes round the kinds of sticker and the buttons, then the stickers, then the "
                                   "places on the fruit. With one switch it moves on by itself and Space chooses; "
                                   "with two, Space moves it on and Enter chooses.")),
            &Settings::scan,
            {{QStringLiteral("off"), ScanMode::Off, text(QT_TRANSLATE_NOOP("Settings", "No switches (as usual)"))},
             {QStringLiteral("one"), ScanMode::OneSwitch, text(QT_TRANSLATE_NOOP("Settings", "One switch"))},
             {QStringLiteral("two"), ScanMode::TwoSwitch, text(QT_TRANSLATE_NOOP("Settings", "Two switches"))}}),
        secondsSetting(QStringLiteral("scanInterval"),
                       text(QT_TRANSLATE_NOOP("Settings", "Time on each item with one switch")),
                       text(QT_TRANSLATE_NOOP("Settings", "How long the highlight stays on each item before it "
                                                          "moves on by itself, in seconds. A child who needs longer "
                                                          "to press the switch needs more.")),
                       &Settings::scanInterval, {0.5, 10, 0.5, 1, text(QT_TRANSLATE_NOOP("Settings", "seconds"))}),
        languageSetting(),
    };
    return table;
}

// The key must match exactly, letter case included: "scaninterval" does not find "scanInterval".
// An unknown key gives a null pointer, which callers must check for before using the result. The
// row belongs to the static table, so nobody has to free it.
const SettingDefinition *findSetting(const QString &key)
{
    for (const SettingDefinition &definition : settingDefinitions()) {
        if (definition.key == key)
            return &definition;
    }
    return nullptr;
}

} // namespace pictavo
