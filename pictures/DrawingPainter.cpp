// Replays a display list with antialiased edges at the painter's own resolution.
#include "DrawingPainter.h"

#include <QPainter>

namespace pictavo {

void paintDrawing(const Drawing &drawing, QPainter &painter, const QRectF &destination)
{
    if (destination.isEmpty())
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(Qt::NoPen);
    painter.translate(destination.topLeft());
    painter.scale(destination.width(), destination.height());
    for (const FilledShape &shape : drawing.shapes)
        painter.fillPath(shape.path, QColor::fromRgb(shape.colour));
    painter.restore();
}

} // namespace pictavo
