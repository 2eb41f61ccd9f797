// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// What switch scanning shows in the scene: while it is on the back arrow, and a ring on whatever the highlight is on
// (stickers, a spot, the arrow). Drawn above every control, so that a sticker lying under others stays findable.
#pragma once

#include "scanning/SwitchScanning.h"

#include <QList>
#include <QRect>

class QPainter;
class QRegion;
class QWidget;

namespace pictavo {

class StickerBoard;

class ScanningOverlay
{
public:
    ScanningOverlay(const StickerBoard &board, QWidget &scene) : m_board(board), m_scene(scene) {}

    void show(bool on, const ScanHighlight &highlight);
    // Rings round stickers follow them when they move.
    bool ringsOnStickers() const { return !m_highlight.stickers.empty(); }
    void paint(QPainter &painter, const QRegion &dirty) const;

private:
    QList<QRect> rings() const;
    // The rings and the arrow: what a change of the highlight repaints.
    QList<QRect> marks() const;

    const StickerBoard &m_board;
    QWidget &m_scene;
    bool m_on = false;
    ScanHighlight m_highlight;
};

} // namespace pictavo
