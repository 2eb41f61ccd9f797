// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The main window as the toy builds it, with its first scene, for the tests that drive it: the scene timer and the
// scanning clock are in the test's hands.
#pragma once

#include "ManualOneShotTimer.h"
#include "ManualTimer.h"
#include "Unit1.h"

#include <QPushButton>
#include <QTest>

#include <memory>

struct WindowWithScene
{
    ManualTimer *timer = nullptr;   // ticked by hand: after "Clean Up" the next scene comes with the next tick
    ManualOneShotTimer *scanClock = nullptr;
    std::unique_ptr<TForm1> form;
};

// The window is the global Form1, and its first tick has built the scene.
inline WindowWithScene newWindowWithScene()
{
    auto timer = std::make_unique<ManualTimer>();
    auto scanClock = std::make_unique<ManualOneShotTimer>();
    WindowWithScene window{timer.get(), scanClock.get(),
                           std::make_unique<TForm1>(std::move(timer), std::move(scanClock))};
    Form1 = window.form.get();
    window.timer->tickFromEventLoop();
    return window;
}

// The same window shown and active, as the keyboard and switch tests play it, with the focus on "Change cartoon".
inline WindowWithScene showWindowWithScene()
{
    WindowWithScene window = newWindowWithScene();
    window.form->show();
    window.form->activateWindow();
    if (!QTest::qWaitForWindowActive(window.form.get()))
        qFatal("the window never became active");
    window.form->Button1->setFocus(Qt::TabFocusReason);
    return window;
}
