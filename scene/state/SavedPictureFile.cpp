// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Only a regular file is opened: a folder, a pipe or a device could block or never end. Its size is checked before
// anything is read, and then only the chunks are walked, the pixels skipped.
#include "state/SavedPictureFile.h"

#include "state/PngTextChunk.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace pictavo {

QByteArray withSavedPicture(QByteArrayView png, const SceneState &state, const QDateTime &savedAt)
{
    return withPngTextChunk(png, SavedPictureKeyword, writeSceneStateFile(state, savedAt));
}

std::variant<SavedSceneState, QString> readSavedPicture(QIODevice &png)
{
    const auto text = readPngText(png, SavedPictureKeyword, SceneStateFileMaxSize);
    if (const auto *problem = std::get_if<QString>(&text))
        return *problem;
    return readSavedSceneStateFile(std::get<QByteArray>(text));
}

std::variant<SavedSceneState, QString> readSavedPictureFile(const QString &path)
{
    const QFileInfo info(path);
    if (info.isDir())
        return QCoreApplication::translate("SavedPictureFile", "is a folder, not a picture");
    if (info.exists() && !info.isFile())
        return QCoreApplication::translate("SavedPictureFile", "is not a file");
    if (info.isFile() && info.size() > SavedPictureMaxFileSize)
        return QCoreApplication::translate("SavedPictureFile", "is too large to be a picture saved by Pictavo");
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (!info.exists() && QFileInfo(info.absolutePath()).isDir())
            return QCoreApplication::translate("SavedPictureFile", "does not exist");
        return QCoreApplication::translate("SavedPictureFile", "cannot be read (%1)").arg(file.errorString());
    }
    return readSavedPicture(file);
}

} // namespace pictavo
