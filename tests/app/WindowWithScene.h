// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The main window as the toy builds it, with its first scene, for the tests that drive its commands.
#pragma once

#include "ManualTimer.h"
#include "Unit1.h"

#include <memory>

struct WindowWithScene
{
    ManualTimer *timer;   // ticked by hand: after "Clean Up" the next scene comes with the next tick
    std::unique_ptr<TForm1> form;
};

// The window is the global Form1, and its first tick has built the scene.
inline WindowWithScene newWindowWithScene()
{
    auto timer = std::make_unique<ManualTimer>();
    ManualTimer *raw = timer.get();
    auto form = std::make_unique<TForm1>(std::move(timer));
    Form1 = form.get();
    raw->tickFromEventLoop();
    return {raw, std::move(form)};
}
