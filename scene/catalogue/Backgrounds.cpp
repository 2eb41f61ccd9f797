// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The backgrounds' pictures are the main window's hidden holders Image1 to Image4.
#include "catalogue/Backgrounds.h"

namespace pictavo {

QString backgroundKey(int background)
{
    return QStringLiteral("Form1.Image%1").arg(background);
}

std::optional<int> backgroundNumber(const QString &key)
{
    for (int background = 1; background <= BackgroundCount; ++background) {
        if (key == backgroundKey(background))
            return background;
    }
    return std::nullopt;
}

} // namespace pictavo
