// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// pictavo-art: compiles the toy's SVG artwork to placeable metafiles and renders the application icon.
#include "ArtworkError.h"
#include "CommandLineTool.h"
#include "Commands.h"

#include <QGuiApplication>

#include <cstdio>
#include <cstring>
#include <map>
#include <memory>

namespace {

const pictavo::tools::CommandLineTool Tool(QStringLiteral("pictavo-art"));

const char *Usage =
    "Usage: pictavo-art COMMAND [options]\n"
    "Compiles the toy's SVG artwork to placeable metafiles, and renders the application icon.\n\n"
    "Commands:\n"
    "  compile --catalogue FILE --art DIR --out DIR [KEY...]\n"
    "      compile every vector row of the catalogue (or the given keys) to DIR/KEY.wmf\n"
    "  check --catalogue FILE --art DIR --out DIR [KEY...]\n"
    "      print each key whose DIR/KEY.wmf is missing or out of date; exit 1 if any\n"
    "  icon SOURCE.svg --size N -o OUT.png\n"
    "      render an SVG to an N x N PNG with transparency\n\n"
    "'pictavo-art COMMAND --help' describes a command.\n";

} // namespace

int main(int argc, char *argv[])
{
    // Compiling needs no window system (sources with text are refused before Qt SVG reads them), but an icon
    // may hold text, whose fonts need a GUI application; it never opens a window, so no display is needed.
    const bool rendersIcon = argc > 1 && std::strcmp(argv[1], "icon") == 0;
    if (rendersIcon)
        pictavo::tools::drawWithoutAScreen();
    const std::unique_ptr<QCoreApplication> application(rendersIcon ? new QGuiApplication(argc, argv)
                                                                    : new QCoreApplication(argc, argv));
    QCoreApplication::setApplicationName(QStringLiteral("pictavo-art"));

    using Command = int (*)(const QStringList &);
    const std::map<QString, Command> commands = {
        {QStringLiteral("compile"), &pictavo::artwork::runCompile},
        {QStringLiteral("check"), &pictavo::artwork::runCheck},
        {QStringLiteral("icon"), &pictavo::artwork::runIcon},
    };
    const QStringList arguments = QCoreApplication::arguments().mid(1);
    if (arguments.isEmpty())
        return Tool.usageError(QStringLiteral("no command given"));
    if (arguments.first() == QLatin1String("--help") || arguments.first() == QLatin1String("-h")) {
        std::fputs(Usage, stdout);
        return 0;
    }
    const auto command = commands.find(arguments.first());
    if (command == commands.end())
        return Tool.usageError(QStringLiteral("unknown command %1").arg(arguments.first()));

    try {
        return command->second(arguments);
    } catch (const pictavo::artwork::ArtworkError &error) {
        return Tool.fail(error.file(), error.problem());
    } catch (const pictavo::artwork::UsageError &error) {
        std::fprintf(stderr, "pictavo-art: %s\nTry 'pictavo-art %s --help'.\n", error.what(),
                     qPrintable(arguments.first()));
        return pictavo::tools::BadUsage;
    }
}
