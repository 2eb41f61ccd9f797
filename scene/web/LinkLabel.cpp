// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Label painting: the text alone, left-aligned at the top-left corner, in the current colour and style.
#include "web/LinkLabel.h"

#include "web/TextLineMetrics.h"

#include <QFontMetrics>
#include <QPainter>

namespace pictavo {

LinkLabel::LinkLabel(QPoint topLeft, const QString &text, const QFont &font, const QColor &colour)
    : m_geometry(topLeft, QSize()), m_text(text), m_font(font), m_colour(colour)
{
    fitToText();
}

void LinkLabel::paint(QPainter &painter) const
{
    painter.save();
    painter.setFont(m_font);
    painter.setPen(m_colour);
    // On the baseline the layout's line metrics give, so the letters sit where the stored layout has them.
    painter.drawText(QPoint(0, m_ascent), m_text);
    painter.restore();
}

void LinkLabel::setLook(const QFont &font, const QColor &colour)
{
    if (font == m_font && colour == m_colour)
        return;
    const QRect before = m_geometry;
    m_font = font;
    m_colour = colour;
    fitToText();
    invalidate(before);
    invalidate(m_geometry);
}

void LinkLabel::moveTo(QPoint topLeft)
{
    const QRect before = m_geometry;
    m_geometry.moveTopLeft(topLeft);
    invalidate(before);
    invalidate(m_geometry);
}

void LinkLabel::fitToText()
{
    const TextLineMetrics line = textLineMetrics(m_font);
    m_ascent = line.ascent;
    m_geometry.setSize(QSize(QFontMetrics(m_font).horizontalAdvance(m_text), line.height()));
}

} // namespace pictavo
