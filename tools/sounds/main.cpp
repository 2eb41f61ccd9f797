// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// pictavo-sounds: makes the toy's sounds from their recipes and writes each as a WAV file into a folder.
#include "CommandLineTool.h"
#include "SoundRecipes.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>

// Takes one folder argument, then turns each recipe into samples, the samples into WAV bytes and
// the bytes into a file, one recipe at a time. The first write that fails ends the run, and its
// status becomes the exit code.
int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("pictavo-sounds"));
    const pictavo::tools::CommandLineTool tool(QStringLiteral("pictavo-sounds"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Makes the toy's sounds (pick-up, put-down, put-down-on-figure, clean-up, change-cartoon) as 16-bit mono\n"
        "WAV files at 44100 Hz, the same bytes every time.\n\n"
        "Example:\n  pictavo-sounds assets/sounds"));
    parser.addHelpOption();
    parser.addPositionalArgument("FOLDER", "The folder to write NAME.wav into; it must exist.");
    // Exits the process itself on --help or an unknown option, so the code below sees only
    // positional arguments.
    parser.process(application);

    const QStringList folders = parser.positionalArguments();
    // An empty argument is refused because QDir takes an empty path as the current directory, and
    // the files would land there.
    if (folders.size() != 1 || folders.front().isEmpty())
        return tool.usageError(QStringLiteral("usage: pictavo-sounds FOLDER"));
    const QDir folder(folders.front());
    for (const pictavo::sounds::SoundRecipe &recipe : pictavo::sounds::soundRecipes()) {
        // filePath only joins the names, so "assets/sounds" and a recipe named "x" give
        // "assets/sounds/x.wav"; it does not check that the folder exists.
        const int status = tool.writeFile(folder.filePath(recipe.name + QStringLiteral(".wav")),
                                          pictavo::sounds::wavFile(pictavo::sounds::synthesise(recipe)));
        // Files written before the failure stay in the folder.
        if (status != pictavo::tools::Succeeded)
            return status;
    }
    return pictavo::tools::Succeeded;
}
