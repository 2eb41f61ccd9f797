// Replays a display list with antialiased edges at the painter's own resolution.
#include "DrawingPainter.h"

#include <QPainter>

#include <optional>

namespace pictavo {

namespace {

// The part of the unit square whose shapes can touch a pixel the painter may still change, or nothing when the
// painter is not clipped. A drag repaints a small area, and most shapes of the pictures under it lie outside;
// testing their stored bounds here is cheaper than handing each to the paint engine to find the same. One
// device pixel to spare keeps every antialiased edge.
std::optional<QRectF> visibleUnitArea(const QPainter &painter)
{
    if (!painter.hasClipping())
        return std::nullopt;
    const QTransform toDevice = painter.deviceTransform();
    bool invertible = false;
    const QTransform fromDevice = toDevice.inverted(&invertible);
    if (!invertible)
        return std::nullopt;
    const QRectF clip = toDevice.mapRect(painter.clipBoundingRect()).adjusted(-1, -1, 1, 1);
    return fromDevice.mapRect(clip);
}

} // namespace

void paintDrawing(const Drawing &drawing, QPainter &painter, const QRectF &destination)
{
    if (destination.isEmpty())
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(Qt::NoPen);
    painter.translate(destination.topLeft());
    painter.scale(destination.width(), destination.height());
    const std::optional<QRectF> visible = visibleUnitArea(painter);
    for (const FilledShape &shape : drawing.shapes) {
        if (!visible || shape.bounds.intersects(*visible))
            painter.fillPath(shape.path, QColor::fromRgb(shape.colour));
    }
    painter.restore();
}

} // namespace pictavo
