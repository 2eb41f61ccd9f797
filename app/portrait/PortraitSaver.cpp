// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// A name is taken by creating its file empty, which only succeeds for a name nobody has, and the PNG then
// replaces that empty file in one step: a file that appears meanwhile, even one saved by another toy in the same
// second, is never written over, and the folder never holds half a picture. Qt encodes the pixels; the picture
// value's text chunk is put in by hand, uncompressed and ahead of the pixels, because Qt's writer would compress a
// text this long and place it as it likes, and the reader then needs no decompressor and stops early.
#include "portrait/PortraitSaver.h"

#include "language/Translations.h"
#include "portrait/FolderMaking.h"
#include "state/Portrait.h"
#include "state/SavedPictureFile.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageWriter>
#include <QSaveFile>

namespace pictavo {

namespace {

bool isTaken(const QString &path)
{
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

struct TakenName
{
    QString path;     // empty when no name could be taken
    QString problem;
};

TakenName takeFreeName(const QString &folder, const QDateTime &time)
{
    for (int number = 1;; ++number) {
        const QString path = QDir(folder).filePath(portraitFileName(time, number));
        if (isTaken(path))
            continue;
        QFile file(path);
        if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            return {path, {}};
        // Taken between the look and the open: try the next number.
        if (!isTaken(path))
            return {{}, translated("Portrait", "the folder %1 cannot be written to (%2)").arg(folder, file.errorString())};
    }
}

// Writes the PNG over the empty file that holds its name; on failure that file goes too.
std::optional<QString> writePng(const QString &folder, const QString &path, const QImage &image,
                                const SceneState &state, const QDateTime &savedAt)
{
    QBuffer encoded;
    encoded.open(QIODevice::WriteOnly);
    QImageWriter writer(&encoded, "png");
    QSaveFile file(path);
    QString problem;
    if (!writer.write(image)) {
        problem = writer.errorString();
    } else if (file.open(QIODevice::WriteOnly)) {
        if (file.write(withSavedPicture(encoded.data(), state, savedAt)) >= 0 && file.commit())
            return std::nullopt;
        problem = file.errorString();
        file.cancelWriting();
    } else {
        problem = file.errorString();
    }
    QFile::remove(path);
    return translated("Portrait", "the folder %1 cannot be written to (%2)").arg(folder, problem);
}

} // namespace

QString portraitFileName(const QDateTime &time, int number)
{
    const QString stamp = time.toString(QStringLiteral("yyyy-MM-dd HH.mm.ss"));
    if (number <= 1)
        return QStringLiteral("Pictavo %1.png").arg(stamp);
    return QStringLiteral("Pictavo %1 (%2).png").arg(stamp).arg(number);
}

PortraitSaver::PortraitSaver(std::unique_ptr<Clock> clock) : m_clock(std::move(clock)) {}

SaveResult PortraitSaver::save(const QString &folder, const SceneState &state, const Portrait &portrait)
{
    // Nothing new to write only while the file written last is still there: moved or deleted, it is saved again.
    if (m_lastSaved && m_lastSaved->folder == folder && m_lastSaved->state == state && isTaken(m_lastSaved->path))
        return {SaveResult::Outcome::Unchanged, {}};
    if (const std::optional<QString> problem = makeFolder(folder))
        return {SaveResult::Outcome::Failed, *problem};
    const QDateTime now = m_clock->now();
    const TakenName name = takeFreeName(folder, now);
    if (name.path.isEmpty())
        return {SaveResult::Outcome::Failed, name.problem};
    if (const std::optional<QString> problem =
            writePng(folder, name.path, portrait.image(state, Scale), state, now))
        return {SaveResult::Outcome::Failed, *problem};
    m_lastSaved = LastSaved{folder, state, name.path};
    return {SaveResult::Outcome::Saved, name.path};
}

} // namespace pictavo
