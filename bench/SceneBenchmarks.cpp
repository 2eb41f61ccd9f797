// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The scene's two paint paths: a full repaint, and the repaint after one move event of a dragged sticker.
#include "ShownScene.h"

#include <benchmark/benchmark.h>

namespace {

// Form2.Image6, the largest sticker, laid over the fruit of the background before the drag starts.
constexpr int DraggedSticker = 6;
const QPoint DragPlace(360, 230);
const QPoint StepOfOneMove(3, 2);

void FullScene(benchmark::State &state)
{
    const int ratio = static_cast<int>(state.range(0));
    ShownScene shown(ratio);
    if (!shown.hasRatio(ratio)) {
        state.SkipWithError("no offscreen screen with this device pixel ratio");
        return;
    }
    const int paintsBefore = shown.paintCount();
    for (auto _ : state)
        shown.scene().repaint();
    if (shown.paintCount() == paintsBefore)
        state.SkipWithError("the scene was never painted");
}

void DragStep(benchmark::State &state)
{
    const int ratio = static_cast<int>(state.range(0));
    ShownScene shown(ratio);
    if (!shown.hasRatio(ratio)) {
        state.SkipWithError("no offscreen screen with this device pixel ratio");
        return;
    }
    pictavo::PictureControl &sticker = *shown.scene().Image(DraggedSticker);
    QPoint pointer = sticker.geometry().center();
    shown.sendMouse(QEvent::MouseButtonPress, pointer, Qt::LeftButton);
    pointer += DragPlace - sticker.geometry().topLeft();
    shown.sendMouse(QEvent::MouseMove, pointer, Qt::LeftButton);
    shown.paintInvalidated();
    if (sticker.geometry().topLeft() != DragPlace) {
        state.SkipWithError("the sticker did not follow the pointer");
        return;
    }

    const int paintsBefore = shown.paintCount();
    // Back and forth, so the sticker stays over the same part of the background however long the run.
    QPoint step = StepOfOneMove;
    for (auto _ : state) {
        pointer += step;
        step = -step;
        shown.sendMouse(QEvent::MouseMove, pointer, Qt::LeftButton);
        shown.paintInvalidated();
    }
    if (shown.paintCount() - paintsBefore != static_cast<int>(state.iterations()))
        state.SkipWithError("not every move event was followed by one paint");
    shown.sendMouse(QEvent::MouseButtonRelease, pointer, Qt::NoButton);
}

} // namespace

BENCHMARK(FullScene)->ArgName("ratio")->Arg(1)->Arg(2)
    ->MeasureProcessCPUTime()->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(DragStep)->ArgName("ratio")->Arg(1)->Arg(2)
    ->MeasureProcessCPUTime()->UseRealTime()->Unit(benchmark::kMillisecond);
