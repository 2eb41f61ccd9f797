// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Carrying with a click, for a child who cannot drag (off unless a grown-up switches it on): a press and release
// that stay within the desktop's drag distance pick the sticker up, it follows the pointer with no button held, and
// the next press of any button puts it down. The carry is a way of holding a sticker, so it ends like every hold.
#pragma once

#include "play/StickerHold.h"

#include <QPoint>

namespace pictavo {

class ClickCarry
{
public:
    explicit ClickCarry(StickerHold &hold) : m_hold(hold) {}

    bool isEnabled() const { return m_enabled; }
    // Switched off during a carry, the sticker is put down where it is.
    void setEnabled(bool on);

    // A press while a sticker is carried puts it down and does nothing else: true then.
    bool pressEndsCarry();
    // A mouse drag began with a press at this point of the scene.
    void dragStarted(QPoint scenePoint) { m_pressPoint = scenePoint; }
    // A release at this point of the scene; when it ends a drag that was only a click, the drag goes on as a carry:
    // true then, and the sticker keeps the mouse.
    bool releaseStartsCarry(QPoint scenePoint, int dragDistance);

private:
    StickerHold &m_hold;
    bool m_enabled = false;
    QPoint m_pressPoint;
};

} // namespace pictavo
