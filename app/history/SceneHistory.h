// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The undo history of the picture: one step per finished drag, "Change cartoon" and "Clean Up", each restoring the
// whole scene state. It outlives the scenes that "Clean Up" throws away, so it lives beside the main window.
#pragma once

#include "state/SceneState.h"

#include <QUndoStack>

#include <functional>

namespace pictavo {

class SceneHistory
{
public:
    // The history shows a state by handing it to this function.
    explicit SceneHistory(std::function<void(const SceneState &)> show);

    // What the scene shows before any step.
    void begin(const SceneState &current);
    // A step ended with the scene showing this; nothing is recorded when it shows what it showed before.
    void record(const SceneState &now);
    // A picture from an earlier run becomes the step before the current state, without being shown.
    void recordEarlier(const SceneState &earlier);

    bool undo();
    bool redo();
    // The state after the last step, undo or redo.
    const SceneState &current() const { return m_current; }

private:
    std::function<void(const SceneState &)> m_show;
    QUndoStack m_steps;
    SceneState m_current;
};

} // namespace pictavo
