// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Windows of which one at a time is open (help, settings, print dialog, the grown-ups' question): asked for again,
// the open one comes to the front with the keyboard instead of a second one opening.
#pragma once

#include <QPointer>
#include <QWidget>

namespace pictavo {

// Shows the window, raises it above the others and gives it the keyboard.
void bringForward(QWidget &window);

// The window is made on first use and deletes itself when closed; asked for again it is brought forward.
template <typename Window, typename Make>
Window &raiseOrCreate(QPointer<Window> &window, Make make)
{
    if (!window) {
        window = make();
        window->setAttribute(Qt::WA_DeleteOnClose);
    }
    bringForward(*window);
    return *window;
}

} // namespace pictavo
