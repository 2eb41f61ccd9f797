// Sends a mouse move straight to a widget: QTest moves the system cursor when no button is held, which an
// offscreen test window may never feel.
#pragma once

#include <QPoint>

class QWidget;

namespace testsupport {

void sendMouseMove(QWidget *widget, QPoint position);

} // namespace testsupport
