// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// A release during a carry comes from a button held since before the carry began: it is no click, and ends that
// drag as the first release of any button does.
#include "play/ClickCarry.h"

namespace pictavo {

void ClickCarry::setEnabled(bool on)
{
    if (!on && m_hold.holder() == StickerHold::Holder::ClickCarry)
        m_hold.end(StickerHold::Ending::PutDown);
    m_enabled = on;
}

bool ClickCarry::pressEndsCarry()
{
    if (m_hold.holder() != StickerHold::Holder::ClickCarry)
        return false;
    m_hold.end(StickerHold::Ending::PutDown);
    return true;
}

bool ClickCarry::releaseStartsCarry(QPoint scenePoint, int dragDistance)
{
    if (!m_enabled || m_hold.holder() != StickerHold::Holder::MouseDrag
        || (scenePoint - m_pressPoint).manhattanLength() >= dragDistance)
        return false;
    m_hold.carryAfterClick();
    return true;
}

} // namespace pictavo
