// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The background and the largest sticker drawn three ways: by our player from the compiled pictures, by
// QSvgRenderer from their SVG sources, and as a blit from a raster cached beforehand.
#include "ArtSources.h"
#include "PictureStore.h"
#include "StoredPictureRecord.h"

#include <benchmark/benchmark.h>

#include <QPainter>
#include <QSvgRenderer>

#include <memory>
#include <vector>

namespace {

// Each benchmark prepares its pictures or renderers first, gives up with an error if one is
// missing, and then times only the drawing onto a canvas of the background's size. All share the
// same two places and keys, so the three times compare like with like. The benchmark's argument is
// the device pixel ratio.
const QRect BackgroundPlace(0, 0, 451, 408);
// Where the sticker lies on the fruit in the drag benchmark, relative to the background.
const QRect StickerPlace(171, 145, 106, 112);
const QString BackgroundKey = QStringLiteral("Form2.EcranTImage");
const QString StickerKey = QStringLiteral("Form2.Image6");

// The canvas grows in pixels while painters keep to logical coordinates: at ratio 2 it has 902 by
// 816 pixels, yet BackgroundPlace still covers it exactly. The pixels start uninitialised, so a
// caller must fill or overwrite them all.
QImage blankCanvas(int ratio)
{
    QImage canvas(BackgroundPlace.size() * ratio, QImage::Format_ARGB32_Premultiplied);
    canvas.setDevicePixelRatio(ratio);
    return canvas;
}

std::unique_ptr<pictavo::Picture> storedPicture(const QString &key)
{
    const auto record = pictavo::pictureStore().record(key);
    return record ? pictavo::readStoredPicture(*record) : nullptr;
}

// Both pictures are read when the struct is made, which keeps reading out of the timed loops.
// draw() dereferences them unchecked, so isComplete() must have been true.
struct PlayerArt
{
    std::unique_ptr<pictavo::Picture> background = storedPicture(BackgroundKey);
    std::unique_ptr<pictavo::Picture> sticker = storedPicture(StickerKey);

    bool isComplete() const { return background && sticker; }
    void draw(QImage &canvas) const
    {
        canvas.fill(Qt::white);
        QPainter painter(&canvas);
        background->draw(painter, BackgroundPlace);
        sticker->draw(painter, StickerPlace);
    }
};

void ArtOurPlayer(benchmark::State &state)
{
    const PlayerArt art;
    if (!art.isComplete()) {
        state.SkipWithError("the background or the sticker is missing from the store");
        return;
    }
    QImage canvas = blankCanvas(static_cast<int>(state.range(0)));
    for (auto _ : state)
        art.draw(canvas);
}

void ArtQSvgRenderer(benchmark::State &state)
{
    std::vector<std::unique_ptr<QSvgRenderer>> background;
    for (const QString &source : artSources(BackgroundKey))
        background.push_back(std::make_unique<QSvgRenderer>(source));
    const QStringList stickerSources = artSources(StickerKey);
    if (background.empty() || stickerSources.size() != 1) {
        state.SkipWithError("the catalogue does not name the sources");
        return;
    }
    QSvgRenderer sticker(stickerSources.first());
    for (const auto &renderer : background) {
        // The sticker's check sits inside the loop, but is never missed: an empty background has
        // already returned above.
        if (!renderer->isValid() || !sticker.isValid()) {
            state.SkipWithError("an SVG source cannot be read");
            return;
        }
    }
    QImage canvas = blankCanvas(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        // Cleared and painted in the same order as PlayerArt::draw, so both ways do the same work.
        canvas.fill(Qt::white);
        QPainter painter(&canvas);
        for (const auto &renderer : background)
            renderer->render(&painter, BackgroundPlace);
        sticker.render(&painter, StickerPlace);
    }
}

void ArtCachedRasterBlit(benchmark::State &state)
{
    const PlayerArt art;
    if (!art.isComplete()) {
        state.SkipWithError("the background or the sticker is missing from the store");
        return;
    }
    const int ratio = static_cast<int>(state.range(0));
    // Made at the canvas's own ratio, so the blit copies pixel for pixel without scaling.
    QImage cached = blankCanvas(ratio);
    art.draw(cached);
    QImage canvas = blankCanvas(ratio);
    for (auto _ : state) {
        QPainter painter(&canvas);
        // Source replaces the pixels instead of blending, so this loop needs no fill, even on the
        // first round over the uninitialised canvas.
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(QPoint(0, 0), cached);
    }
}

} // namespace

// Iterations are governed by wall-clock time, while the CPU figure counts the whole process,
// including any threads that help with the drawing.
BENCHMARK(ArtOurPlayer)->ArgName("ratio")->Arg(1)->Arg(2)
    ->MeasureProcessCPUTime()->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(ArtQSvgRenderer)->ArgName("ratio")->Arg(1)->Arg(2)
    ->MeasureProcessCPUTime()->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(ArtCachedRasterBlit)->ArgName("ratio")->Arg(1)->Arg(2)
    ->MeasureProcessCPUTime()->UseRealTime()->Unit(benchmark::kMillisecond);
