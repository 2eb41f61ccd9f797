// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// A clock that shows the time the test sets.
#pragma once

#include "portrait/Clock.h"

#include <memory>

class FixedClock final : public pictavo::Clock
{
public:
    // The test keeps a pointer to set the time while the saver owns the clock.
    struct Time
    {
        QDateTime now;
    };

    explicit FixedClock(std::shared_ptr<Time> time) : m_time(std::move(time)) {}
    QDateTime now() const override { return m_time->now; }

private:
    std::shared_ptr<Time> m_time;
};
