// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The command line, read before the application object exists, so that --help, --version and mistakes are
// answered without a display.
#pragma once

#include <QString>
#include <QStringList>

#include <map>
#include <variant>

namespace pictavo {

// The toy starts with these.
struct StartRequest
{
    std::map<QString, QString> settings;  // by key, in the settings table's spelling
    bool openSettingsWindow = false;
    QString picture;  // a saved picture to start with; empty for none
    QStringList warnings;  // options passed over, to be told on standard error as the toy starts
};

// The program ends at once with this status, after printing these texts.
struct EarlyExit
{
    int status = 0;
    QString standardOutput;
    QString standardError;
};

// `arguments` starts with the program's name. Qt's own options (-platform and the like) are accepted and left
// for the application object.
std::variant<StartRequest, EarlyExit> readCommandLine(const QStringList &arguments);

// The value of --language, looked for before the rest is read so that the command line's own texts speak the
// language; empty when it is not given. Whether it is a language the toy speaks is checked by readCommandLine.
QString languageOption(const QStringList &arguments);

} // namespace pictavo
