// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Undo, redo and the kept picture: every step the child takes is recorded here, Ctrl+Z and Ctrl+Y (or
// Ctrl+Shift+Z) walk the steps, and with the setting on the last picture is kept for the next run.
#pragma once

#include "history/LastPictureKeeper.h"
#include "history/SceneHistory.h"
#include "settings/Settings.h"
#include "state/SceneState.h"

#include <QObject>

#include <functional>

class QWidget;
class TForm2;

namespace pictavo {

class SettingsStore;

// The picture on screen, as the history sees it.
struct ShownPicture
{
    std::function<SceneState()> state;
    std::function<void(const SceneState &)> show;
    // A sticker still held is put down, a step of its own, before the history moves.
    std::function<void()> putDownHeld;
};

class PictureHistory final : public QObject
{
    Q_OBJECT

public:
    // Takes the window's undo and redo keys; the picture shown now is the first step.
    PictureHistory(QWidget &window, ShownPicture picture);

    // Whether the last picture is kept.
    void applySettings(const Settings &settings);
    // Follows the settings; the picture kept by the last run becomes the step before the first, so that the
    // first undo brings it back.
    void useSettings(SettingsStore &store);
    // Every sticker the scene drops somewhere else is a step.
    void followScene(TForm2 &scene);

    void recordStep();
    void undoStep();
    void redoStep();
    // Writes the kept picture at once, as the toy closes.
    void keepNow() { m_keeper.flush(); }

    // After every step, what the scene shows. A seam for the tests, which hold the history against the screen.
    const SceneState &recordedState() const { return m_history.current(); }

private:
    ShownPicture m_picture;
    SceneHistory m_history;
    LastPictureKeeper m_keeper;
};

} // namespace pictavo
