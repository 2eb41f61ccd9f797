// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The start state comes from the sticker layout, so the two can never disagree.
#include "state/SceneState.h"

namespace pictavo {

SceneState SceneState::start(std::uint8_t cartoonIndex)
{
    SceneState state;
    state.cartoonIndex = cartoonIndex;
    for (std::size_t index = 0; index < stickerPlaces().size(); ++index)
        state.stickers[index] = stickerPlaces()[index].topLeft;
    return state;
}

bool SceneState::anyStickerMoved() const
{
    for (std::size_t index = 0; index < stickerPlaces().size(); ++index) {
        if (stickers[index] != stickerPlaces()[index].topLeft)
            return true;
    }
    return false;
}

} // namespace pictavo
