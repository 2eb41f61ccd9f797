// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Command-line handling shared by the commands: help, parse errors and required options.
#include "Commands.h"

#include <QCoreApplication>

#include <cstdio>

namespace pictavo::artwork {

bool parseCommandLine(QCommandLineParser &parser, const QStringList &arguments)
{
    const QCommandLineOption help = parser.addHelpOption();
    if (!parser.parse(QStringList{QCoreApplication::applicationName()} + arguments))
        throw UsageError((arguments.first() + QStringLiteral(": ") + parser.errorText()).toStdString());
    if (parser.isSet(help)) {
        std::fputs(qPrintable(parser.helpText()), stdout);
        return false;
    }
    return true;
}

QString requiredValue(const QCommandLineParser &parser, const QString &option)
{
    const QString value = parser.value(option);
    if (value.isEmpty())
        throw UsageError(
            QStringLiteral("%1: --%2 is required").arg(parser.positionalArguments().first(), option).toStdString());
    return value;
}

} // namespace pictavo::artwork
