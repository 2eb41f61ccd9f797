// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// What keyboard play and the hold on a sticker need of the scene: the stickers in tray order (which is their
// stacking order), the scene's own rectangle, and the one value of who holds a sticker.
#pragma once

#include "play/StickerHold.h"

#include <QRect>

#include <cstddef>

namespace pictavo {

class StickerBoard
{
public:
    virtual ~StickerBoard() = default;
    virtual std::size_t stickerCount() const = 0;
    virtual QRect stickerRect(std::size_t index) const = 0;
    virtual void moveSticker(std::size_t index, QPoint topLeft) = 0;
    virtual QRect sceneRect() const = 0;
    virtual StickerHold &hold() = 0;
    virtual const StickerHold &hold() const = 0;
    // The ring's area before and after a change, to be repainted (either may be empty).
    virtual void ringChanged(const QRect &before, const QRect &after) = 0;
    // A hold ended, with its sticker elsewhere than where it was picked up or not: a move is one step for the undo
    // history.
    virtual void holdEnded(StickerHold::Holder holder, std::size_t index, bool moved) = 0;
    // A sticker was picked up, by whatever holds it now.
    virtual void holdStarted(std::size_t) {}
    // The focus went from one sticker to another, for a screen reader to say which.
    virtual void focusMoved(std::size_t) {}
};

} // namespace pictavo
