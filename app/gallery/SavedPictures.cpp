// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The folder is opened with opendir(), which tells a folder that does not exist yet (nothing saved so far) from
// one that is there but cannot be read, a difference that Qt's directory listing keeps to itself.
#include "gallery/SavedPictures.h"

#include "language/Translations.h"
#include "state/Portrait.h"
#include "state/SavedPictureFile.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <utility>
#include <vector>

#include <dirent.h>

namespace pictavo {

bool showsBefore(const SavedPicture &first, const SavedPicture &second)
{
    if (first.savedAt.isValid() != second.savedAt.isValid())
        return first.savedAt.isValid();
    if (first.savedAt != second.savedAt)
        return first.savedAt > second.savedAt;
    if (first.modified != second.modified)
        return first.modified > second.modified;
    return first.path < second.path;
}

std::variant<QStringList, QString> filesOfPicturesFolder(const QString &folder)
{
    DIR *listing = ::opendir(QFile::encodeName(folder).constData());
    if (!listing) {
        const int error = errno;
        if (error == ENOENT)
            return QStringList();
        return translated("PictureGallery", "The pictures folder %1 cannot be read (%2).")
            .arg(folder, QString::fromLocal8Bit(std::strerror(error)));
    }
    ::closedir(listing);
    // Each time is turned into a number once: a local time is costly to compare, and a thousand files take
    // ten thousand comparisons.
    std::vector<std::pair<qint64, QString>> files;
    for (const QFileInfo &file : QDir(folder).entryInfoList(QDir::Files | QDir::Hidden, QDir::NoSort))
        files.emplace_back(file.lastModified().toMSecsSinceEpoch(), file.filePath());
    std::stable_sort(files.begin(), files.end(),
                     [](const auto &first, const auto &second) { return first.first > second.first; });
    QStringList paths;
    paths.reserve(static_cast<qsizetype>(files.size()));
    for (const auto &file : files)
        paths << file.second;
    return paths;
}

std::optional<SavedPicture> savedPictureIn(const QString &path)
{
    const auto read = readSavedPictureFile(path);
    const auto *saved = std::get_if<SavedSceneState>(&read);
    if (!saved)
        return std::nullopt;
    return SavedPicture{path, saved->state, saved->savedAt, QFileInfo(path).lastModified().toUTC()};
}

int stickersOnPicture(const SceneState &state)
{
    int count = 0;
    for (std::size_t index = 0; index < state.stickers.size(); ++index) {
        if (QRect(state.stickers[index], stickerPlaces()[index].size).intersects(Portrait::Frame))
            ++count;
    }
    return count;
}

} // namespace pictavo
