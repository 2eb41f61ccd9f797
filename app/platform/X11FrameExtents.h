// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Asks an X11 window manager, before a window is mapped, how wide a frame it will put around it.
#pragma once

#include <QMargins>

#include <optional>

class QWindow;

namespace pictavo {

// The frame's margins in the window's device-independent pixels. No window manager means no frame: zero margins.
// Empty when a window manager runs but does not say in time (it does not support the request, or is busy).
std::optional<QMargins> requestFrameExtents(QWindow &window);

} // namespace pictavo
