// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// A paint engine that keeps what a painter paints as filled shapes instead of pixels.
#pragma once

#include "PaintedShape.h"

#include <QList>
#include <QPaintEngine>
#include <QString>

class QPainterPath;

namespace pictavo::artwork {

// Each primitive becomes up to two shapes in paint order: its fill (with the painter's fill rule) when the
// brush is set, then its stroke turned into a filled outline when the pen is set. Anything a stored picture
// cannot hold (gradients, transparency, clipping, bitmaps, text) stops the recording with a description.
class ShapeRecorder : public QPaintEngine
{
public:
    ShapeRecorder();

    const QList<PaintedShape> &shapes() const { return m_shapes; }
    // What was painted that cannot be stored; empty while everything could be.
    const QString &problem() const { return m_problem; }

    bool begin(QPaintDevice *device) override;
    bool end() override;
    // The state is read from the painter at each primitive instead.
    void updateState(const QPaintEngineState &state) override;

    using QPaintEngine::drawEllipse;
    using QPaintEngine::drawLines;
    using QPaintEngine::drawPoints;
    using QPaintEngine::drawPolygon;
    using QPaintEngine::drawRects;
    void drawPath(const QPainterPath &path) override;
    void drawPolygon(const QPointF *points, int pointCount, PolygonDrawMode mode) override;
    void drawRects(const QRectF *rects, int rectCount) override;
    void drawEllipse(const QRectF &rect) override;
    void drawLines(const QLineF *lines, int lineCount) override;
    void drawPoints(const QPointF *points, int pointCount) override;
    void drawPixmap(const QRectF &target, const QPixmap &pixmap, const QRectF &source) override;
    void drawTiledPixmap(const QRectF &target, const QPixmap &pixmap, const QPointF &offset) override;
    void drawImage(const QRectF &target, const QImage &image, const QRectF &source,
                   Qt::ImageConversionFlags flags) override;
    void drawTextItem(const QPointF &position, const QTextItem &textItem) override;
    Type type() const override;

private:
    enum class Outline { Closed, Open };

    void record(const QPainterPath &path, Outline outline);
    void recordFill(const QPainterPath &path, const QTransform &toPixels);
    void recordStroke(const QPainterPath &path, const QTransform &toPixels);
    void reject(const QString &what, const QRectF &pixelBounds);

    QList<PaintedShape> m_shapes;
    QString m_problem;
};

} // namespace pictavo::artwork
