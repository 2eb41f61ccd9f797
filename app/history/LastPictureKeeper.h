// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Keeps the last picture for the next run: written down within a second after each step and when the toy closes,
// read back at the next start. Only pictures with a sticker off its start place are kept, so a clean up or an
// untouched scene never replaces a face.
#pragma once

#include "OneShotTimer.h"
#include "state/SceneState.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace pictavo {

class LastPictureKeeper
{
public:
    LastPictureKeeper(QString path, std::unique_ptr<OneShotTimer> timer);
    // $XDG_DATA_HOME/Pictavo/last-picture.
    static QString pathForThisAccount();

    // While off, nothing is written and a step waiting to be written is dropped.
    void setEnabled(bool enabled);
    bool isEnabled() const { return m_enabled; }
    // The picture after a step; it reaches the file within a second.
    void stepTaken(const SceneState &state);
    // Writes a step still waiting, at once.
    void flush();
    // The picture an earlier run kept: none when there is no file (normal) or the file cannot be read (reported).
    std::optional<SceneState> read() const;

    // One line for the user about a file that cannot be read or written.
    std::function<void(const QString &)> onProblem;

private:
    void write();
    void report(const QString &problem) const;

    QString m_path;
    std::unique_ptr<OneShotTimer> m_timer;
    bool m_enabled = false;
    std::optional<SceneState> m_waiting;
};

} // namespace pictavo
