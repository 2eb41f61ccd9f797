// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The four backgrounds a figure stands on, by number (1 to 4) and by the catalogue key of their picture.
#pragma once

#include <QString>

#include <optional>

namespace pictavo {

inline constexpr int BackgroundCount = 4;

// "Form1.Image2" for background 2.
QString backgroundKey(int background);
// 2 for "Form1.Image2"; nothing for a key that names no background.
std::optional<int> backgroundNumber(const QString &key);

} // namespace pictavo
