// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// One option per setting of the table, plus --settings, --help and --version, and at most one saved picture; usage
// mistakes end with status 2, except a value the setting passes over.
#include "settings/CommandLine.h"

#include "language/Translations.h"
#include "settings/QtOptions.h"
#include "settings/SettingDefinitions.h"

#include <QCommandLineParser>

#include <tuple>
#include <vector>

namespace pictavo {

namespace {

// The parser's first line, its own usage line, is cut off and replaced by one with a fixed program
// name. The two headings are matched together with the line breaks round them, so the same words
// inside an option's description stay as they are.
QString usage(const QCommandLineParser &parser)
{
    // The parser takes the program's name from the application object, which does not exist yet, and its heading
    // from Qt's translations, which work only once that object does.
    return translated("CommandLine", "Usage: pictavo [options] [PICTURE.png]") + QLatin1Char('\n')
        + parser.helpText()
              .section(QLatin1Char('\n'), 1)
              .replace(QLatin1String("\nOptions:\n"),
                       QLatin1Char('\n') + translated("CommandLine", "Options:") + QLatin1Char('\n'))
              .replace(QLatin1String("\nArguments:\n"),
                       QLatin1Char('\n') + translated("CommandLine", "Arguments:") + QLatin1Char('\n'));
}

} // namespace

// Declares every option first, then answers in a fixed order: parse errors, --help, --version, too
// many pictures, and only then the settings' values. So "--scan=bogus --help" shows the help with
// status 0.
std::variant<StartRequest, EarlyExit> readCommandLine(const QStringList &arguments)
{
    QCommandLineParser parser;
    // Without this mode "-platform" would be read as a row of one-letter options, -p, -l, -a and
    // so on.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(
        translated("CommandLine", "A toy for children: give a cartoon fruit a face with picture stickers.\n"
                                  "F1 in the window opens its help page. The options of every Qt program, such as\n"
                                  "-platform, are accepted too."));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  translated("CommandLine", "Show this help and end."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     translated("CommandLine", "Show the version and end."));
    const QCommandLineOption settingsWindow(
        QStringLiteral("settings"),
        translated("CommandLine",
                   "Open the settings for grown-ups at start, once the grown-ups' question is answered."));
    parser.addOption(help);
    parser.addOption(version);
    parser.addOption(settingsWindow);
    parser.addPositionalArgument(QStringLiteral("PICTURE.png"),
                                 translated("CommandLine", "A picture saved with Ctrl+S, to start with it in the scene."),
                                 QStringLiteral("[PICTURE.png]"));

    // Each option is kept beside its table row, so that the loops after parsing know whose value
    // they hold. The pointers stay good because the table is a static that is never rebuilt.
    std::vector<std::pair<const SettingDefinition *, QCommandLineOption>> settingOptions;
    std::vector<std::tuple<const SettingDefinition *, QString, QCommandLineOption>> switchOptions;
    for (const SettingDefinition &definition : settingDefinitions()) {
        // A setting with switches gets one valueless option per switch and no --key=value form:
        // keepLastPicture is reached through --keep and --no-keep.
        if (!definition.switches.empty()) {
            for (const SettingSwitch &settingSwitch : definition.switches) {
                QCommandLineOption option(settingSwitch.option, inLanguage(settingSwitch.description));
                parser.addOption(option);
                switchOptions.emplace_back(&definition, settingSwitch.value, option);
            }
            continue;
        }
        QCommandLineOption option(definition.key,
                                  translated("CommandLine", "%1 For this run: %2.")
                                      .arg(inLanguage(definition.explanation), definition.accepted()),
                                  inLanguage(definition.valueName));
        parser.addOption(option);
        settingOptions.emplace_back(&definition, option);
    }
    // Declared only so that parsing does not fail on them; their values are never read here. The
    // value name matters: without it the "offscreen" of "-platform offscreen" would count as a
    // picture.
    for (const QtOption &qt : qtOptions()) {
        QCommandLineOption option(qt.name);
        if (qt.takesValue)
            option.setValueName(translated("CommandLine", "value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }

    const auto usageError = [&parser](const QString &message) {
        return EarlyExit{2, {}, QStringLiteral("pictavo: %1\n\n%2").arg(message, usage(parser))};
    };
    // parse() only reports, whereas process() would need the application object and would end the
    // program itself.
    if (!parser.parse(arguments))
        return usageError(parser.errorText());
    if (parser.isSet(help))
        return EarlyExit{0, usage(parser), {}};
    if (parser.isSet(version))
        return EarlyExit{0, QStringLiteral("pictavo " PICTAVO_VERSION "\n"), {}};
    if (parser.positionalArguments().size() > 1)
        return usageError(translated("CommandLine", "unexpected argument '%1'.").arg(parser.positionalArguments().at(1)));

    StartRequest request;
    for (const auto &[definition, option] : settingOptions) {
        if (!parser.isSet(option))
            continue;
        // Of an option given twice, the parser returns the last value.
        const QString given = parser.value(option);
        const std::optional<QString> value = definition->normalised(given);
        // No value at all means a mistake; an empty string is a valid answer, as for
        // "--language=".
        if (!value) {
            const QString mistake = translated("CommandLine", "--%1=%2: the value must be %3.")
                                        .arg(definition->key, given, definition->accepted());
            if (!definition->mistakenOptionIsPassedOver)
                return usageError(mistake);
            request.warnings << mistake;
            continue;
        }
        // Stored in the table's spelling, so "--web=OPEN" arrives as "open".
        request.settings[definition->key] = *value;
    }
    for (const auto &[definition, value, option] : switchOptions) {
        if (!parser.isSet(option))
            continue;
        // Settings with switches never pass through the loop above, so an entry found here came
        // from another switch of the same setting. After --sounds has stored "true", --no-sounds
        // brings "false" and is refused, in whichever order they were typed.
        const auto already = request.settings.find(definition->key);
        if (already != request.settings.end() && already->second != value) {
            QStringList both;
            for (const SettingSwitch &settingSwitch : definition->switches)
                both << QStringLiteral("--") + settingSwitch.option;
            // A conflict takes two switches with different values, so both names exist.
            return usageError(translated("CommandLine", "%1 and %2 cannot both be given.").arg(both[0], both[1]));
        }
        request.settings[definition->key] = value;
    }
    request.openSettingsWindow = parser.isSet(settingsWindow);
    if (!parser.positionalArguments().isEmpty())
        request.picture = parser.positionalArguments().constFirst();
    return request;
}

QString languageOption(const QStringList &arguments)
{
    // Knows --language alone, so the language can be found before any translated option text is
    // built.
    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption language(QStringLiteral("language"), {}, QStringLiteral("code"));
    parser.addOption(language);
    // Every other option is unknown here: the parser reads on past them.
    (void)parser.parse(arguments);
    return parser.value(language);
}

} // namespace pictavo
