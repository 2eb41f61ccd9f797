// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// A control with no window of its own: the scene draws it and hands it the mouse events the host routes to it.
#pragma once

#include "LiveInstances.h"

#include <QRect>

#include <functional>

class QPainter;

namespace pictavo {

class ControlHost;

class WindowlessControl : private testing::LiveInstances<WindowlessControl>
{
public:
    using MouseButtonHandler = std::function<void(WindowlessControl &sender, Qt::MouseButton button, QPoint position)>;
    using MouseMoveHandler = std::function<void(WindowlessControl &sender, QPoint position)>;
    using NotifyHandler = std::function<void(WindowlessControl &sender)>;

    virtual ~WindowlessControl();

    WindowlessControl(const WindowlessControl &) = delete;
    WindowlessControl &operator=(const WindowlessControl &) = delete;

    virtual QRect geometry() const = 0;
    void setLeft(int left);
    void setTop(int top);
    Qt::CursorShape cursor() const { return m_cursor; }
    void setCursor(Qt::CursorShape cursor) { m_cursor = cursor; }

    // Paints with the painter's origin at the control's top-left corner.
    virtual void paint(QPainter &painter) const = 0;

    // Event handlers, set by the window that owns the control; positions are in the control's coordinates.
    MouseButtonHandler onMouseDown;
    MouseMoveHandler onMouseMove;
    MouseButtonHandler onMouseUp;
    NotifyHandler onClick;
    NotifyHandler onMouseEnter;
    NotifyHandler onMouseLeave;

    // Mouse capture: while held, every mouse event of the scene comes to this control.
    void setCapture();
    void releaseCapture();
    // A seam for the tests, which check who holds the capture after each event.
    bool hasCapture() const;

protected:
    WindowlessControl() = default;
    virtual void moveTo(QPoint topLeft) = 0;
    // Asks the host to repaint a rectangle of the parent.
    void invalidate(const QRect &rect) const;

private:
    friend class ControlHost;
    ControlHost *m_host = nullptr;
    Qt::CursorShape m_cursor = Qt::ArrowCursor;
};

} // namespace pictavo
