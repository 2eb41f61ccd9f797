// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The settings of this run: built-in defaults, under the system-wide files, under the user's file, under the
// command line, except where a locked system-wide file fixes a setting. Read at start and again whenever one of
// the files changes, by hand or by another toy's settings window; changes made by a grown-up here are saved to the
// user's file and apply at once.
#pragma once

#include "settings/Settings.h"
#include "settings/SettingsFile.h"

#include <QObject>
#include <QStringList>

#include <map>
#include <optional>
#include <vector>

namespace pictavo {

struct SettingsLocations
{
    QString userFile;
    QStringList systemFiles;  // the most important first

    // $XDG_CONFIG_HOME/Pictavo/pictavo.conf and the same name in each of $XDG_CONFIG_DIRS.
    static SettingsLocations forThisAccount();
};

// Where a setting's value in this run comes from.
struct SettingOrigin
{
    enum class Source { BuiltIn, SystemFile, UserFile, CommandLine };
    Source source = Source::BuiltIn;
    QString file;         // for the two files
    bool locked = false;  // fixed by a locked system-wide file

    bool operator==(const SettingOrigin &) const = default;
};

class SettingsStore final : public QObject
{
    Q_OBJECT

public:
    // `options`: the command line's values by key, already checked against the table.
    SettingsStore(SettingsLocations locations, std::map<QString, QString> options);

    // The settings as the files and the options give them now, read once and not followed, with no application
    // object needed: for what is decided before it exists, the language of the command line's texts.
    static Settings readOnce(SettingsLocations locations, std::map<QString, QString> options);

    const SettingsLocations &locations() const { return m_locations; }
    const Settings &value() const { return m_value; }
    SettingOrigin origin(const QString &key) const;
    // What is wrong in the files about one setting and the value used instead, or, for an empty key, what is
    // wrong with whole files.
    QStringList problems(const QString &key) const;
    // One line each, for standard error: the problems in the files and the options that a lock overrules.
    QStringList warnings() const;

    // Saves the value in the user's file and applies it at once, over any option of this run. Returns what went
    // wrong instead; nothing has changed then.
    std::optional<QString> change(const QString &key, const QString &value);

signals:
    // The values, where they come from or the problems found in the files have changed.
    void changed();

private:
    enum class Following { Files, Nothing };
    SettingsStore(SettingsLocations locations, std::map<QString, QString> options, Following following);

    void readFiles();
    void resolve();
    // The files as they are now, over the options of this run that no grown-up has overruled here.
    void readFilesAgain();

    SettingsLocations m_locations;
    std::vector<SettingsFileContent> m_systemFiles;
    SettingsFileContent m_userFile;
    std::map<QString, QString> m_options;
    Settings m_value;
    std::map<QString, SettingOrigin> m_origins;
};

} // namespace pictavo
