// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Qt reports no failure to start a timer; its timer id tells whether the window system gave one.
#include "SceneTimer.h"

namespace pictavo {

QtSceneTimer::QtSceneTimer()
{
    m_timer.setInterval(1);
    QObject::connect(&m_timer, &QTimer::timeout, [this] {
        if (onTimer)
            onTimer();
    });
}

void QtSceneTimer::setEnabled(bool enabled)
{
    if (!enabled) {
        m_timer.stop();
        return;
    }
    m_timer.start();
    if (m_timer.timerId() < 0)
        throw TimerError();
}

} // namespace pictavo
