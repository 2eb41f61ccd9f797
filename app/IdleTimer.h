// Counts the time a box waits without input, behind an interface so tests can say when it runs out.
#pragma once

#include <QTimer>

#include <chrono>
#include <functional>

namespace pictavo {

class IdleTimer
{
public:
    virtual ~IdleTimer() = default;
    // Starts counting afresh.
    virtual void start(std::chrono::milliseconds limit) = 0;
    virtual void stop() = 0;

    std::function<void()> onTimeout;
};

class QtIdleTimer final : public IdleTimer
{
public:
    QtIdleTimer();
    void start(std::chrono::milliseconds limit) override;
    void stop() override { m_timer.stop(); }

private:
    QTimer m_timer;
};

} // namespace pictavo
