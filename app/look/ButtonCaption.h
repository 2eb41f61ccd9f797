// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Push-button captions that stay inside their button whatever the language: wrapped between words, which Qt's
// buttons do not do by themselves, and a size smaller where even so they would be cut off.
#pragma once

#include <QFont>
#include <QFontMetrics>
#include <QSize>
#include <QString>

class QPushButton;

namespace pictavo {

// The toolbar's captions are Tahoma bold at this pixel size, where they fit.
inline constexpr int ToolbarCaptionSize = 11;

// Breaks the caption between words wherever a line would be wider than the width.
QString wrapCaption(const QString &caption, const QFontMetrics &metrics, int width);

struct FittedCaption
{
    QFont font;
    QString text;
};

// The caption wrapped to the box's width in `font`; where a word is wider than the box, or the lines together
// taller, in the same face a pixel smaller at a time, down to a size still easy to read.
FittedCaption fitCaption(const QString &caption, const QFont &font, QSize box);

// A toolbar button shows its caption fitted to the button's size as it stands, in the toolbar's face; called again
// when the button is resized, it takes the size that fits then.
void showToolbarCaption(QPushButton &button, const QString &caption);

} // namespace pictavo
