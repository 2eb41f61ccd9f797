// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// pictavo-ico: packs the icon's PNG renderings into the multi-size .ico that the Windows build embeds.
#include "CommandLineTool.h"
#include "IconFileWriter.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QImage>
#include <QList>

namespace {

const pictavo::tools::CommandLineTool Tool(QStringLiteral("pictavo-ico"));

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("pictavo-ico"));

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Writes the pictures, in the order given, into one Windows icon file."));
    parser.addHelpOption();
    parser.addPositionalArgument(QStringLiteral("OUTPUT"), QStringLiteral("The .ico file to write."));
    parser.addPositionalArgument(QStringLiteral("INPUT"), QStringLiteral("PNG renderings of the icon."),
                                 QStringLiteral("INPUT.png..."));
    // Help requests and option errors end the process inside this call, so only positional
    // arguments reach the code below.
    parser.process(application);
    const QStringList arguments = parser.positionalArguments();
    // Two means the output path plus one picture, since iconFileBytes needs at least one image.
    if (arguments.size() < 2)
        return Tool.usageError(QStringLiteral("give the OUTPUT.ico and at least one INPUT.png"));

    const QString &outputPath = arguments.front();
    QList<QImage> images;
    // All pictures are loaded before anything is written, so an unreadable input ends the run with
    // the output not yet touched. The list keeps the command line's order, which becomes the order
    // inside the icon.
    for (const QString &inputPath : arguments.mid(1)) {
        const QImage image(inputPath);
        if (image.isNull())
            return Tool.fail(inputPath, QStringLiteral("cannot be read as a picture"));
        images.append(image);
    }

    try {
        // The bytes are complete before writeFile is entered, so a picture the format cannot hold
        // throws first and nothing is written.
        return Tool.writeFile(outputPath, pictavo::iconFileBytes(images));
    } catch (const pictavo::IconFileError &error) {
        return Tool.fail(outputPath, QString::fromUtf8(error.what()));
    }
}
