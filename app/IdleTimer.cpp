// A single-shot timer from the event loop.
#include "IdleTimer.h"

namespace pictavo {

QtIdleTimer::QtIdleTimer()
{
    m_timer.setSingleShot(true);
    QObject::connect(&m_timer, &QTimer::timeout, [this] {
        if (onTimeout)
            onTimeout();
    });
}

void QtIdleTimer::start(std::chrono::milliseconds limit)
{
    m_timer.start(limit);
}

} // namespace pictavo
