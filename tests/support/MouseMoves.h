// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Sends a mouse move straight to a widget: QTest moves the system cursor when no button is held, which an
// offscreen test window may never feel.
#pragma once

#include <QPoint>
#include <Qt>

class QWidget;

namespace testsupport {

// The buttons held are those Qt believes held, unless given.
void sendMouseMove(QWidget *widget, QPoint position);
void sendMouseMove(QWidget *widget, QPoint position, Qt::MouseButtons held);

} // namespace testsupport
