// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Position writes and capture requests go through the host, as they would through the window system.
#include "controls/WindowlessControl.h"

#include "controls/ControlHost.h"

namespace pictavo {

WindowlessControl::~WindowlessControl()
{
    // A control destroyed while it holds the capture releases it.
    if (m_host)
        m_host->forget(this);
}

void WindowlessControl::setLeft(int left)
{
    const QRect rect = geometry();
    if (left != rect.left())
        moveTo(QPoint(left, rect.top()));
}

void WindowlessControl::setTop(int top)
{
    const QRect rect = geometry();
    if (top != rect.top())
        moveTo(QPoint(rect.left(), top));
}

void WindowlessControl::setCapture()
{
    if (m_host)
        m_host->setCapture(this);
}

void WindowlessControl::releaseCapture()
{
    if (m_host)
        m_host->releaseCapture(this);
}

bool WindowlessControl::hasCapture() const
{
    return m_host && m_host->capture() == this;
}

void WindowlessControl::invalidate(const QRect &rect) const
{
    if (m_host)
        m_host->invalidate(rect);
}

} // namespace pictavo
