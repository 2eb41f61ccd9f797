// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// On X11 the frame is the window manager's and unknown until it answers; elsewhere Qt knows it already.
#include "platform/WindowPlacement.h"

#include "platform/X11FrameExtents.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace pictavo {

WindowPlacement::WindowPlacement(QWidget &window) : QObject(&window), m_window(window)
{
    window.installEventFilter(this);
}

bool WindowPlacement::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == &m_window) {
        if (event->type() == QEvent::Show && !m_placed) {
            m_placed = true;
            placeOnDesktop();
        } else if (event->type() == QEvent::Move) {
            frameMayBeKnown();
        }
    }
    return false;
}

void WindowPlacement::placeOnDesktop()
{
    QWindow *handle = m_window.windowHandle();
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland")) || !m_window.screen() || !handle)
        return;
    const bool x11 = QGuiApplication::platformName() == QLatin1String("xcb");
    const std::optional<QMargins> frame = x11 ? requestFrameExtents(*handle) : std::optional(handle->frameMargins());
    handle->setPosition(m_centring.beforeFirstShow(m_window.screen()->virtualGeometry(), m_window.size(), frame));
}

void WindowPlacement::frameMayBeKnown()
{
    // The window manager has framed the window: if the first placement had to guess the frame, correct it once.
    QWindow *handle = m_window.windowHandle();
    if (!m_centring.waitingForFrame() || !m_window.screen() || !handle)
        return;
    const auto position =
        m_centring.frameBecameKnown(m_window.screen()->virtualGeometry(), m_window.size(), handle->frameMargins());
    if (position)
        handle->setPosition(*position);
}

} // namespace pictavo
