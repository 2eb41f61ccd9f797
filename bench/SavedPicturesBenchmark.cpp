// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// A folder of 1,000 saved PNG files, every file a real portrait at the size Ctrl+S saves it: reading the picture
// value of each, its chunk walked and its text read, the pixels skipped; and the gallery over such a folder, from
// Ctrl+O to its first screen of thumbnails painted while the rest is still being read.
#include "gallery/GalleryModel.h"
#include "gallery/GalleryReading.h"
#include "gallery/GalleryView.h"
#include "state/Portrait.h"
#include "state/SavedPictureFile.h"

#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QWidget>

namespace {

constexpr int SavedFiles = 1000;

// The paths of the files written; empty when they could not be written.
QStringList writeSavedPictures(const QTemporaryDir &folder)
{
    pictavo::SceneState face = pictavo::SceneState::start(2);
    face.background = 2;
    face.stickers[46] = {380, 280};
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    pictavo::Portrait().image(face, 2).save(&buffer, "PNG");
    QStringList paths;
    for (int number = 0; number < SavedFiles; ++number) {
        const QByteArray saved =
            pictavo::withSavedPicture(png, face, QDateTime::currentDateTimeUtc().addSecs(-number));
        QFile file(folder.filePath(QStringLiteral("Pictavo %1.png").arg(number)));
        if (!file.open(QIODevice::WriteOnly) || file.write(saved) != saved.size())
            return {};
        paths << file.fileName();
    }
    return paths;
}

void ReadSavedPictures(benchmark::State &state)
{
    QTemporaryDir folder;
    const QStringList paths = writeSavedPictures(folder);
    if (paths.isEmpty()) {
        state.SkipWithError("the saved pictures cannot be written");
        return;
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

// As the first Ctrl+O of a run does it: the portrait's pictures read, the gallery made, and its first screen of
// thumbnails drawn as soon as the reading thread has found them.
void GalleryFirstScreen(benchmark::State &state)
{
    QTemporaryDir folder;
    if (writeSavedPictures(folder).isEmpty()) {
        state.SkipWithError("the saved pictures cannot be written");
        return;
    }
    QWidget window;
    window.resize(829, 578);
    for (auto _ : state) {
        const pictavo::Portrait portrait;
        auto *model = new pictavo::GalleryModel(QLocale::c());
        auto *reading = new pictavo::GalleryReading(folder.path(), pictavo::GalleryView::FirstScreen);
        auto *view = new pictavo::GalleryView(window, portrait, model, reading);
        while (model->rowCount() < pictavo::GalleryView::FirstScreen && !reading->isFinished())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        if (model->rowCount() < pictavo::GalleryView::FirstScreen) {
            state.SkipWithError("the gallery found too few pictures");
            return;
        }
        benchmark::DoNotOptimize(view->grab());
        state.PauseTiming();
        delete view;
        state.ResumeTiming();
    }
}

} // namespace

BENCHMARK(ReadSavedPictures)->MeasureProcessCPUTime()->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(GalleryFirstScreen)->UseRealTime()->Unit(benchmark::kMillisecond);
