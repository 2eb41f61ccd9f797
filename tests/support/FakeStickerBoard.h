// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// A board of five stickers with no display, for the rules of holding, carrying and keyboard play: it moves its
// stickers, remembers what was to be repainted and counts the holds that ended with their sticker moved.
#pragma once

#include "play/StickerBoard.h"

#include <QList>

#include <vector>

//   0 (10,10)          1 (200,12)
//            2 (100,100)
//   3 (12,200)         4 (210,205)      each 40 x 30, in a 300 x 250 scene
class FakeStickerBoard final : public pictavo::StickerBoard
{
public:
    std::vector<QRect> stickers{QRect(10, 10, 40, 30), QRect(200, 12, 40, 30), QRect(100, 100, 40, 30),
                                QRect(12, 200, 40, 30), QRect(210, 205, 40, 30)};
    QList<QRect> repainted;
    int steps = 0;

    std::size_t stickerCount() const override { return stickers.size(); }
    QRect stickerRect(std::size_t index) const override { return stickers.at(index); }
    void moveSticker(std::size_t index, QPoint topLeft) override { stickers.at(index).moveTopLeft(topLeft); }
    QRect sceneRect() const override { return QRect(0, 0, 300, 250); }
    void ringChanged(const QRect &before, const QRect &after) override
    {
        if (!before.isEmpty())
            repainted << before;
        if (!after.isEmpty())
            repainted << after;
    }
    pictavo::StickerHold &hold() override { return m_hold; }
    const pictavo::StickerHold &hold() const override { return m_hold; }
    void holdEnded(pictavo::StickerHold::Holder, std::size_t, bool moved) override { steps += moved; }

private:
    pictavo::StickerHold m_hold{*this};
};
