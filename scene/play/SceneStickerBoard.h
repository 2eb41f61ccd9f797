// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The scene as keyboard play and the hold on a sticker see it: its stickers in tray order, and what a moved ring or
// an ended hold means for the window (a repaint, the mouse let go, a step for the undo history).
#pragma once

#include "play/StickerBoard.h"

class TForm2;

namespace pictavo {

class SceneStickerBoard final : public StickerBoard
{
public:
    explicit SceneStickerBoard(TForm2 &scene) : m_scene(scene) {}

    std::size_t stickerCount() const override;
    QRect stickerRect(std::size_t index) const override;
    void moveSticker(std::size_t index, QPoint topLeft) override;
    QRect sceneRect() const override;
    StickerHold &hold() override;
    const StickerHold &hold() const override;
    void ringChanged(const QRect &before, const QRect &after) override;
    void holdStarted(std::size_t index) override;
    void holdEnded(StickerHold::Holder holder, std::size_t index, bool moved) override;
    void focusMoved(std::size_t index) override;

private:
    TForm2 &m_scene;
};

} // namespace pictavo
