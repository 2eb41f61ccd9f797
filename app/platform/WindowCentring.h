// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Where the main window goes when it is first shown: centred on the whole desktop with its frame, placed before it
// is mapped when the window manager tells the frame in time, otherwise moved once as soon as the frame is known.
#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <optional>

namespace pictavo {

// The top-left corner of the outer window (frame included) that centres it on the desktop, each half truncated,
// never left of or above the desktop.
QPoint centredFramePosition(const QRect &desktop, QSize frame);

class WindowCentring
{
public:
    // Before the first show: the client area's position, with the frame's margins if they are known already
    // (no frame at all counts as known). An unknown frame places the client area as if it had none, for now.
    QPoint beforeFirstShow(const QRect &desktop, QSize client, std::optional<QMargins> frame);
    // Once the shown window's frame is known: the one move that centres it, if the first placement had to guess.
    // Never a move after that.
    std::optional<QPoint> frameBecameKnown(const QRect &desktop, QSize client, QMargins frame);
    bool waitingForFrame() const { return m_waitingForFrame; }

private:
    bool m_waitingForFrame = false;
};

} // namespace pictavo
