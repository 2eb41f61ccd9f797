// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Lets Qt SVG paint each source onto the recording device, after checking the source's vocabulary.
#include "SvgDrawing.h"

#include "ArtworkError.h"
#include "RecordingDevice.h"
#include "SourceVocabulary.h"
#include "SvgWarningCollector.h"

#include <QFile>
#include <QPainter>
#include <QSvgRenderer>

#include <cmath>
#include <memory>

namespace pictavo::artwork {

namespace {

// Turns SVG files into one list of shapes by letting Qt SVG paint them, in the order given, onto a
// single recording device. Each source is read, checked against the vocabulary, parsed and painted
// before the next is opened, and the first failure throws with that source's path. The first
// source sets the frame for the rest.
QByteArray readSource(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw ArtworkError(path, QStringLiteral("cannot be read: ") + file.errorString());
    return file.readAll();
}

QString joined(const QStringList &warnings)
{
    return warnings.join(QStringLiteral("; "));
}

QString describe(const QSizeF &size)
{
    return QStringLiteral("%1 x %2").arg(size.width()).arg(size.height());
}

} // namespace

SvgDrawing paintSvgSources(const QStringList &paths)
{
    SvgDrawing drawing;
    std::unique_ptr<RecordingDevice> device;
    for (const QString &path : paths) {
        const QByteArray svg = readSource(path);
        checkSourceVocabulary(svg, path);

        // Must exist before the renderer parses, so that warnings from loading and from painting
        // both land here. It dies with each round, which leaves room for the next one.
        SvgWarningCollector collector;
        QSvgRenderer renderer(svg);
        if (!renderer.isValid())
            throw ArtworkError(path, QStringLiteral("Qt SVG cannot read it: ") + joined(collector.warnings()));
        const QRectF viewBox = renderer.viewBoxF();
        if (!device) {
            drawing.size = viewBox.size();
            // Rounded up so that a fractional frame still fits: 100.5 x 40 gives a 101 x 40
            // device, while drawing.size stays 100.5 x 40.
            device = std::make_unique<RecordingDevice>(
                QSize(int(std::ceil(viewBox.width())), int(std::ceil(viewBox.height()))));
        } else if (viewBox.size() != drawing.size) {
            throw ArtworkError(path, QStringLiteral("its viewBox measures %1, but %2's measures %3; sources drawn "
                                                    "into one picture share one frame")
                                         .arg(describe(viewBox.size()), paths.first(), describe(drawing.size)));
        }

        QPainter painter(device.get());
        // The target starts at (0, 0) whatever the viewBox's origin, so only the sizes have to
        // agree.
        renderer.render(&painter, QRectF(QPointF(0, 0), drawing.size));
        painter.end();
        if (!device->recorder().problem().isEmpty())
            throw ArtworkError(path, device->recorder().problem());
        if (!collector.warnings().isEmpty())
            throw ArtworkError(path, QStringLiteral("Qt SVG: ") + joined(collector.warnings()));
    }
    if (device)
        drawing.shapes = device->recorder().shapes();
    return drawing;
}

} // namespace pictavo::artwork
