// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// A single-shot timer from the event loop.
#include "OneShotTimer.h"

namespace pictavo {

QtOneShotTimer::QtOneShotTimer()
{
    m_timer.setSingleShot(true);
    QObject::connect(&m_timer, &QTimer::timeout, [this] {
        if (onTimeout)
            onTimeout();
    });
}

void QtOneShotTimer::start(std::chrono::milliseconds limit)
{
    m_timer.start(limit);
}

} // namespace pictavo
