// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Turns the records of a metafile into a display list, keeping the object table and drawing state as GDI would.
#pragma once

#include "Drawing.h"
#include "LittleEndianReader.h"

#include <QPointF>
#include <QSizeF>

#include <cstdint>
#include <optional>
#include <vector>

namespace pictavo {

class DisplayListBuilder
{
public:
    explicit DisplayListBuilder(std::uint16_t objectTableSize);

    // Applies one record to the state. False when the record is outside the supported subset or malformed.
    bool addRecord(std::uint16_t function, LittleEndianReader &parameters);

    Drawing takeDrawing() { return std::move(m_drawing); }

private:
    struct GdiObject
    {
        enum class Kind { Pen, Brush } kind;
        bool invisible = false;   // the null pen
        QRgb colour = 0;
    };

    bool setMapMode(LittleEndianReader &parameters);
    bool setWindowOrigin(LittleEndianReader &parameters);
    bool setWindowExtent(LittleEndianReader &parameters);
    bool setPolyFillMode(LittleEndianReader &parameters);
    bool createBrush(LittleEndianReader &parameters);
    bool createPen(LittleEndianReader &parameters);
    bool selectObject(LittleEndianReader &parameters);
    bool deleteObject(LittleEndianReader &parameters);
    bool polygon(LittleEndianReader &parameters);
    bool polyPolygon(LittleEndianReader &parameters);

    bool storeObject(const GdiObject &object);
    // Appends one closed contour of count points to the shape.
    bool readContour(LittleEndianReader &parameters, int count, FilledShape &shape) const;
    bool addShape(FilledShape &&shape);

    std::vector<std::optional<GdiObject>> m_objects;
    std::optional<GdiObject> m_pen;
    std::optional<GdiObject> m_brush;
    bool m_anisotropic = false;
    Qt::FillRule m_fillRule = Qt::OddEvenFill;
    QPointF m_windowOrigin{0, 0};
    QSizeF m_windowExtent{1, 1};
    Drawing m_drawing;
};

} // namespace pictavo
