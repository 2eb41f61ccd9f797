// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Drops the points of a contour that add nothing to the area it encloses.
#pragma once

#include <QPolygon>

namespace pictavo::artwork {

// The closed contour without repeated points and without points on the straight line between their
// neighbours (including the turn-back point of a zero-width spike). Empty when fewer than three points are
// left, i.e. when the contour encloses no area at all.
QPolygon cleanedContour(const QPolygon &contour);

} // namespace pictavo::artwork
