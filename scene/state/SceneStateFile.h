// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The kept picture's file: a small versioned text of ours, the background and one line per sticker by its control
// name ("Image12 341 207"), so that a person can read it and a later version can still read an older one. A saved
// PNG carries the same text with one more line, the time it was saved ("saved 2026-05-17T12:03:09Z").
#pragma once

#include "state/SceneState.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QDateTime>
#include <QString>

#include <variant>

namespace pictavo {

// With a valid `savedAt` the text names that time, in UTC to the second; without one it has no such line.
QByteArray writeSceneStateFile(const SceneState &state, const QDateTime &savedAt = {});

// The state the file holds, its cartoon index set to its background; or why the file cannot be read, as a phrase
// that fits after the file's name ("is not a Pictavo picture").
std::variant<SceneState, QString> readSceneStateFile(QByteArrayView bytes);

struct SavedSceneState
{
    SceneState state;
    QDateTime savedAt;   // in UTC; invalid when the text names no time

    friend bool operator==(const SavedSceneState &, const SavedSceneState &) = default;
};

// The same reading, with the time of saving when the text names one.
std::variant<SavedSceneState, QString> readSavedSceneStateFile(QByteArrayView bytes);

// Larger files are not read at all.
inline constexpr qsizetype SceneStateFileMaxSize = 16 * 1024;

} // namespace pictavo
