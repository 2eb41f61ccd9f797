// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Switched off during a carry, the scene puts the sticker down where it is.
#include "play/CarryingByClick.h"

#include "Unit2.h"

namespace pictavo {

void CarryingByClick::applySettings(const Settings &settings)
{
    m_on = settings.clickToCarry;
    if (m_scene)
        m_scene->setClickToCarry(m_on);
}

void CarryingByClick::followScene(TForm2 &scene)
{
    m_scene = &scene;
    scene.setClickToCarry(m_on);
}

} // namespace pictavo
