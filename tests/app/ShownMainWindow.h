// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The main window as the keyboard and switch tests start it: shown and active, its first scene built and the focus
// on "Change cartoon", with the scene timer and the scanning clock in the test's hands.
#pragma once

#include "ManualOneShotTimer.h"
#include "ManualTimer.h"
#include "Unit1.h"

#include <QPushButton>
#include <QTest>

#include <memory>

struct ShownMainWindow
{
    ManualTimer *timer = nullptr;
    ManualOneShotTimer *scanClock = nullptr;
    std::unique_ptr<TForm1> form;
};

inline ShownMainWindow showMainWindow()
{
    auto timer = std::make_unique<ManualTimer>();
    auto scanClock = std::make_unique<ManualOneShotTimer>();
    ShownMainWindow window{timer.get(), scanClock.get(), std::make_unique<TForm1>(std::move(timer), std::move(scanClock))};
    Form1 = window.form.get();
    window.form->show();
    window.form->activateWindow();
    if (!QTest::qWaitForWindowActive(window.form.get()))
        qFatal("the window never became active");
    window.timer->tickFromEventLoop();
    window.form->Button1->setFocus(Qt::TabFocusReason);
    return window;
}
