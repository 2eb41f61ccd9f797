// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The ring around the sticker that has the keyboard's focus: black and yellow while focused, black with magenta
// and white dashes while carried, so it shows on white and on every fruit.
#pragma once

#include "play/KeyboardPlay.h"

class QPainter;

namespace pictavo {

// Paints the ring filling the rectangle's outer KeyboardPlay::RingWidth pixels.
void paintFocusRing(QPainter &painter, const QRect &ring, KeyboardPlay::RingLook look);

} // namespace pictavo
