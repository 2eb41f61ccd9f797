// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Helpers for tests that compare drawn pixels.
#pragma once

#include <QImage>
#include <QSize>

namespace testsupport {

// A background in stripes of two colours, so that any pixel written by mistake shows.
QImage stripedCanvas(QSize size, QImage::Format format = QImage::Format_ARGB32_Premultiplied);

// The largest difference of any channel of any pixel, after both images are made non-premultiplied; 255 when
// the sizes differ.
int largestChannelDifference(const QImage &first, const QImage &second);

} // namespace testsupport
