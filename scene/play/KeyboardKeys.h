// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The scene's keys: one table from key to what keyboard play does, and the one rule for the undo key, which puts a
// sticker carried by the keyboard back instead of undoing the last step.
#pragma once

#include "play/KeyboardPlay.h"

class QKeyEvent;

namespace pictavo {

class KeyboardKeys
{
public:
    KeyboardKeys(KeyboardPlay &play, StickerHold &hold) : m_play(play), m_hold(hold) {}

    // A key pressed in the scene; false for a key that is not the scene's, for its parent to have.
    bool keyPressed(const QKeyEvent &key);
    // Whether the scene takes a key before the window's shortcuts see it.
    bool takesShortcut(const QKeyEvent &key) const { return undoPutsBack(key); }

private:
    bool undoPutsBack(const QKeyEvent &key) const;

    KeyboardPlay &m_play;
    StickerHold &m_hold;
};

} // namespace pictavo
