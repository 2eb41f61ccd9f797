// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// A scene timer that the test ticks by hand; arming it can be made to fail.
#pragma once

#include "SceneTimer.h"

#include <QCoreApplication>

class ManualTimer final : public pictavo::SceneTimer
{
public:
    bool failToArm = false;
    void setEnabled(bool enabled) override
    {
        if (enabled && failToArm)
            throw pictavo::TimerError();
        m_enabled = enabled;
    }
    bool isEnabled() const override { return m_enabled; }
    // Ticks from the event loop, as a real timer does, so an error reaches the application's handler.
    void tickFromEventLoop()
    {
        QMetaObject::invokeMethod(qApp, [this] {
            if (m_enabled && onTimer)
                onTimer();
        }, Qt::QueuedConnection);
        QCoreApplication::processEvents();
    }

private:
    bool m_enabled = false;
};
