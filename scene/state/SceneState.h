// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The picture a child has made, as a value: the background the scene shows, the one "Change cartoon" chose last,
// and where each sticker lies. Undo, the kept picture and the saved portrait all work on it.
#pragma once

#include "catalogue/StickerLayout.h"

#include <QPoint>

#include <array>
#include <cstdint>

namespace pictavo {

struct SceneState
{
    // After a clean up the scene shows background 1 while the cartoon index keeps its value, so both are kept.
    int background = 1;
    std::uint8_t cartoonIndex = 1;
    // Each sticker's top-left corner in scene coordinates, in stacking order (the order of stickerPlaces()).
    std::array<QPoint, StickerCount> stickers{};

    // A new scene: background 1 and every sticker at its start place; the cartoon index goes on.
    static SceneState start(std::uint8_t cartoonIndex);
    // At least one sticker lies off its start place.
    bool anyStickerMoved() const;

    friend bool operator==(const SceneState &, const SceneState &) = default;
};

} // namespace pictavo
