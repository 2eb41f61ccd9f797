// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Each step keeps the states before and after it; undoing shows the one before, redoing the one after. Steps are
// recorded after they happened, so pushing one must not show it again.
#include "history/SceneHistory.h"

#include <QUndoCommand>

namespace pictavo {

namespace {

class SceneStep final : public QUndoCommand
{
public:
    SceneStep(SceneState before, SceneState after, std::function<void(const SceneState &)> show)
        : m_before(before), m_after(after), m_show(std::move(show))
    {
    }

    void undo() override { m_show(m_before); }
    void redo() override
    {
        if (m_alreadyDone)
            m_alreadyDone = false;
        else
            m_show(m_after);
    }

private:
    SceneState m_before;
    SceneState m_after;
    std::function<void(const SceneState &)> m_show;
    bool m_alreadyDone = true;
};

} // namespace

SceneHistory::SceneHistory(std::function<void(const SceneState &)> show)
    : m_show([this, show = std::move(show)](const SceneState &state) {
          m_current = state;
          show(state);
      })
{
}

void SceneHistory::begin(const SceneState &current)
{
    m_steps.clear();
    m_current = current;
}

void SceneHistory::record(const SceneState &now)
{
    if (now == m_current)
        return;
    m_steps.push(new SceneStep(m_current, now, m_show));
    m_current = now;
}

void SceneHistory::recordEarlier(const SceneState &earlier)
{
    m_steps.clear();
    m_steps.push(new SceneStep(earlier, m_current, m_show));
}

bool SceneHistory::undo()
{
    if (!m_steps.canUndo())
        return false;
    m_steps.undo();
    return true;
}

bool SceneHistory::redo()
{
    if (!m_steps.canRedo())
        return false;
    m_steps.redo();
    return true;
}

} // namespace pictavo
