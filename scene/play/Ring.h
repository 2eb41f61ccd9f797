// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The one ring of the toy, round the sticker that has the keyboard's focus and round whatever switch scanning
// highlights (stickers, a spot, the back arrow, toolbar buttons): black and yellow, or black with magenta and white
// dashes round a carried sticker, so it shows on white and on every fruit. It lies outside the area it marks, so
// that area stays fully visible.
#pragma once

#include <QRect>

class QPainter;

namespace pictavo {

enum class RingLook { Focus, Carried };

inline constexpr int RingWidth = 4;

// The rectangle a ring round the area fills.
inline QRect ringAround(const QRect &area)
{
    return area.adjusted(-RingWidth, -RingWidth, RingWidth, RingWidth);
}

// Paints the ring filling the rectangle's outer RingWidth pixels.
void paintRing(QPainter &painter, const QRect &ring, RingLook look);

} // namespace pictavo
