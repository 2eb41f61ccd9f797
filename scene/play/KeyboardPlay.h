// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Playing with the keyboard: which sticker has the focus, its ring, and carrying a sticker with the arrow keys.
// Plain C++ on Qt's geometry types over a small view of the scene, so its rules are tested without a display.
#pragma once

#include "play/Ring.h"
#include "play/StickerBoard.h"

#include <QPoint>
#include <QRect>

#include <cstddef>
#include <optional>

namespace pictavo {

class KeyboardPlay
{
public:
    enum class Direction { Left, Right, Up, Down };
    enum class Step { Fine, Normal, Large };   // Ctrl: 1 px, none: 4 px, Shift: 16 px

    explicit KeyboardPlay(StickerBoard &board) : m_board(board) {}

    // The focus came to the scene by Tab or Shift+Tab: the ring shows on the sticker focused last, the first
    // sticker of the trays the first time.
    void focusEntered();
    // The focus left the scene: a carried sticker is put down and the ring goes.
    void focusLeft();
    // A mouse press in the scene: a carried sticker is put down first and the ring goes, the focus stays.
    void mousePressed();

    // Without a carried sticker the arrows move the focus to the nearest sticker that way; with one, they move it.
    void arrow(Direction direction, Step step);
    void firstSticker();
    void lastSticker();
    // Page Down and Page Up walk the tray order, round and round: whatever the arrows cannot reach in a scattered
    // picture, these do.
    void nextSticker();
    void previousSticker();
    // Enter or Space: picks the focused sticker up, or puts the carried one down.
    void pickUpOrPutDown();
    // Esc, or undo during a carry: the carried sticker goes back where it was picked up.
    void putBack();

    bool isCarrying() const { return m_board.hold().holder() == StickerHold::Holder::Keyboard; }
    std::size_t focusedSticker() const { return m_focused; }
    // The ring's rectangle and look, while it shows.
    std::optional<QRect> ringRect() const;
    RingLook ringLook() const { return isCarrying() ? RingLook::Carried : RingLook::Focus; }

private:
    void setFocus(std::size_t index);
    void setRingShown(bool shown);
    void moveCarried(QPoint by);

    StickerBoard &m_board;
    std::size_t m_focused = 0;
    bool m_ringShown = false;
};

// The sticker whose centre lies nearest in the direction from the sticker at the given index, favouring those
// straight ahead; none when no sticker lies that way.
std::optional<std::size_t> nearestSticker(const StickerBoard &board, std::size_t from, KeyboardPlay::Direction direction);

} // namespace pictavo
