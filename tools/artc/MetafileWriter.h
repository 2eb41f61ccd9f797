// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Writes a placeable metafile that consists of solid-filled shapes and nothing else.
#pragma once

#include "MetafileRecord.h"

#include <QByteArray>
#include <QList>
#include <QPolygon>
#include <QRgb>
#include <QSize>
#include <Qt>

#include <optional>

namespace pictavo::artwork {

// Every picture opens the same way (mapping mode, window, a null and a solid pen, the null pen selected);
// then each shape gets the current brush of its colour and the fill mode of its rule, and one polygon or
// poly-polygon record. Only the record subset the toy's picture reader plays is used.
class MetafileWriter
{
public:
    // The most points one polygon may have.
    static constexpr qsizetype MaxPolygonPoints = 1999;

    // box: Box.Right x Box.Bottom in 1/1000 inch; windowExtent: the window the shapes' points are given in.
    MetafileWriter(QSize box, QSize windowExtent);

    // Fills one shape. contours: closed, each of 3 to MaxPolygonPoints points; at least one.
    void fill(QRgb colour, Qt::FillRule fillRule, const QList<QPolygon> &contours);

    // The whole file: placeable header, metafile header, the records so far and the end record.
    QByteArray bytes() const;

private:
    void add(MetafileFunction function, QList<quint16> parameters);
    quint16 createObject(MetafileFunction function, QList<quint16> parameters);
    void deleteObject(quint16 slot);
    void useBrush(QRgb colour);
    void useFillRule(Qt::FillRule fillRule);

    QSize m_box;
    QList<MetafileRecord> m_records;
    QList<bool> m_slotInUse;
    int m_mostObjectsAlive = 0;
    std::optional<quint16> m_brushSlot;
    QRgb m_brushColour = 0;
    std::optional<Qt::FillRule> m_fillRule;
};

} // namespace pictavo::artwork
