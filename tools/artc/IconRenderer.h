// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Renders the application icon's SVG source to a square bitmap of one of its sizes.
#pragma once

#include <QImage>
#include <QString>

namespace pictavo::artwork {

// A side x side 32-bit image, transparent where the drawing paints nothing, the drawing scaled to fit and
// centred. Throws ArtworkError naming the source when Qt SVG cannot read it.
QImage renderIcon(const QString &svgPath, int side);

} // namespace pictavo::artwork
