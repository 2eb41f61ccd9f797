// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Reading the picture value of 1,000 saved PNG files, as a gallery of saved faces will: every file a real portrait
// at the size Ctrl+S saves it, its chunk walked and its text read, the pixels skipped.
#include "state/Portrait.h"
#include "state/SavedPictureFile.h"

#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>

namespace {

constexpr int SavedFiles = 1000;

void ReadSavedPictures(benchmark::State &state)
{
    pictavo::SceneState face = pictavo::SceneState::start(2);
    face.background = 2;
    face.stickers[46] = {380, 280};
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    pictavo::Portrait().image(face, 2).save(&buffer, "PNG");
    const QByteArray saved = pictavo::withSavedPicture(png, face, QDateTime::currentDateTimeUtc());
    QTemporaryDir folder;
    QStringList paths;
    for (int number = 0; number < SavedFiles; ++number) {
        QFile file(folder.filePath(QStringLiteral("Pictavo %1.png").arg(number)));
        if (!file.open(QIODevice::WriteOnly) || file.write(saved) != saved.size()) {
            state.SkipWithError("the saved pictures cannot be written");
            return;
        }
        paths << file.fileName();
    }
    for (auto _ : state) {
        for (const QString &path : paths) {
            auto read = pictavo::readSavedPictureFile(path);
            if (!std::holds_alternative<pictavo::SavedSceneState>(read)) {
                state.SkipWithError("a saved picture does not read back");
                return;
            }
            benchmark::DoNotOptimize(read);
        }
    }
}

} // namespace

BENCHMARK(ReadSavedPictures)->MeasureProcessCPUTime()->UseRealTime()->Unit(benchmark::kMillisecond);
