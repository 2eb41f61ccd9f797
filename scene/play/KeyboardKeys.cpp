// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Ctrl makes a carried sticker's step fine and Shift large; the other keys take no modifier into account.
#include "play/KeyboardKeys.h"

#include <QKeyEvent>

#include <array>

namespace pictavo {

namespace {

using Step = KeyboardPlay::Step;
using Direction = KeyboardPlay::Direction;

// Pairs a key with its action. The actions are lambdas without captures, so they fit a plain
// function pointer, and they share one signature even where they ignore the hold or the step.
struct SceneKey
{
    Qt::Key key;
    void (*act)(KeyboardPlay &play, StickerHold &hold, Step step);
};

// Return and Enter are separate Qt keys, for the main keyboard and the keypad, so both are listed.
const std::array SceneKeys{
    SceneKey{Qt::Key_Left, [](KeyboardPlay &play, StickerHold &, Step step) { play.arrow(Direction::Left, step); }},
    SceneKey{Qt::Key_Right, [](KeyboardPlay &play, StickerHold &, Step step) { play.arrow(Direction::Right, step); }},
    SceneKey{Qt::Key_Up, [](KeyboardPlay &play, StickerHold &, Step step) { play.arrow(Direction::Up, step); }},
    SceneKey{Qt::Key_Down, [](KeyboardPlay &play, StickerHold &, Step step) { play.arrow(Direction::Down, step); }},
    SceneKey{Qt::Key_Home, [](KeyboardPlay &play, StickerHold &, Step) { play.firstSticker(); }},
    SceneKey{Qt::Key_End, [](KeyboardPlay &play, StickerHold &, Step) { play.lastSticker(); }},
    SceneKey{Qt::Key_PageDown, [](KeyboardPlay &play, StickerHold &, Step) { play.nextSticker(); }},
    SceneKey{Qt::Key_PageUp, [](KeyboardPlay &play, StickerHold &, Step) { play.previousSticker(); }},
    SceneKey{Qt::Key_Return, [](KeyboardPlay &play, StickerHold &, Step) { play.pickUpOrPutDown(); }},
    SceneKey{Qt::Key_Enter, [](KeyboardPlay &play, StickerHold &, Step) { play.pickUpOrPutDown(); }},
    SceneKey{Qt::Key_Space, [](KeyboardPlay &play, StickerHold &, Step) { play.pickUpOrPutDown(); }},
    // A sticker carried by the keyboard or by a click goes back where it was picked up.
    SceneKey{Qt::Key_Escape, [](KeyboardPlay &, StickerHold &hold, Step) { hold.putBackCarried(); }},
};

Step stepOf(const QKeyEvent &key)
{
    // Control is tested first, so Ctrl+Shift gives the fine step.
    if (key.modifiers() & Qt::ControlModifier)
        return Step::Fine;
    return key.modifiers() & Qt::ShiftModifier ? Step::Large : Step::Normal;
}

} // namespace

bool KeyboardKeys::undoPutsBack(const QKeyEvent &key) const
{
    // Only a keyboard carry claims undo; during a mouse drag or click carry this is false.
    // matches() follows the platform's own undo binding.
    return m_play.isCarrying() && key.matches(QKeySequence::Undo);
}

// Undo is tested before the table. Table keys are compared without modifiers, so Shift+Left still
// finds Left. A listed key returns true even when its action does nothing, as Home does during a
// keyboard carry, so the parent does not get it.
bool KeyboardKeys::keyPressed(const QKeyEvent &key)
{
    if (undoPutsBack(key)) {
        m_play.putBack();
        return true;
    }
    for (const SceneKey &sceneKey : SceneKeys) {
        if (sceneKey.key == key.key()) {
            sceneKey.act(m_play, m_hold, stepOf(key));
            return true;
        }
    }
    return false;
}

} // namespace pictavo
