// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Every move of a sticker goes through the scene's placeControl, so that a listening screen reader hears of it.
#include "play/SceneStickerBoard.h"

#include "Unit2.h"
#include "accessibility/SceneAnnouncements.h"
#include "catalogue/StickerLayout.h"

namespace pictavo {

std::size_t SceneStickerBoard::stickerCount() const
{
    return stickerPlaces().size();
}

QRect SceneStickerBoard::stickerRect(std::size_t index) const
{
    return m_scene.sticker(index).geometry();
}

void SceneStickerBoard::moveSticker(std::size_t index, QPoint topLeft)
{
    m_scene.placeControl(m_scene.sticker(index), topLeft);
}

QRect SceneStickerBoard::sceneRect() const
{
    return m_scene.rect();
}

StickerHold &SceneStickerBoard::hold()
{
    return m_scene.m_hold;
}

const StickerHold &SceneStickerBoard::hold() const
{
    return m_scene.m_hold;
}

void SceneStickerBoard::ringChanged(const QRect &before, const QRect &after)
{
    // The first repaint wipes the ring from where it was, the second draws it where it is now.
    m_scene.update(before);
    m_scene.update(after);
}

void SceneStickerBoard::holdStarted(std::size_t index)
{
    emit m_scene.stickerPickedUp(index);
}

// StickerHold::end has already set the hold to Nobody when it calls this, so the way the sticker
// was held comes in as an argument; asking hold() here would answer Nobody.
void SceneStickerBoard::holdEnded(StickerHold::Holder holder, std::size_t index, bool moved)
{
    switch (holder) {
    case StickerHold::Holder::MouseDrag:
    case StickerHold::Holder::ClickCarry:
        m_scene.sticker(index).releaseCapture();
        break;
    case StickerHold::Holder::Keyboard:
        if (const auto ring = m_scene.keyboardPlay().ringRect())
            m_scene.update(*ring);   // the carried look goes
        break;
    // StickerHold::end returns early when nobody holds a sticker, so it never passes this value.
    case StickerHold::Holder::Nobody:
        break;
    }
    // A put-back has already moved the sticker by now, so the signal carries the rectangle it ends
    // up with.
    emit m_scene.stickerPutDown(m_scene.sticker(index).geometry());
    // A sticker picked up at (40, 60) and let go at (40, 60) gets stickerPutDown but no
    // stickerDropped.
    if (moved)
        emit m_scene.stickerDropped();
}

void SceneStickerBoard::focusMoved(std::size_t)
{
    announceStickerFocus(m_scene);
}

} // namespace pictavo
