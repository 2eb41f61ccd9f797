// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Checks that an SVG source keeps to what the compiler can store, before Qt SVG reads it: Qt SVG would
// silently skip clipping, masks, filters and markers, and draw a colour it cannot parse as black.
#pragma once

#include <QByteArray>
#include <QString>

namespace pictavo::artwork {

// Throws ArtworkError(fileName, "line N: ...") for the first element or attribute outside the vocabulary:
// a root that is not an <svg> with a viewBox; elements other than svg, g, the basic shapes, title, desc,
// metadata and defs; clip-path, mask, filter and
// marker properties; fill and stroke values that are not "none" or an opaque colour. Elements and
// attributes in other namespaces (an editor's own bookkeeping) are ignored.
void checkSourceVocabulary(const QByteArray &svg, const QString &fileName);

} // namespace pictavo::artwork
