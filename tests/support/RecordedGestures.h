// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Mouse gestures exactly as Qt delivers them to a widget, recorded from a real X server, replayed as QMouseEvents.
#pragma once

#include <QEvent>
#include <QList>
#include <QPoint>
#include <QString>

class QWidget;

namespace testsupport {

struct RecordedMouseEvent
{
    QEvent::Type type;     // press, double click, move or release
    bool buttonChanges;    // press, double click and release name the button; a move names none
    bool buttonHeld;       // the button is down after the event
    QPoint offset;         // from the gesture's first press
};

struct RecordedGesture
{
    QString name;
    QList<RecordedMouseEvent> events;
};

// A click, a double click, and a double click whose second press drags 25 px right and 12 px down.
const QList<RecordedGesture> &recordedGestures();
const RecordedGesture &recordedGesture(const QString &name);

// Sends the gesture with the given button to the widget, its first press at the point.
void replay(QWidget *widget, const RecordedGesture &gesture, Qt::MouseButton button, QPoint at);

} // namespace testsupport
