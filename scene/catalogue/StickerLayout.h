// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Where each of the 52 stickers starts in a new scene, in stacking order from bottom to top.
#pragma once

#include <QPoint>
#include <QSize>
#include <QString>

#include <array>
#include <cstddef>
#include <optional>

namespace pictavo {

struct StickerPlace
{
    int number;     // ImageN of the scene; its picture is Form2.ImageN
    QPoint topLeft; // in scene coordinates
    QSize size;     // the stored size, which is also the picture's natural size
};

inline constexpr int StickerCount = 52;

const std::array<StickerPlace, StickerCount> &stickerPlaces();

// "Form2.ImageN": the key of sticker N's picture in the store and in the catalogue.
QString stickerKey(int number);
// Where sticker N lies in stacking order, or nothing for a number that names no sticker.
std::optional<std::size_t> stickerIndexOfNumber(int number);

} // namespace pictavo
