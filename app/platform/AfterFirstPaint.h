// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Work that waits for the window's first picture: starting the sound system or the speech service takes its time,
// and a toy that shows late because of them would be worse than one without them.
#pragma once

#include <QObject>

#include <functional>
#include <vector>

class QWidget;

namespace pictavo {

class AfterFirstPaint final : public QObject
{
    Q_OBJECT

public:
    // Watches a widget that is painted with the window's first picture; the window itself, all covered, may never be.
    explicit AfterFirstPaint(QWidget &widget);

    // Runs the work on the event loop once the widget has been painted, at once if it already has been.
    void run(std::function<void()> work);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget &m_widget;
    bool m_painted = false;
    std::vector<std::function<void()>> m_waiting;
};

} // namespace pictavo
