// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// One settings file (INI, group [General]): read into the values it gives and the problems found in it, and one
// value saved into it without disturbing the rest.
#pragma once

#include <QString>

#include <map>
#include <optional>
#include <vector>

namespace pictavo {

struct SettingsProblem
{
    QString file;
    QString key;   // empty when the whole file is at fault
    QString text;  // "/etc/xdg/Pictavo/pictavo.conf: web=sideways is not accepted (open, gate or off)"
};

struct SettingsFileContent
{
    QString path;
    bool locked = false;
    std::map<QString, QString> values;  // the keys of the table with an accepted value, in the table's spelling
    std::vector<SettingsProblem> problems;
};

// A missing file is empty and silent. Only a system-wide file may lock the settings it sets.
SettingsFileContent readSettingsFile(const QString &path, bool systemWide);

// Sets the key in the file's [General] group, on the line Qt's reader takes it from (the last of a key given
// twice); every other byte stays as it was, comments after the value too. The new content is written to a
// file of its own and then takes the old one's place, so the file is never seen half written. Returns why it
// could not be saved; the file is then unchanged.
std::optional<QString> saveSetting(const QString &path, const QString &key, const QString &value);

} // namespace pictavo
