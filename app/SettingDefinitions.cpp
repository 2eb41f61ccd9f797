// The table of settings. A new setting is a field in Settings and one row here.
#include "SettingDefinitions.h"

#include <QStringList>

#include <array>

#include <utility>

namespace pictavo {

namespace {

// Pairs the text a setting accepts with the typed value its field takes. SettingChoice keeps only
// the text and the label, so the typed value lives on solely in the copies held by valueIn and
// setIn.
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
    SettingDefinition definition;
    definition.key = std::move(key);
    definition.label = std::move(label);
    definition.explanation = std::move(explanation);
    QStringList values;
    for (const Choice<Value> &choice : choices) {
        definition.choices.push_back({choice.value, choice.label});
        values << choice.value;
    }
    // The list must not be empty, because takeLast needs an element, and the wording needs two or
    // more. For the web setting, open, gate and off leave "open, gate" after off is taken, which
    // gives "open, gate or off".
    const QString last = values.takeLast();
    definition.accepted = values.join(QLatin1String(", ")) + QLatin1String(" or ") + last;
    // Both functions capture the field pointer and the choices by value, since the definition
    // outlives this call and its parameters.
    definition.valueIn = [field, choices](const Settings &settings) {
        for (const Choice<Value> &choice : choices) {
            if (choice.field == settings.*field)
                return choice.value;
        }
        // Reached only when the field holds a value that no choice names.
        return QString();
    };
    // Only the typed value is stored, not the spelling that was read: " GATE " sets
    // WebAccess::Gate, and valueIn then gives back "gate".
    definition.setIn = [field, choices](Settings &settings, const QString &text) {
        for (const Choice<Value> &choice : choices) {
            if (choice.value.compare(text.trimmed(), Qt::CaseInsensitive) == 0) {
                settings.*field = choice.field;
                return true;
            }
        }
        return false;
    };
    return definition;
}

// A setting that is on or off, written true or false, with options of its own.
SettingDefinition switchSetting(QString key, QString label, QString explanation, bool Settings::*field,
                                std::array<QString, 2> onAndOffLabels, std::vector<SettingSwitch> options)
{
    // An on/off setting is a choice of two, so it shares the matching above, and its accepted text
    // comes out as "true or false". The first label belongs to true, the second to false.
    SettingDefinition definition = choiceSetting<bool>(
        std::move(key), std::move(label), std::move(explanation), field,
        {{QStringLiteral("true"), true, onAndOffLabels[0]}, {QStringLiteral("false"), false, onAndOffLabels[1]}});
    definition.switches = std::move(options);
    return definition;
}

} // namespace

QString SettingDefinition::normalised(const QString &text) const
{
    // The text goes through a scratch Settings, so checking it changes no real setting. Setting
    // the field and reading it back turns " True " into "true".
    Settings settings;
    return setIn(settings, text) ? valueIn(settings) : QString();
}

const std::vector<SettingDefinition> &settingDefinitions()
{
    // Built on the first call and constant from then on, so the pointers that findSetting returns
    // into it stay good while the program runs.
    static const std::vector<SettingDefinition> table{
        choiceSetting<WebAccess>(QStringLiteral("web"), QStringLiteral("The web site"),
                                 QStringLiteral("What \u201cMore games\u201d, the banner and the link under the fruit "
                                                "do."),
                                 &Settings::web,
                                 {{QStringLiteral("open"), WebAccess::Open, QStringLiteral("Open the web site")},
                                  {QStringLiteral("gate"), WebAccess::Gate, QStringLiteral("Ask a grown-up first")},
                                  {QStringLiteral("off"), WebAccess::Off, QStringLiteral("Never open it")}}),
        switchSetting(QStringLiteral("keepLastPicture"), QStringLiteral("Keep the last picture for next time"),
                      QStringLiteral("The face made last is written down and comes back with the first undo "
                                     "(Ctrl+Z) after the next start."),
                      &Settings::keepLastPicture,
                      {QStringLiteral("Keep it"), QStringLiteral("Keep nothing (nothing is written)")},
                      {{{QStringLiteral("keep"), QStringLiteral("true"),
                         QStringLiteral("Keep the last picture for next time, for this run.")},
                        {QStringLiteral("no-keep"), QStringLiteral("false"),
                         QStringLiteral("Keep no picture and write nothing, for this run.")}}}),
        switchSetting(QStringLiteral("clickToCarry"), QStringLiteral("Carry stickers with a click"),
                      QStringLiteral("For a child who cannot hold a button down while moving: a click picks a "
                                     "sticker up, it follows the mouse, the next click puts it down."),
                      &Settings::clickToCarry,
                      {QStringLiteral("A click picks up, the next puts down"),
                       QStringLiteral("Drag with a button held (as usual)")},
                      {{QStringLiteral("click-to-carry"), QStringLiteral("true"),
                        QStringLiteral("A click picks a sticker up and the next click puts it down, for this run.")}}),
    };
    return table;
}

const SettingDefinition *findSetting(const QString &key)
{
    // Keys are compared exactly, unlike values: "Web" finds nothing, while "web" finds its row.
    // Keys must be unique, as the first match hides a later one.
    for (const SettingDefinition &definition : settingDefinitions()) {
        if (definition.key == key)
            return &definition;
    }
    // Callers must check for null; the settings file reader takes it to mean a key to leave alone.
    return nullptr;
}

} // namespace pictavo
