// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Between a "Clean Up" and the next scene there are no stickers to place, and the first figure's spots stand.
#include "scanning/WindowScanningBoard.h"

#include "Unit1.h"
#include "Unit2.h"

#include <QPushButton>

namespace pictavo {

int WindowScanningBoard::shownBackground() const
{
    return Form2 ? Form2->shownBackground() : 1;
}

void WindowScanningBoard::placeSticker(std::size_t index, QPoint topLeft)
{
    if (Form2)
        Form2->placeScannedSticker(index, topLeft);
}

QPushButton *WindowScanningBoard::button(ToolbarButton button) const
{
    switch (button) {
    case ToolbarButton::ChangeCartoon:
        return m_window.Button1;
    case ToolbarButton::CleanUp:
        return m_window.Button2;
    case ToolbarButton::MoreGames:
        break;
    }
    return m_window.Button3;
}

bool WindowScanningBoard::isButtonAvailable(ToolbarButton which) const
{
    return button(which)->isEnabled();
}

void WindowScanningBoard::pressButton(ToolbarButton which)
{
    // The child sees the button go down, and it acts from the event loop, after the key that chose it: Clean Up
    // may take away the scene that key was sent to.
    button(which)->animateClick();
}

} // namespace pictavo
