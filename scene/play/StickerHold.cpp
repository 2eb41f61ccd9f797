// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The hold is cleared before the board hears of its end, so whatever the board does then (record a step, release
// the mouse, repaint) sees nobody holding a sticker, and a hold started meanwhile is not lost.
#include "play/StickerHold.h"

#include "play/StickerBoard.h"

#include <utility>

namespace pictavo {

void StickerHold::pickUp(Holder holder, std::size_t sticker)
{
    end(Ending::PutDown);
    if (holder == Holder::Nobody || sticker >= m_board.stickerCount())
        return;
    m_holder = holder;
    m_sticker = sticker;
    m_pickedUpAt = m_board.stickerRect(sticker).topLeft();
    m_board.holdStarted(sticker);
}

void StickerHold::carryAfterClick()
{
    if (m_holder == Holder::MouseDrag)
        m_holder = Holder::ClickCarry;
}

void StickerHold::end(Ending how)
{
    if (!isHeld())
        return;
    const Holder holder = std::exchange(m_holder, Holder::Nobody);
    if (how == Ending::PutBack)
        m_board.moveSticker(m_sticker, m_pickedUpAt);
    const bool moved = m_board.stickerRect(m_sticker).topLeft() != m_pickedUpAt;
    m_board.holdEnded(holder, m_sticker, moved);
}

void StickerHold::putBackCarried()
{
    if (m_holder == Holder::Keyboard || m_holder == Holder::ClickCarry)
        end(Ending::PutBack);
}

} // namespace pictavo
