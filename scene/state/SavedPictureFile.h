// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// A picture saved with Ctrl+S is a PNG that also carries its picture value: the kept picture's text, with the time
// of saving, in a text chunk under the keyword "Pictavo picture". Any viewer shows the face; the toy opens it again.
#pragma once

#include "state/SceneStateFile.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <variant>

class QIODevice;

namespace pictavo {

inline constexpr char SavedPictureKeyword[] = "Pictavo picture";

// Larger files are not opened: a saved picture is a few hundred kilobytes.
inline constexpr qint64 SavedPictureMaxFileSize = 64 * 1024 * 1024;

// The PNG an encoder wrote, carrying `state` and `savedAt`.
QByteArray withSavedPicture(QByteArrayView png, const SceneState &state, const QDateTime &savedAt);

// The picture a saved PNG carries; or why there is none, as a phrase that fits after the file's name ("is not a
// picture saved by Pictavo", "was written by a newer version of Pictavo").
std::variant<SavedSceneState, QString> readSavedPicture(QIODevice &png);
std::variant<SavedSceneState, QString> readSavedPictureFile(const QString &path);

} // namespace pictavo
