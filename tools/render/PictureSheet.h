// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Lays pictures out as images: one picture, a scene of pictures over a base, or a labelled contact sheet.
#pragma once

#include "PictureInput.h"

#include <QColor>
#include <QImage>
#include <QPoint>

#include <vector>

namespace pictavo {

struct SheetStyle
{
    qreal scale = 1.0;
    QColor background = Qt::transparent;  // behind the pictures; transparent keeps their own transparency
    int columns = 6;
    bool labels = true;
};

struct Placement
{
    LoadedPicture picture;
    QPoint position;  // top-left, in the base picture's pixels at 1x
};

// One picture at the given size (its natural size when empty), times the style's scale.
QImage renderPicture(const Picture &picture, QSize size, const SheetStyle &style);

// The base picture with the placed pictures drawn over it in order, as the scene stacks them.
QImage renderComposition(const Picture &base, const std::vector<Placement> &placements, const SheetStyle &style);

// Every picture at its natural size in a grid, each with its label and size underneath.
QImage renderContactSheet(const std::vector<LoadedPicture> &pictures, const SheetStyle &style);

} // namespace pictavo
