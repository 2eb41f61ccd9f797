// The table of settings. A new setting is a field in Settings and one row here.
#include "SettingDefinitions.h"

#include <QStringList>

#include <utility>

namespace pictavo {

namespace {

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
    const QString last = values.takeLast();
    definition.accepted = values.join(QLatin1String(", ")) + QLatin1String(" or ") + last;
    definition.valueIn = [field, choices](const Settings &settings) {
        for (const Choice<Value> &choice : choices) {
            if (choice.field == settings.*field)
                return choice.value;
        }
        return QString();
    };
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

} // namespace

QString SettingDefinition::normalised(const QString &text) const
{
    Settings settings;
    return setIn(settings, text) ? valueIn(settings) : QString();
}

const std::vector<SettingDefinition> &settingDefinitions()
{
    static const std::vector<SettingDefinition> table{
        choiceSetting<WebAccess>(QStringLiteral("web"), QStringLiteral("The web site"),
                                 QStringLiteral("What \u201cMore games\u201d, the banner and the link under the fruit "
                                                "do."),
                                 &Settings::web,
                                 {{QStringLiteral("open"), WebAccess::Open, QStringLiteral("Open the web site")},
                                  {QStringLiteral("gate"), WebAccess::Gate, QStringLiteral("Ask a grown-up first")},
                                  {QStringLiteral("off"), WebAccess::Off, QStringLiteral("Never open it")}}),
    };
    return table;
}

const SettingDefinition *findSetting(const QString &key)
{
    for (const SettingDefinition &definition : settingDefinitions()) {
        if (definition.key == key)
            return &definition;
    }
    return nullptr;
}

} // namespace pictavo
