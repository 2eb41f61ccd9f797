// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// pictavo-art icon: the application icon's SVG source rendered at one size.
#include "Commands.h"

#include "ArtworkError.h"
#include "IconRenderer.h"

namespace pictavo::artwork {

namespace {

// Checks the icon command's arguments, renders one SVG and saves the result as a PNG. All argument
// checks come before renderIcon, so a wrong command line neither reads the source nor writes an
// output. Errors leave as exceptions; a return value of 0 means success or that help was printed.
constexpr int LargestSide = 1024;

} // namespace

int runIcon(const QStringList &arguments)
{
    const QString summary = QStringLiteral("Renders an SVG to a SIZE x SIZE 32-bit PNG, transparent around the "
                                           "drawing, which is scaled to fit and centred.");
    const QCommandLineOption size({QStringLiteral("s"), QStringLiteral("size")}, QStringLiteral("Side in pixels."),
                                  QStringLiteral("SIZE"));
    const QCommandLineOption output({QStringLiteral("o"), QStringLiteral("output")},
                                    QStringLiteral("The PNG file to write."), QStringLiteral("OUT"));
    QCommandLineParser parser;
    parser.setApplicationDescription(summary);
    parser.addOption(size);
    parser.addOption(output);
    // Declares the command's own name as the first positional argument, because parseCommandLine
    // puts the application name in front and leaves this one in the list.
    parser.addPositionalArgument(arguments.first(), QString(), arguments.first());
    parser.addPositionalArgument(QStringLiteral("SOURCE"), QStringLiteral("The SVG to render."));
    if (!parseCommandLine(parser, arguments))
        return 0;

    // Skips the command name, leaving just the sources.
    const QStringList sources = parser.positionalArguments().mid(1);
    if (sources.size() != 1)
        throw UsageError("icon: give exactly one SOURCE.svg");
    bool isNumber = false;
    // A missing size throws here; text such as 12px reaches toInt and clears isNumber.
    const int side = requiredValue(parser, QStringLiteral("size")).toInt(&isNumber);
    if (!isNumber || side < 1 || side > LargestSide)
        throw UsageError(QStringLiteral("icon: --size must be a number from 1 to %1").arg(LargestSide).toStdString());
    const QString outPath = requiredValue(parser, QStringLiteral("output"));

    const QImage image = renderIcon(sources.first(), side);
    if (!image.save(outPath, "PNG"))
        throw ArtworkError(outPath, QStringLiteral("cannot be written as PNG"));
    return 0;
}

} // namespace pictavo::artwork
