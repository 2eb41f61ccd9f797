// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Qt's own options on X11: each option of the toy's table passes its command line and is then taken by the toy's
// application, on an X server of the test's own, so that none is refused and none is accepted in vain.
#include "settings/CommandLine.h"
#include "settings/QtOptions.h"

#include <QProcess>
#include <QTest>

using namespace pictavo;

class QtOptionsTest : public QObject
{
    Q_OBJECT

private slots:
    void everyQtOptionIsTakenByTheApplication_data()
    {
        QTest::addColumn<QStringList>("arguments");
        // Values that must name something real for the application to start; any word does for the others.
        const std::map<QString, QStringList> realValues{
            {QStringLiteral("platform"), {QStringLiteral("-platform"), QStringLiteral("xcb")}},
            {QStringLiteral("display"), {QStringLiteral("-display"), qEnvironmentVariable("DISPLAY")}},
            {QStringLiteral("style"), {QStringLiteral("-style"), QStringLiteral("fusion")}},
            // Read by Qt only with its value after '='.
            {QStringLiteral("qmljsdebugger"), {QStringLiteral("-qmljsdebugger=port:3768")}},
        };
        for (const QtOption &option : qtOptions()) {
            const auto real = realValues.find(option.name);
            QStringList arguments{QLatin1Char('-') + option.name};
            if (real != realValues.end())
                arguments = real->second;
            else if (option.takesValue)
                arguments << QStringLiteral("Pictavo");
            QTest::addRow("-%s", qPrintable(option.name)) << arguments;
        }
        QTest::newRow("-title, with two dashes") << QStringList{"--title", "Pictavo"};
        QTest::newRow("-style=fusion") << QStringList{"-style=fusion"};
    }

    void everyQtOptionIsTakenByTheApplication()
    {
        QFETCH(QStringList, arguments);
        QVERIFY(std::holds_alternative<StartRequest>(readCommandLine(QStringList{"pictavo"} + arguments)));
        QProcess probe;
        probe.start(QStringLiteral(PICTAVO_ARGUMENTS_PROBE), arguments);
        QVERIFY(probe.waitForFinished(30000));
        QCOMPARE(probe.exitStatus(), QProcess::NormalExit);
        QCOMPARE(probe.exitCode(), 0);
        QCOMPARE(QString::fromLocal8Bit(probe.readAllStandardOutput()), QString());
    }

    // An option that Qt takes on no platform of the toy's, or only on another, is refused like any unknown one.
    void otherOptionsAreRefused_data()
    {
        QTest::addColumn<QString>("option");
        QTest::newRow("-sync, which Qt 4 took") << "-sync";
        QTest::newRow("-fn, an X resource") << "-fn";
        QTest::newRow("-colour") << "-colour";
    }

    void otherOptionsAreRefused()
    {
        QFETCH(QString, option);
        const auto result = readCommandLine({QStringLiteral("pictavo"), option, QStringLiteral("value")});
        const auto *exit = std::get_if<EarlyExit>(&result);
        QVERIFY(exit);
        QCOMPARE(exit->status, 2);
        QVERIFY2(exit->standardError.startsWith(QStringLiteral("pictavo: Unknown option '%1'.").arg(option.mid(1))),
                 qPrintable(exit->standardError));
    }
};

QTEST_GUILESS_MAIN(QtOptionsTest)
#include "tst_qt_options.moc"
