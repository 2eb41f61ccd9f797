// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Every setting of the toy in one table: its key in the files and on the command line, what a grown-up reads about
// it, its accepted values, and the field of the settings value it fills. The files, the options, the grown-ups'
// window and the help page are all made from this table.
#pragma once

#include "settings/Settings.h"

#include <QString>

#include <functional>
#include <optional>
#include <vector>

namespace pictavo {

// The texts of the table a person reads are kept in English, the toy's own language, and shown through
// inLanguage(): the table is made before the language of the run is known.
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
    // One of a few named values, the full path of a folder, or a number within a range.
    enum class Kind { Choice, Folder, Number };

    Kind kind = Kind::Choice;
    QString key;
    QString label;
    QString explanation;
    std::vector<SettingChoice> choices;  // for a choice
    std::optional<SettingRange> range;   // for a number
    // What the values may be, for messages, in the language of the run: "open, gate or off".
    std::function<QString()> accepted;
    QString valueName;  // for the option's help: "open|gate|off", "folder", "seconds"
    // What an empty folder stands for, as a path; for a folder.
    std::function<QString()> emptyFolder;
    // Options that set a value each; without them the option is --KEY=VALUE.
    std::vector<SettingSwitch> switches;
    // An option's value that is not accepted is told and passed over instead of ending the run.
    bool mistakenOptionIsPassedOver = false;
    // The field's value as text, and the field set from text; false (and the value untouched) for a text that is
    // not accepted. Surrounding spaces do not matter, nor does the letter case of a choice.
    std::function<QString(const Settings &)> valueIn;
    std::function<bool(Settings &, const QString &text)> setIn;

    // The setting's own spelling of a text it accepts, or nothing.
    std::optional<QString> normalised(const QString &text) const;
    // The option that sets the value, as a person types it: its own switch ("--speak-names") or "--web=gate".
    QString optionFor(const QString &value) const;
};

// A label, explanation, choice, unit or value name of the table in the language of the run.
QString inLanguage(const QString &tableText);

// In the order the grown-ups' window and the help page show them.
const std::vector<SettingDefinition> &settingDefinitions();
const SettingDefinition *findSetting(const QString &key);

} // namespace pictavo
