// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/AfterFirstPaint.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <utility>

namespace pictavo {

AfterFirstPaint::AfterFirstPaint(QWidget &widget) : m_widget(widget)
{
    m_widget.installEventFilter(this);
}

void AfterFirstPaint::run(std::function<void()> work)
{
    if (m_painted)
        QTimer::singleShot(0, this, std::move(work));
    else
        m_waiting.push_back(std::move(work));
}

bool AfterFirstPaint::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == &m_widget && event->type() == QEvent::Paint && !m_painted) {
        m_painted = true;
        m_widget.removeEventFilter(this);
        // After the paint, not inside it: the picture reaches the screen first.
        for (auto &work : std::exchange(m_waiting, {}))
            QTimer::singleShot(0, this, std::move(work));
    }
    return false;
}

} // namespace pictavo
