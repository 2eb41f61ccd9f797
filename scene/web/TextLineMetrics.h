// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// One line of text as the toy's stored layout measures it: the face's Windows ascent and descent.
#pragma once

class QFont;

namespace pictavo {

struct TextLineMetrics
{
    int ascent = 0;    // from the line's top to the baseline
    int descent = 0;   // from the baseline to the line's bottom
    int height() const { return ascent + descent; }
};

// Faces that mark their typographic metrics as preferred (Tahoma does) make Qt's line shorter than the layout's:
// 11 px against 13 at Tahoma's 11 px. Faces without the Windows metrics get Qt's own ascent and descent.
TextLineMetrics textLineMetrics(const QFont &font);

} // namespace pictavo
