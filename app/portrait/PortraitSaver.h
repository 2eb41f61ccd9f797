// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Saves portraits as PNG files in a folder, each under a new name made from the time, and none while the picture
// stays as it was last saved.
#pragma once

#include "portrait/Clock.h"
#include "state/SceneState.h"

#include <QString>

#include <memory>
#include <optional>

class QDateTime;

namespace pictavo {

class Portrait;

struct SaveResult
{
    enum class Outcome { Saved, Unchanged, Failed };
    Outcome outcome;
    // The new file's path; or why nothing was saved, as the end of a sentence naming the folder.
    QString text;
};

// "Pictavo 2026-05-17 14.03.09.png" for the first file of a second, then "Pictavo 2026-05-17 14.03.09 (2).png"...
QString portraitFileName(const QDateTime &time, int number);

class PortraitSaver
{
public:
    // The images are twice the portrait's size on the screen.
    static constexpr int Scale = 2;

    explicit PortraitSaver(std::unique_ptr<Clock> clock);

    // Makes the folder if need be and writes the state's portrait into a file of its own there, carrying the state
    // and the time so that it opens again. Nothing is ever written over, and a failure leaves no file behind.
    SaveResult save(const QString &folder, const SceneState &state, const Portrait &portrait);

private:
    std::unique_ptr<Clock> m_clock;
    struct LastSaved
    {
        QString folder;
        SceneState state;
        QString path;
    };
    std::optional<LastSaved> m_lastSaved;
};

} // namespace pictavo
