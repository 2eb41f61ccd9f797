// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Draws the toolbar banner: the toy's title in red over the web site's host name in big cartoon letters.
#pragma once

#include <QFont>
#include <QImage>
#include <QString>

namespace pictavo {

inline constexpr int BannerWidth = 362;
inline constexpr int BannerHeight = 68;

// The banner at 362 x 68 on white, in Format_RGB888. The font gives the family; sizes are the painter's own.
// A host name too long for the width is drawn smaller, so it always fits.
QImage paintBanner(const QString &host, const QFont &font);

} // namespace pictavo
