// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The toy's one look, for the toolbar, the link and the grown-ups' question, settings and help windows: Tahoma at
// the pixel sizes the toy was drawn for, blue captions, white behind them.
#pragma once

#include <QColor>
#include <QFont>

class QWidget;

namespace pictavo {

inline const QColor CaptionBlue(0, 0, 255);
inline const QColor ProblemRed(170, 0, 0);
inline const QColor NoteGrey(90, 90, 90);

QFont tahoma(int pixelSize, bool bold = false);
// A white background behind the widget and its children.
void makeWhite(QWidget &widget);
void setTextColour(QWidget &widget, const QColor &colour);

} // namespace pictavo
