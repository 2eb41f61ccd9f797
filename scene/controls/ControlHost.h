// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Does for windowless controls what the window system does for windows: stacking, hit testing, mouse capture,
// pointer enter and leave, clicks and repaint requests. Plain C++ on Qt's geometry types, so its rules can be
// driven by synthetic events in tests.
#pragma once

#include <QPoint>
#include <QRect>

#include <functional>
#include <memory>
#include <vector>

namespace pictavo {

class WindowlessControl;

class ControlHost
{
public:
    explicit ControlHost(std::function<void(const QRect &)> invalidate);
    ~ControlHost();
    ControlHost(const ControlHost &) = delete;
    ControlHost &operator=(const ControlHost &) = delete;

    // Appends a control on top of those already there; the order never changes afterwards.
    WindowlessControl &add(std::unique_ptr<WindowlessControl> control);
    const std::vector<std::unique_ptr<WindowlessControl>> &controls() const { return m_controls; }

    // The topmost control whose rectangle contains the point, or none (every control of the scene is visible
    // and enabled).
    WindowlessControl *controlAt(QPoint point) const;
    // Which control holds the capture: a seam for the tests, which hold the routing rules against it.
    WindowlessControl *capture() const { return m_capture; }

    // Mouse input in the parent's coordinates.
    void mousePress(Qt::MouseButton button, QPoint point);
    // The second press of a double click, which the window system delivers instead of a press: it is routed
    // and captured like a press, but its release is no click.
    void mouseDoubleClick(Qt::MouseButton button, QPoint point);
    void mouseMove(QPoint point);
    void mouseRelease(Qt::MouseButton button, QPoint point);
    // The pointer left the parent's window.
    void mouseLeaveWindow();
    // The window system took the mouse away (another window took over input): no release will come.
    void captureLost();

    // The cursor to show at the point: that of the control receiving the mouse there.
    Qt::CursorShape cursorAt(QPoint point) const;

    void invalidate(const QRect &rect) const;

private:
    friend class WindowlessControl;
    void setCapture(WindowlessControl *control);
    void releaseCapture(WindowlessControl *control);
    // A control going away: it holds nothing any more.
    void forget(WindowlessControl *control);
    void press(Qt::MouseButton button, QPoint point, bool mayClick);
    WindowlessControl *target(QPoint point) const;
    void trackPointer(WindowlessControl *underPointer);

    std::function<void(const QRect &)> m_invalidate;
    std::vector<std::unique_ptr<WindowlessControl>> m_controls;
    WindowlessControl *m_capture = nullptr;
    WindowlessControl *m_underPointer = nullptr;   // control found at the last move without capture
    WindowlessControl *m_leftPressed = nullptr;     // control that may still be clicked
};

} // namespace pictavo
