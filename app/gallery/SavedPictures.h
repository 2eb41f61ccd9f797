// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The pictures of a folder that Ctrl+S saved, as the gallery lists them: which files they are, the picture value
// each one carries, and the order the gallery shows them in. Plain values and functions, without a display.
#pragma once

#include "state/SceneState.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <optional>
#include <variant>

namespace pictavo {

struct SavedPicture
{
    QString path;
    SceneState state;
    QDateTime savedAt;    // the time its chunk names, in UTC; invalid when it names none
    QDateTime modified;   // the file's last change, in UTC, which stands in for a missing time

    friend bool operator==(const SavedPicture &, const SavedPicture &) = default;
};

// Newest first: by the time each picture was saved. A chunk without a time was written before the toy named
// the time of saving, so such a picture is older than any that names one; among them the file's last change
// orders, newest first. The path settles the rest, so the order never depends on the order files were read in.
bool showsBefore(const SavedPicture &first, const SavedPicture &second);

// The regular files of the folder, the most recently changed first: the order they are read in, so that the
// newest pictures are the first ones found. No folder yet is an empty list; a folder that cannot be read gives
// why, as a sentence naming it.
std::variant<QStringList, QString> filesOfPicturesFolder(const QString &folder);

// The picture a file carries, or nothing: photos and files of other programs are no pictures of the gallery's.
std::optional<SavedPicture> savedPictureIn(const QString &path);

// How many stickers lie on the picture, which is the part of the scene the portrait shows.
int stickersOnPicture(const SceneState &state);

} // namespace pictavo
