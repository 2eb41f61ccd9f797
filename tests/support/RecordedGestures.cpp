// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Recorded with Qt 6.4's xcb platform under Xvfb and no window manager, from a widget that logs every mouse event,
// driven by xdotool: "click B"; "click --repeat 2 --delay 80 B"; and "click B", "mousedown B", two "mousemove"s,
// "mouseup B". Left, middle and right gave the same sequences. The second press of a double click arrives as a
// double-click event alone, never as a press; QTest::mouseDClick cannot be used for it.
#include "RecordedGestures.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

#include <stdexcept>

namespace testsupport {

namespace {

constexpr QEvent::Type Press = QEvent::MouseButtonPress;
constexpr QEvent::Type Release = QEvent::MouseButtonRelease;
constexpr QEvent::Type DoubleClick = QEvent::MouseButtonDblClick;
constexpr QEvent::Type Move = QEvent::MouseMove;

} // namespace

const QList<RecordedGesture> &recordedGestures()
{
    static const QList<RecordedGesture> gestures{
        {QStringLiteral("click"), {{Press, true, true, {0, 0}}, {Release, true, false, {0, 0}}}},
        {QStringLiteral("double click"),
         {{Press, true, true, {0, 0}},
          {Release, true, false, {0, 0}},
          {DoubleClick, true, true, {0, 0}},
          {Release, true, false, {0, 0}}}},
        {QStringLiteral("double click and drag"),
         {{Press, true, true, {0, 0}},
          {Release, true, false, {0, 0}},
          {DoubleClick, true, true, {0, 0}},
          {Move, false, true, {10, 4}},
          {Move, false, true, {25, 12}},
          {Release, true, false, {25, 12}}}},
    };
    return gestures;
}

const RecordedGesture &recordedGesture(const QString &name)
{
    for (const RecordedGesture &gesture : recordedGestures()) {
        if (gesture.name == name)
            return gesture;
    }
    throw std::invalid_argument("no recorded gesture of that name");
}

void replay(QWidget *widget, const RecordedGesture &gesture, Qt::MouseButton button, QPoint at)
{
    for (const RecordedMouseEvent &recorded : gesture.events) {
        const QPoint position = at + recorded.offset;
        QMouseEvent event(recorded.type, QPointF(position), QPointF(widget->mapToGlobal(position)),
                          recorded.buttonChanges ? button : Qt::NoButton,
                          recorded.buttonHeld ? Qt::MouseButtons(button) : Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(widget, &event);
    }
}

} // namespace testsupport
