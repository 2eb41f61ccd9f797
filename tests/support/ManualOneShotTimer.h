// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// A one-shot timer that runs out when the test says so.
#pragma once

#include "OneShotTimer.h"

#include <QTest>

class ManualOneShotTimer final : public pictavo::OneShotTimer
{
public:
    bool running = false;
    int starts = 0;
    std::chrono::milliseconds limit{};
    void start(std::chrono::milliseconds newLimit) override
    {
        running = true;
        limit = newLimit;
        ++starts;
    }
    void stop() override { running = false; }
    bool isRunning() const override { return running; }
    void runOut()
    {
        QVERIFY(running);
        running = false;
        onTimeout();
    }
};
