// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Prints the portrait on one page, centred and as large as the page's printable area allows.
#pragma once

#include <QString>

#include <optional>

class QPrinter;

namespace pictavo {

class Portrait;
struct SceneState;

// Draws as vectors at the printer's own resolution. Returns why nothing could be printed, as the end of a
// sentence, or nothing.
std::optional<QString> printPortrait(QPrinter &printer, const Portrait &portrait, const SceneState &state);

} // namespace pictavo
