// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Turns a prepared vector drawing into pixels: our own filler where it can write to them, Qt's painter elsewhere.
#pragma once

#include "Drawing.h"

#include <QRectF>

class QPainter;

namespace pictavo {

// Fills every shape, in order, with its fill rule and colour and no outline; the drawing's window fills the
// destination exactly, each axis scaled on its own. Pixels no shape covers are left as they were.
void paintDrawing(const Drawing &drawing, QPainter &painter, const QRectF &destination);

} // namespace pictavo
