// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// A timer that runs out once, behind an interface so tests can say when it runs out: how long a box waits without
// input, how soon a step reaches the kept picture, when the scanning highlight moves on.
#pragma once

#include <QTimer>

#include <chrono>
#include <functional>

namespace pictavo {

class OneShotTimer
{
public:
    virtual ~OneShotTimer() = default;
    // Starts counting afresh.
    virtual void start(std::chrono::milliseconds limit) = 0;
    virtual void stop() = 0;
    virtual bool isRunning() const = 0;

    std::function<void()> onTimeout;
};

class QtOneShotTimer final : public OneShotTimer
{
public:
    QtOneShotTimer();
    void start(std::chrono::milliseconds limit) override;
    void stop() override { m_timer.stop(); }
    bool isRunning() const override { return m_timer.isActive(); }

private:
    QTimer m_timer;
};

} // namespace pictavo
