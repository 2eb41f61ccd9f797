// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Start and hover are underlined; rest is not. Hover is violet, the others pure blue.
#include "web/LinkLook.h"

#include "look/ToyLook.h"

namespace pictavo {

QFont linkFont(LinkLook look)
{
    QFont font = tahoma(11, true);
    font.setUnderline(look != LinkLook::Rest);
    return font;
}

QColor linkColour(LinkLook look)
{
    return look == LinkLook::Hover ? QColor(150, 0, 255) : CaptionBlue;
}

} // namespace pictavo
