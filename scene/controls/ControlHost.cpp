// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Mouse routing for windowless controls: capture first, else the topmost control under the pointer.
#include "controls/ControlHost.h"

#include "controls/WindowlessControl.h"

namespace pictavo {

// The callback may be empty: invalidate() then does nothing, and mouse routing works without it.
ControlHost::ControlHost(std::function<void(const QRect &)> invalidate) : m_invalidate(std::move(invalidate)) {}

ControlHost::~ControlHost()
{
    // Top first, as a window destroys its children; each one lets go of what it holds as it goes.
    while (!m_controls.empty())
        m_controls.pop_back();
}

// Takes ownership. The host pointer is what lets the control request captures and repaints. The
// returned reference stays valid when the vector grows, because the control itself does not move.
WindowlessControl &ControlHost::add(std::unique_ptr<WindowlessControl> control)
{
    control->m_host = this;
    m_controls.push_back(std::move(control));
    invalidate(m_controls.back()->geometry());
    return *m_controls.back();
}

WindowlessControl *ControlHost::controlAt(QPoint point) const
{
    for (auto it = m_controls.rbegin(); it != m_controls.rend(); ++it) {
        WindowlessControl &control = **it;
        // QRect::contains counts the last column and row but not the one past them.
        if (control.geometry().contains(point))
            return &control;
    }
    return nullptr;
}

WindowlessControl *ControlHost::target(QPoint point) const
{
    return m_capture ? m_capture : controlAt(point);
}

void ControlHost::mousePress(Qt::MouseButton button, QPoint point)
{
    press(button, point, true);
}

void ControlHost::mouseDoubleClick(Qt::MouseButton button, QPoint point)
{
    press(button, point, false);
}

// Only the left button captures. Capture is set before the handler runs, so the handler can still
// release it, and later moves outside the rectangle reach the control. A double click clears
// m_leftPressed, so its release makes no click.
void ControlHost::press(Qt::MouseButton button, QPoint point, bool mayClick)
{
    WindowlessControl *control = target(point);
    if (!control)
        return;
    if (button == Qt::LeftButton) {
        setCapture(control);
        m_leftPressed = mayClick ? control : nullptr;
    }
    if (control->onMouseDown)
        control->onMouseDown(*control, button, point - control->geometry().topLeft());
}

void ControlHost::mouseMove(QPoint point)
{
    // Enter and leave wait while a control holds the capture; the first move afterwards catches
    // up. The target is looked up after this because those handlers may change the capture.
    if (!m_capture)
        trackPointer(controlAt(point));
    WindowlessControl *control = target(point);
    if (control && control->onMouseMove)
        control->onMouseMove(*control, point - control->geometry().topLeft());
}

void ControlHost::mouseRelease(Qt::MouseButton button, QPoint point)
{
    WindowlessControl *control = target(point);
    if (!control)
        return;
    bool clicked = false;
    if (button == Qt::LeftButton) {
        // Capture goes before onMouseUp, so that handler can take it again and keep it. The click
        // is also decided first, against the rectangle as it was before the handler could move the
        // control.
        releaseCapture(control);
        clicked = m_leftPressed == control && control->geometry().contains(point);
        m_leftPressed = nullptr;
    }
    if (control->onMouseUp)
        control->onMouseUp(*control, button, point - control->geometry().topLeft());
    // The release handler may have done anything; click only a control that is still there.
    if (clicked && control->onClick)
        control->onClick(*control);
}

void ControlHost::mouseLeaveWindow()
{
    if (!m_capture)
        trackPointer(nullptr);
}

// m_underPointer is kept, so the next move can still send the leave event that is due.
void ControlHost::captureLost()
{
    m_capture = nullptr;
    m_leftPressed = nullptr;
}

Qt::CursorShape ControlHost::cursorAt(QPoint point) const
{
    const WindowlessControl *control = target(point);
    return control ? control->cursor() : Qt::ArrowCursor;
}

void ControlHost::invalidate(const QRect &rect) const
{
    // An empty rectangle, such as a default QRect, requests no repaint.
    if (m_invalidate && rect.isValid())
        m_invalidate(rect);
}

void ControlHost::setCapture(WindowlessControl *control)
{
    m_capture = control;
}

void ControlHost::releaseCapture(WindowlessControl *control)
{
    // A control that is not the holder cannot take the capture away from another one.
    if (m_capture == control)
        m_capture = nullptr;
}

// Called from the control's destructor; clears each of the host's three raw pointers that still
// names it.
void ControlHost::forget(WindowlessControl *control)
{
    releaseCapture(control);
    if (m_underPointer == control)
        m_underPointer = nullptr;
    if (m_leftPressed == control)
        m_leftPressed = nullptr;
}

void ControlHost::trackPointer(WindowlessControl *underPointer)
{
    if (underPointer == m_underPointer)
        return;
    WindowlessControl *left = m_underPointer;
    // Updated before the handlers run, so a nested call compares against the new control and does
    // not repeat these events.
    m_underPointer = underPointer;
    if (left && left->onMouseLeave)
        left->onMouseLeave(*left);
    if (underPointer && underPointer->onMouseEnter)
        underPointer->onMouseEnter(*underPointer);
}

} // namespace pictavo
