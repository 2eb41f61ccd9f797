// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Who holds a sticker: nobody, a mouse button, a click that carries it, or the keyboard; which sticker, and where
// it lay when it was picked up. It is one value, and every hold ends in one function, so no way of holding a
// sticker can outlive the sticker or another way of holding it.
#pragma once

#include <QPoint>

#include <cstddef>

namespace pictavo {

class StickerBoard;

class StickerHold
{
public:
    enum class Holder { Nobody, MouseDrag, ClickCarry, Keyboard };
    enum class Ending { PutDown, PutBack };

    explicit StickerHold(StickerBoard &board) : m_board(board) {}
    StickerHold(const StickerHold &) = delete;
    StickerHold &operator=(const StickerHold &) = delete;

    Holder holder() const { return m_holder; }
    bool isHeld() const { return m_holder != Holder::Nobody; }
    // Held by a mouse button or carried after a click.
    bool isHeldByPointer() const { return m_holder == Holder::MouseDrag || m_holder == Holder::ClickCarry; }
    // The held sticker's place in tray order, and where it lay when it was picked up; both only while held.
    std::size_t sticker() const { return m_sticker; }
    QPoint pickedUpAt() const { return m_pickedUpAt; }

    // A hold another way ends first, put down where it is.
    void pickUp(Holder holder, std::size_t sticker);
    // A mouse drag whose release was a click goes on as a carry: the sticker follows the pointer, no button held.
    void carryAfterClick();
    // Put down leaves the sticker where it is, put back returns it where it was picked up; either way nobody
    // holds it afterwards and the board hears how it ended. Nothing happens while nobody holds a sticker.
    void end(Ending how);
    // Esc: a sticker carried by the keyboard or after a click goes back where it was picked up. A mouse button
    // still holds its sticker: the drag goes on.
    void putBackCarried();

private:
    StickerBoard &m_board;
    Holder m_holder = Holder::Nobody;
    std::size_t m_sticker = 0;
    QPoint m_pickedUpAt;
};

} // namespace pictavo
