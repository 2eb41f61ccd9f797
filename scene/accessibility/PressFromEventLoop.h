// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// A screen reader's press action acts from the event loop, as a click would come: the screen reader waits for the
// action's answer, and what the press does may first ask a grown-up a question.
#pragma once

#include <QMetaObject>
#include <QObject>

#include <utility>

namespace pictavo {

// Nothing happens if the context is gone by then.
template <typename Press>
void pressFromEventLoop(QObject *context, Press press)
{
    QMetaObject::invokeMethod(context, std::move(press), Qt::QueuedConnection);
}

} // namespace pictavo
