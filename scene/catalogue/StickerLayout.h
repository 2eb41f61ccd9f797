// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Where each of the 52 stickers starts in a new scene, in stacking order from bottom to top.
#pragma once

#include <QPoint>
#include <QSize>

#include <array>

namespace pictavo {

struct StickerPlace
{
    int number;     // ImageN of the scene; its picture is Form2.ImageN
    QPoint topLeft; // in scene coordinates
    QSize size;     // the stored size, which is also the picture's natural size
};

inline constexpr int StickerCount = 52;

const std::array<StickerPlace, StickerCount> &stickerPlaces();

} // namespace pictavo
