// Every setting of the toy in one table: its key in the files and on the command line, what a grown-up reads about
// it, its accepted values, and the field of the settings value it fills. The files, the options, the grown-ups'
// window and the help page are all made from this table.
#pragma once

#include "Settings.h"

#include <QString>

#include <functional>
#include <optional>
#include <vector>

namespace pictavo {

struct SettingChoice
{
    QString value;  // as written in the files and on the command line
    QString label;  // as the grown-ups' window offers it
};

// A command-line option of its own that sets one value: --keep for keepLastPicture=true.
struct SettingSwitch
{
    QString option;
    QString value;
    QString description;  // for --help
};

// The values a number setting takes, for the grown-ups' window and the help page.
struct SettingRange
{
    double minimum;
    double maximum;
    double step;   // what the window's arrows add or take away
    int decimals;  // the setting keeps no finer values than this
    QString unit;  // "seconds"
};

struct SettingDefinition
{
    QString key;
    QString label;
    QString explanation;
    std::vector<SettingChoice> choices;  // empty for a number setting
    std::optional<SettingRange> range;   // only for a number setting
    QString accepted;  // what the values may be, for messages: "open, gate or off"
    // Options that set a value each; without them the option is --KEY=VALUE.
    std::vector<SettingSwitch> switches;
    // The field's value as text, and the field set from text; false (and the value untouched) for a text that is
    // not one of the choices or a number out of range. Letter case and surrounding spaces do not matter.
    std::function<QString(const Settings &)> valueIn;
    std::function<bool(Settings &, const QString &text)> setIn;

    // The choice's own spelling of a text it accepts, or an empty string.
    QString normalised(const QString &text) const;
};

// In the order the grown-ups' window and the help page show them.
const std::vector<SettingDefinition> &settingDefinitions();
const SettingDefinition *findSetting(const QString &key);

} // namespace pictavo
