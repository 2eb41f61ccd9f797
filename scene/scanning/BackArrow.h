// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The "back" item of switch scanning: a fat arrow pointing left, in the stickers' picture-book style, in the free
// corner between the arms' tray and the noses' strip at the bottom edge of the scene.
#pragma once

#include <QRect>

class QPainter;

namespace pictavo {

// In scene coordinates; no sticker starts there, and the ring round it stays clear of the trays too.
inline const QRect BackArrowBounds(196, 516, 48, 40);

void paintBackArrow(QPainter &painter, const QRect &bounds);

} // namespace pictavo
