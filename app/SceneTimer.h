// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's timer that builds the scene, behind an interface so a test can make arming it fail.
#pragma once

#include <QTimer>

#include <functional>
#include <stdexcept>

namespace pictavo {

// Raised when the window system cannot provide a timer.
class TimerError : public std::runtime_error
{
public:
    TimerError() : std::runtime_error("Not enough timers available") {}
};

class SceneTimer
{
public:
    virtual ~SceneTimer() = default;
    // Arming may throw TimerError.
    virtual void setEnabled(bool enabled) = 0;
    // A seam for the tests, which check when the timer is armed.
    virtual bool isEnabled() const = 0;

    std::function<void()> onTimer;
};

// A 1 ms timer that ticks from the running event loop until it is disabled.
class QtSceneTimer final : public SceneTimer
{
public:
    QtSceneTimer();
    void setEnabled(bool enabled) override;
    bool isEnabled() const override { return m_timer.isActive(); }

private:
    QTimer m_timer;
};

} // namespace pictavo
