// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The command line: the options a run starts with, and --help, --version and mistakes answered before any
// window exists, also by the built program where there is no display at all.
#include "settings/CommandLine.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace pictavo;

namespace {

using Settings = std::map<QString, QString>;

} // namespace

// Lets QVariant carry the map, which addColumn() and QFETCH need for a column of this type. The
// macro takes one argument, so the map goes in by its alias: the comma in std::map<QString,
// QString> would split it in two. It also has to stand outside any namespace.
Q_DECLARE_METATYPE(Settings)

class CommandLineTest : public QObject
{
    Q_OBJECT

private slots:
    // The settings column holds just what the command line named. An option that was not given has
    // no entry, so "nothing" expects an empty map rather than a map of defaults.
    void optionsStartTheToy_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<Settings>("settings");
        QTest::addColumn<bool>("openSettingsWindow");
        QTest::addColumn<QString>("picture");
        QTest::newRow("nothing") << QStringList{} << Settings{} << false << QString();
        QTest::newRow("a picture") << QStringList{"Pictavo 2026-05-17 14.03.09.png"} << Settings{} << false
                                   << "Pictavo 2026-05-17 14.03.09.png";
        QTest::newRow("a picture after options") << QStringList{"--web=off", "/tmp/face.png"}
                                                 << Settings{{"web", "off"}} << false << "/tmp/face.png";
        QTest::newRow("--web=gate") << QStringList{"--web=gate"} << Settings{{"web", "gate"}} << false << QString();
        QTest::newRow("the value as the next argument")
            << QStringList{"--web", "off"} << Settings{{"web", "off"}} << false << QString();
        // The value is expected in lower case however it was typed: OPEN becomes open.
        QTest::newRow("one dash, any letter case")
            << QStringList{"-web=OPEN"} << Settings{{"web", "open"}} << false << QString();
        // The map holds one value for a name, and the later option replaces the earlier one
        // without being reported as a mistake.
        QTest::newRow("the last of two wins")
            << QStringList{"--web=off", "--web=gate"} << Settings{{"web", "gate"}} << false << QString();
        QTest::newRow("--scan=two") << QStringList{"--scan=two"} << Settings{{"scan", "two"}} << false << QString();
        QTest::newRow("one switch, a time on each item")
            << QStringList{"--scan", "one", "--scanInterval", "0.5"}
            << Settings{{"scan", "one"}, {"scanInterval", "0.5"}} << false << QString();
        // 4.25 lies halfway between two tenths and is expected to go up, to 4.3. The value stays
        // text in the map.
        QTest::newRow("a time kept to tenths of a second")
            << QStringList{"--scanInterval=4.25"} << Settings{{"scanInterval", "4.3"}} << false << QString();
        QTest::newRow("--settings") << QStringList{"--settings"} << Settings{} << true << QString();
        QTest::newRow("--print=gate")
            << QStringList{"--print=gate"} << Settings{{"print", "gate"}} << false << QString();
        QTest::newRow("--gallery=off")
            << QStringList{"--gallery=off"} << Settings{{"gallery", "off"}} << false << QString();
        // The doubled slash and the one at the end go, while the space in the folder's name stays.
        QTest::newRow("a pictures folder, tidied")
            << QStringList{"--picturesFolder=/home/sam//My Drawings/"}
            << Settings{{"picturesFolder", "/home/sam/My Drawings"}} << false << QString();
        QTest::newRow("an empty pictures folder: the default")
            << QStringList{"--picturesFolder="} << Settings{{"picturesFolder", ""}} << false << QString();
        // Two of these options take the next argument as their value. If those values were not
        // skipped along with their options, "offscreen" and "x" would be read as pictures, and two
        // pictures are a mistake.
        QTest::newRow("Qt's own options are left to Qt")
            << QStringList{"-platform", "offscreen", "-reverse", "--web=off", "-style=fusion", "-qwindowtitle", "x"}
            << Settings{{"web", "off"}} << false << QString();
    }

    void optionsStartTheToy()
    {
        QFETCH(QStringList, arguments);
        QFETCH(Settings, settings);
        QFETCH(bool, openSettingsWindow);
        QFETCH(QString, picture);
        // The program's name goes first, as in argv. The result holds either a StartRequest or an
        // EarlyExit, and get_if() gives null for the one it does not hold, so the QVERIFY has to
        // come before the pointer is used.
        const auto result = readCommandLine(QStringList{"pictavo"} + arguments);
        const auto *start = std::get_if<StartRequest>(&result);
        QVERIFY(start);
        // The whole map is compared, so a setting nobody asked for fails the row as surely as a
        // missing one.
        QCOMPARE(start->settings, settings);
        QCOMPARE(start->openSettingsWindow, openSettingsWindow);
        QCOMPARE(start->picture, picture);
    }

    // What was asked for ends with status 0 and text on standard output; a mistake ends with
    // status 2 and text on standard error. No row expects text on both.
    void helpVersionAndMistakesEndAtOnce_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("output");  // the start of standard output
        QTest::addColumn<QString>("error");   // the start of standard error
        QTest::newRow("--help") << QStringList{"--help"} << 0 << "Usage: pictavo [options] [PICTURE.png]\n"
                                << QString();
        QTest::newRow("-h") << QStringList{"-h"} << 0 << "Usage: pictavo [options] [PICTURE.png]\n" << QString();
        // The version macro is a string literal that the compiler joins to its neighbours, so the
        // whole line is compared, line break included.
        QTest::newRow("--version") << QStringList{"--version"} << 0 << "pictavo " PICTAVO_VERSION "\n" << QString();
        QTest::newRow("an unknown value")
            << QStringList{"--web=sideways"} << 2 << QString()
            << "pictavo: --web=sideways: the value must be open, gate or off.\n\nUsage: pictavo";
        QTest::newRow("a folder that is no full path")
            << QStringList{"--picturesFolder=Drawings"} << 2 << QString()
            << "pictavo: --picturesFolder=Drawings: the value must be the full path of a folder, or nothing for the "
               "default.\n\nUsage: pictavo";
        QTest::newRow("gallery, an unknown value")
            << QStringList{"--gallery=open"} << 2 << QString()
            << "pictavo: --gallery=open: the value must be on, gate or off.\n\nUsage: pictavo";
        QTest::newRow("print, an unknown value")
            << QStringList{"--print=yes"} << 2 << QString()
            << "pictavo: --print=yes: the value must be on, gate or off.\n\nUsage: pictavo";
        QTest::newRow("three switches")
            << QStringList{"--scan=three"} << 2 << QString()
            << "pictavo: --scan=three: the value must be off, one or two.\n\nUsage: pictavo";
        // Zero is a number but lies below the 0.5 seconds the range starts at, so it gets the same
        // message as any value out of range.
        QTest::newRow("no time at all")
            << QStringList{"--scanInterval=0"} << 2 << QString()
            << "pictavo: --scanInterval=0: the value must be a number of seconds from 0.5 to 10.\n\nUsage: pictavo";
        QTest::newRow("no value") << QStringList{"--web"} << 2 << QString()
                                  << "pictavo: Missing value after '--web'.\n\nUsage: pictavo";
        QTest::newRow("an unknown option") << QStringList{"--colour=red"} << 2 << QString()
                                           << "pictavo: Unknown option 'colour'.\n\nUsage: pictavo";
        QTest::newRow("two pictures") << QStringList{"face.png", "other.png"} << 2 << QString()
                                      << "pictavo: unexpected argument 'other.png'.\n\nUsage: pictavo";
        // The mistake wins over the request for help: the status is 2 and standard output stays
        // empty.
        QTest::newRow("a mistake beside --help") << QStringList{"--help", "--colour"} << 2 << QString()
                                                 << "pictavo: Unknown option 'colour'.";
    }

    void helpVersionAndMistakesEndAtOnce()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, status);
        QFETCH(QString, output);
        QFETCH(QString, error);
        const auto result = readCommandLine(QStringList{"pictavo"} + arguments);
        const auto *exit = std::get_if<EarlyExit>(&result);
        QVERIFY(exit);
        QCOMPARE(exit->status, status);
        QVERIFY2(exit->standardOutput.startsWith(output), qPrintable(exit->standardOutput));
        QVERIFY2(exit->standardError.startsWith(error), qPrintable(exit->standardError));
        // startsWith() accepts any text when the expected start is empty, so the two checks above
        // can't notice unwanted output. These two do: a --help that also wrote to standard error
        // would fail here.
        QCOMPARE(exit->standardOutput.isEmpty(), output.isEmpty());
        QCOMPARE(exit->standardError.isEmpty(), error.isEmpty());
    }

    void helpListsEveryOptionAndNoneOfQts()
    {
        const auto result = readCommandLine({"pictavo", "--help"});
        // std::get() throws if the result is a StartRequest, which fails the test without a check
        // of its own.
        const QString help = std::get<EarlyExit>(result).standardOutput;
        for (const char *option : {"-h, --help", "-v, --version", "--settings", "--web <open|gate|off>",
                                   "--print <on|gate|off>", "--gallery <on|gate|off>", "--picturesFolder <folder>", "--scan <off|one|two>",
                                   "--scanInterval <seconds>", "PICTURE.png"})
            QVERIFY2(help.contains(QLatin1String(option)), option);
        QVERIFY(!help.contains(QLatin1String("--platform")));
        // This is what Qt's command line parser writes in place of the program's name when there
        // is no application object to ask for it.
        QVERIFY(!help.contains(QLatin1String("<executable_name>")));
    }

    // The built program, with no display to connect to: these must end before the application would need one.
    void theProgramAnswersWithoutADisplay_data()
    {
        // Here the expected texts may stand anywhere in the output, unlike in the rows for
        // readCommandLine(), which give its start.
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("output");
        QTest::addColumn<QString>("error");
        QTest::newRow("--help") << QStringList{"--help"} << 0 << "--web <open|gate|off>" << QString();
        QTest::newRow("--version") << QStringList{"--version"} << 0 << "pictavo " PICTAVO_VERSION << QString();
        QTest::newRow("a bad value") << QStringList{"--web=maybe"} << 2 << QString()
                                     << "pictavo: --web=maybe: the value must be open, gate or off.";
        QTest::newRow("two pictures") << QStringList{"face.png", "other.png"} << 2 << QString()
                                      << "unexpected argument 'other.png'";
    }

    void theProgramAnswersWithoutADisplay()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, status);
        QFETCH(QString, output);
        QFETCH(QString, error);
        QTemporaryDir config;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // QT_QPA_PLATFORM goes as well as the displays. Tests are often run with it set to
        // offscreen, and a program that inherited that could start its windows without a display,
        // hiding the very failure looked for.
        for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            environment.remove(QString::fromLatin1(name));
        // Both the user's and the system-wide configuration are looked up in the empty temporary
        // folder, so settings on the machine can't change the answers. The folder lasts until the
        // function ends, after the program has finished.
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), config.path());
        environment.insert(QStringLiteral("XDG_CONFIG_DIRS"), config.path());
        QProcess program;
        program.setProcessEnvironment(environment);
        program.start(QStringLiteral(PICTAVO_PROGRAM), arguments);
        // A program that opens a window and waits instead of answering fails here after 30
        // seconds.
        QVERIFY(program.waitForFinished(30000));
        // Checked before the exit code, which means something only after a normal exit. A Qt
        // program that finds no usable display aborts, and that shows up here as a crash.
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), status);
        const QString standardOutput = QString::fromLocal8Bit(program.readAllStandardOutput());
        const QString standardError = QString::fromLocal8Bit(program.readAllStandardError());
        QVERIFY2(standardOutput.contains(output), qPrintable(standardOutput));
        QVERIFY2(standardError.contains(error), qPrintable(standardError));
        QCOMPARE(standardOutput.isEmpty(), output.isEmpty());
        // QCOMPARE prints the unexpected text when it fails, which a check for emptiness would
        // not. Where a mistake is expected, the usage must follow the message.
        if (error.isEmpty())
            QCOMPARE(standardError, QString());
        else
            QVERIFY(standardError.contains(QLatin1String("Usage: pictavo [options]")));
    }
};

// Runs with a QCoreApplication only, so the test needs no display either.
QTEST_GUILESS_MAIN(CommandLineTest)
#include "tst_command_line.moc"
