// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The commands of pictavo-art. Each takes the command line from the command's name on and returns the exit
// status; it throws ArtworkError for a file at fault and UsageError for a command line it cannot follow.
#pragma once

#include <QCommandLineParser>
#include <QString>
#include <QStringList>

#include <stdexcept>

namespace pictavo::artwork {

class UsageError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

int runCompile(const QStringList &arguments);
int runCheck(const QStringList &arguments);
int runIcon(const QStringList &arguments);

// Parses a command's arguments into the parser, which holds the command name as its first positional
// argument. Prints the command's help and returns false when it was asked for; throws UsageError.
bool parseCommandLine(QCommandLineParser &parser, const QStringList &arguments);

// The value of a required option; throws UsageError when it is missing.
QString requiredValue(const QCommandLineParser &parser, const QString &option);

} // namespace pictavo::artwork
