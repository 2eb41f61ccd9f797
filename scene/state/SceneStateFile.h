// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The kept picture's file: a small versioned text of ours, the background and one line per sticker by its control
// name ("Image12 341 207"), so that a person can read it and a later version can still read an older one.
#pragma once

#include "state/SceneState.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <variant>

namespace pictavo {

QByteArray writeSceneStateFile(const SceneState &state);

// The state the file holds, its cartoon index set to its background; or why the file cannot be read, as a phrase
// that fits after the file's name ("is not a Pictavo picture").
std::variant<SceneState, QString> readSceneStateFile(QByteArrayView bytes);

// Larger files are not read at all.
inline constexpr qsizetype SceneStateFileMaxSize = 16 * 1024;

} // namespace pictavo
