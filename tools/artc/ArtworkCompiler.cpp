// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Paints the sources, recolours them for a variant, places them in the window and writes the records.
#include "ArtworkCompiler.h"

#include "ArtworkError.h"
#include "ContourCleanup.h"
#include "MetafileWriter.h"
#include "SvgDrawing.h"
#include "WindowMapping.h"

#include <QColor>
#include <QDir>
#include <QFileInfo>
#include <QSet>

namespace pictavo::artwork {

namespace {

// Turns one catalogue row into metafile bytes. The row's SVG files are painted into one drawing,
// its colours are replaced if the row names a variant, and each shape's contours are mapped to
// whole window units, cleaned and handed to the writer in painting order. compile drives these
// steps; recolouring has to come before writing, because the writer is given each shape's final
// colour. The variants table is kept in the compiler and shared by later calls.
const QString VariantsFile = QStringLiteral("variants.tsv");

QString colourName(QRgb colour)
{
    return QColor(colour).name(QColor::HexRgb).toUpper();
}

// Checks the whole recolouring against the drawing before changing anything, so a throw leaves the
// drawing as it was.
void recolour(SvgDrawing &drawing, const ColourVariants::Recolouring &recolouring, const QString &variant,
              const CatalogueEntry &entry, const QString &variantsFile)
{
    QSet<QRgb> used;
    for (const PaintedShape &shape : std::as_const(drawing.shapes))
        used.insert(shape.colour);
    // A colour the drawing does not use means the table and the drawing have drifted apart.
    for (auto it = recolouring.cbegin(); it != recolouring.cend(); ++it) {
        if (!used.contains(it.key())) {
            throw ArtworkError(variantsFile, QStringLiteral("variant %1 recolours %2, which the drawing of %3 does "
                                                            "not use")
                                                 .arg(variant, colourName(it.key()), entry.key));
        }
    }
    // Each shape is looked up once, by its original colour, so replacements do not chain: with red
    // to blue and blue to green, a red shape ends blue. A colour without an entry falls back to
    // itself.
    for (PaintedShape &shape : drawing.shapes)
        shape.colour = recolouring.value(shape.colour, shape.colour);
}

// The shape's contours in window units, without the points and contours that enclose nothing.
QList<QPolygon> placedContours(const PaintedShape &shape, const WindowMapping &mapping, const QString &key,
                               const QString &sourceLabel)
{
    QList<QPolygon> contours;
    for (const QPolygonF &painted : shape.contours) {
        QPolygon contour;
        contour.reserve(painted.size());
        for (const QPointF &pixel : painted) {
            // No value means that the point does not fit the stored coordinates. Stopping here
            // keeps a distorted outline out of the picture.
            const std::optional<QPoint> point = mapping.map(pixel);
            if (!point) {
                throw ArtworkError(sourceLabel, QStringLiteral("%1: a point at (%2, %3) lies too far outside the "
                                                               "picture to be stored")
                                                    .arg(key)
                                                    .arg(pixel.x())
                                                    .arg(pixel.y()));
            }
            contour.append(*point);
        }
        // Cleaning comes before the count below, so points it removes do not use up the polygon's
        // limit.
        contour = cleanedContour(contour);
        if (contour.size() > MetafileWriter::MaxPolygonPoints) {
            // Taken from the painted contour, not the mapped one, so the message gives a place in
            // the drawing's own coordinates.
            const QPointF centre = painted.boundingRect().center();
            throw ArtworkError(sourceLabel, QStringLiteral("%1: the contour around (%2, %3) needs %4 points, more "
                                                           "than the %5 a polygon may have; simplify it")
                                                .arg(key)
                                                .arg(centre.x(), 0, 'f', 1)
                                                .arg(centre.y(), 0, 'f', 1)
                                                .arg(contour.size())
                                                .arg(MetafileWriter::MaxPolygonPoints));
        }
        // Cleaning can leave nothing of a contour, for example one that collapses to a line once
        // rounded; such a contour is dropped without an error.
        if (!contour.isEmpty())
            contours.append(contour);
    }
    return contours;
}

} // namespace

ArtworkCompiler::ArtworkCompiler(QString artDirectory) : m_artDirectory(std::move(artDirectory)) {}

QByteArray ArtworkCompiler::compile(const CatalogueEntry &entry)
{
    const QDir art(m_artDirectory);
    QStringList paths;
    for (const QString &source : entry.sources)
        paths.append(art.filePath(source));
    // All sources become one drawing in the row's order, so shapes of a later file lie over those
    // of an earlier one.
    SvgDrawing drawing = paintSvgSources(paths);

    if (!entry.variant.isEmpty()) {
        const ColourVariants &table = variants(entry);
        // Tested first so that the error can name both the variant and the picture that asks for
        // it.
        if (!table.contains(entry.variant)) {
            throw ArtworkError(table.fileName(), QStringLiteral("defines no variant %1, which %2 needs")
                                                     .arg(entry.variant, entry.key));
        }
        recolour(drawing, table.recolouring(entry.variant), entry.variant, entry, table.fileName());
    }

    // Mirroring happens in this mapping, so the contours need no later flip. The writer below must
    // get this mapping's extent, or the stored points and the window would disagree in scale.
    const WindowMapping mapping(drawing.size, WindowMapping::windowExtent(entry.box), entry.mirrored);
    // The shapes are already merged, so errors name all sources, such as a.svg+b.svg.
    const QString sourceLabel = paths.join(QLatin1Char('+'));
    MetafileWriter writer(entry.box, mapping.extent());
    for (const PaintedShape &shape : std::as_const(drawing.shapes)) {
        const QList<QPolygon> contours = placedContours(shape, mapping, entry.key, sourceLabel);
        // A shape that lost all its contours writes no fill at all.
        if (!contours.isEmpty())
            writer.fill(shape.colour, shape.fillRule, contours);
    }
    return writer.bytes();
}

// The entry serves only the error message; the table is the same for every row.
const ColourVariants &ArtworkCompiler::variants(const CatalogueEntry &entry)
{
    if (!m_variants) {
        const QString path = QDir(m_artDirectory).filePath(VariantsFile);
        if (!QFileInfo::exists(path))
            throw ArtworkError(path,
                               QStringLiteral("is missing, but %1 needs variant %2").arg(entry.key, entry.variant));
        // Assigned only after reading succeeds, so a read that throws leaves the member empty and
        // the next call tries again.
        m_variants = ColourVariants::read(path);
    }
    // Refers to the member, so it stays valid only as long as the compiler.
    return *m_variants;
}

} // namespace pictavo::artwork
