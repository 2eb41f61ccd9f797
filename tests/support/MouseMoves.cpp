// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// A plain move event, with no button, as the window system sends when the pointer passes over a window.
#include "MouseMoves.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

namespace testsupport {

void sendMouseMove(QWidget *widget, QPoint position)
{
    sendMouseMove(widget, position, QApplication::mouseButtons());
}

void sendMouseMove(QWidget *widget, QPoint position, Qt::MouseButtons held)
{
    QMouseEvent move(QEvent::MouseMove, QPointF(position), QPointF(widget->mapToGlobal(position)), Qt::NoButton,
                     held, Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
}

} // namespace testsupport
