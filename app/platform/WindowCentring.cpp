// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Positions are those of the client area, which is what Qt places exactly whatever the window manager's gravity.
#include "platform/WindowCentring.h"

#include <algorithm>

namespace pictavo {

namespace {

QPoint clientPosition(const QRect &desktop, QSize client, QMargins frame)
{
    const QSize outer = client.grownBy(frame);
    return centredFramePosition(desktop, outer) + QPoint(frame.left(), frame.top());
}

} // namespace

QPoint centredFramePosition(const QRect &desktop, QSize frame)
{
    return QPoint(std::max(desktop.left(), desktop.left() + desktop.width() / 2 - frame.width() / 2),
                  std::max(desktop.top(), desktop.top() + desktop.height() / 2 - frame.height() / 2));
}

QPoint WindowCentring::beforeFirstShow(const QRect &desktop, QSize client, std::optional<QMargins> frame)
{
    m_waitingForFrame = !frame;
    return clientPosition(desktop, client, frame.value_or(QMargins()));
}

std::optional<QPoint> WindowCentring::frameBecameKnown(const QRect &desktop, QSize client, QMargins frame)
{
    if (!m_waitingForFrame || frame.isNull())
        return std::nullopt;
    m_waitingForFrame = false;
    return clientPosition(desktop, client, frame);
}

} // namespace pictavo
