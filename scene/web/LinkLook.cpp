// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Start and hover are underlined; rest is not. Hover is violet, the others pure blue.
#include "web/LinkLook.h"

namespace pictavo {

QFont linkFont(LinkLook look)
{
    QFont font(QStringLiteral("Tahoma"));
    font.setPixelSize(11);
    font.setBold(true);
    font.setUnderline(look != LinkLook::Rest);
    return font;
}

QColor linkColour(LinkLook look)
{
    return look == LinkLook::Hover ? QColor(150, 0, 255) : QColor(0, 0, 255);
}

} // namespace pictavo
