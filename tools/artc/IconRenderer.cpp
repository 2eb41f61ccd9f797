// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The icon is drawn by Qt SVG straight to pixels, antialiased; it never goes through the metafile subset.
#include "IconRenderer.h"

#include "ArtworkError.h"
#include "SvgWarningCollector.h"

#include <QPainter>
#include <QSvgRenderer>

namespace pictavo::artwork {

QImage renderIcon(const QString &svgPath, int side)
{
    SvgWarningCollector collector;
    QSvgRenderer renderer(svgPath);
    if (!renderer.isValid()) {
        throw ArtworkError(svgPath, QStringLiteral("Qt SVG cannot read it: ") +
                                        collector.warnings().join(QStringLiteral("; ")));
    }
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QSizeF size = renderer.viewBoxF().size();
    size.scale(side, side, Qt::KeepAspectRatio);
    const QRectF target(QPointF((side - size.width()) / 2, (side - size.height()) / 2), size);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter, target);
    painter.end();
    if (!collector.warnings().isEmpty())
        throw ArtworkError(svgPath, QStringLiteral("Qt SVG: ") + collector.warnings().join(QStringLiteral("; ")));
    return image.convertToFormat(QImage::Format_ARGB32);
}

} // namespace pictavo::artwork
