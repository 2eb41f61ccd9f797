// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The main of a test that runs in the toy's own application, as QTEST_MAIN is for a plain one: the application sets
// up what the toy's windows rely on, the scene's and the main window's screen reader interfaces among them. The
// offscreen platform is used unless the run names another.
#pragma once

#include "PictavoApplication.h"

#include <QTest>

enum class TestFonts { System, Tahoma };

template<typename Test>
int runTestInPictavoApplication(int argc, char *argv[], TestFonts fonts = TestFonts::System)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    PictavoApplication application(argc, argv);
    if (fonts == TestFonts::Tahoma)
        PictavoApplication::installTahoma();
    Test test;
    return QTest::qExec(&test, argc, argv);
}
