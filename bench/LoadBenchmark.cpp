// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Reading and preparing every picture the program carries, from the embedded records.
#include "PictureStore.h"
#include "StoredPictureRecord.h"

#include <benchmark/benchmark.h>

#include <QDir>

namespace {

constexpr int CataloguePictures = 58;

void LoadAllPictures(benchmark::State &state)
{
    const QStringList keys = QDir(QStringLiteral(":/records")).entryList(QDir::Files);
    if (keys.size() != CataloguePictures) {
        state.SkipWithError("the program does not carry the whole catalogue");
        return;
    }
    for (auto _ : state) {
        for (const QString &key : keys) {
            const auto record = pictavo::pictureStore().record(key);
            auto picture = pictavo::readStoredPicture(*record);
            benchmark::DoNotOptimize(picture);
        }
    }
}

} // namespace

BENCHMARK(LoadAllPictures)
    ->MeasureProcessCPUTime()->UseRealTime()->Unit(benchmark::kMillisecond);
