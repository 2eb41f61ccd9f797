// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The whole program from the command line to the end of the event loop, in the library so that the start-up
// benchmark's probe runs exactly what the toy runs.
#include "Program.h"

#include "ErrorReporter.h"
#include "JpegPixelFormat.h"
#include "PictavoApplication.h"
#include "Unit1.h"
#include "grownups/GrownUpsWindows.h"
#include "opening/PictureOpening.h"
#include "language/LanguageAtStart.h"
#include "language/Translations.h"
#include "settings/CommandLine.h"
#include "settings/SettingsStore.h"

#include <QLocale>
#include <QScreen>

#include <cstdio>
#include <exception>

namespace pictavo {

int runPictavo(int argc, char *argv[])
{
    // Answered before the application exists, so that --help and mistakes need no display.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    // The language first of all, so that --help and every message speak it.
    Translations translations(
        languageAtStart(arguments, SettingsLocations::forThisAccount(), QLocale::system().uiLanguages()));
    const auto commandLine = readCommandLine(arguments);
    if (const auto *exit = std::get_if<EarlyExit>(&commandLine)) {
        std::fputs(exit->standardOutput.toLocal8Bit().constData(), stdout);
        std::fputs(exit->standardError.toLocal8Bit().constData(), stderr);
        return exit->status;
    }
    const auto &start = std::get<StartRequest>(commandLine);

    PictavoApplication application(argc, argv);
    translations.install();
    PictavoApplication::installTahoma();
    // A display of 256 colours or fewer gets the banner decoded to a palette.
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        setDefaultJpegPixelFormat(jpegPixelFormatForDisplayDepth(screen->depth()));
    SettingsStore settings(SettingsLocations::forThisAccount(), start.settings);
    // A problem is told once while it lasts, also one that a file edited while the toy runs brings.
    QStringList warned;
    const auto warn = [&settings, &warned] {
        for (const QString &warning : settings.warnings()) {
            if (!warned.contains(warning))
                warnOnStandardError(warning);
        }
        warned = settings.warnings();
    };
    for (const QString &warning : start.warnings)
        warnOnStandardError(warning);
    warn();
    QObject::connect(&settings, &SettingsStore::changed, &settings, warn);
    try {
        TForm1 window;
        Form1 = &window;
        // The scene and the toolbar are a picture laid out to the pixel: they stay as drawn in a right-to-left
        // language, where only the grown-ups' windows and the texts turn.
        window.setLayoutDirection(Qt::LeftToRight);
        window.useSettings(settings);
        window.show();
        if (!start.picture.isEmpty())
            window.Opening->openFromCommandLine(start.picture);
        if (start.openSettingsWindow)
            window.GrownUps->openSettingsWindow();
        return application.exec();
    } catch (const std::exception &error) {
        // The main window could not be built: say why and end.
        reportError(QString::fromUtf8(error.what()));
        return 1;
    }
}

} // namespace pictavo
