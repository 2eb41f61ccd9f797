// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The SVG sources a catalogue picture was compiled from, for drawing the same art with Qt's SVG renderer.
#pragma once

#include <QStringList>

// Paths of the sources of the catalogue row, in drawing order (a background joins several); empty when the
// catalogue has no such row.
QStringList artSources(const QString &key);
