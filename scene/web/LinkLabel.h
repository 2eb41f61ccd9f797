// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// A one-line text label with no window of its own, sized to its text and transparent around its letters.
#pragma once

#include "controls/WindowlessControl.h"

#include <QColor>
#include <QFont>
#include <QString>

namespace pictavo {

class LinkLabel final : public WindowlessControl
{
public:
    LinkLabel(QPoint topLeft, const QString &text, const QFont &font, const QColor &colour);

    QRect geometry() const override { return m_geometry; }
    void paint(QPainter &painter) const override;

    QString text() const { return m_text; }
    QFont font() const { return m_font; }
    QColor colour() const { return m_colour; }
    // A new look repaints the label and measures its text again; the left edge stays where it is.
    void setLook(const QFont &font, const QColor &colour);

protected:
    void moveTo(QPoint topLeft) override;

private:
    void fitToText();

    QRect m_geometry;
    QString m_text;
    QFont m_font;
    QColor m_colour;
    int m_ascent = 0;
};

} // namespace pictavo
