// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The arrow first and the rings over it, so that the arrow's own ring is never hidden.
#include "scanning/ScanningOverlay.h"

#include "play/Ring.h"
#include "play/StickerBoard.h"
#include "scanning/BackArrow.h"

#include <QPainter>
#include <QWidget>

namespace pictavo {

void ScanningOverlay::show(bool on, const ScanHighlight &highlight)
{
    // Taken before the members change, because marks() works from them: afterwards the old places
    // could no longer be worked out, and their rings would stay on screen.
    const QList<QRect> before = marks();
    m_on = on;
    // Switching off drops whatever highlight was passed, so rings() comes out empty and
    // ringsOnStickers() turns false.
    m_highlight = on ? highlight : ScanHighlight();
    for (const QRect &mark : before + marks())
        m_scene.update(mark);
}

void ScanningOverlay::paint(QPainter &painter, const QRegion &dirty) const
{
    if (m_on && dirty.intersects(BackArrowBounds))
        paintBackArrow(painter, BackArrowBounds);
    for (const QRect &ring : rings()) {
        if (dirty.intersects(ring))
            paintRing(painter, ring, RingLook::Focus);
    }
}

QList<QRect> ScanningOverlay::rings() const
{
    QList<QRect> rings;
    for (const std::size_t index : m_highlight.stickers)
        rings << ringAround(m_board.stickerRect(index));
    if (m_highlight.spot)
        rings << ringAround(*m_highlight.spot);
    // The arrow at (196, 516), 48 x 40, gets a ring rectangle at (192, 512), 56 x 48: four pixels
    // more on each side.
    if (m_highlight.back)
        rings << ringAround(BackArrowBounds);
    return rings;
}

QList<QRect> ScanningOverlay::marks() const
{
    QList<QRect> marks = rings();
    if (m_on)
        marks << BackArrowBounds;
    return marks;
}

} // namespace pictavo
