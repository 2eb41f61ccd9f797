// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The control host routes mouse input to windowless controls as a window system would: capture first, else the
// topmost control under the pointer; enter and leave only without capture; clicks only for a single left press
// released inside.
#include "controls/ControlHost.h"
#include "controls/WindowlessControl.h"

#include <QPainter>
#include <QTest>

using namespace pictavo;

namespace {

// A control that writes every event it receives into a shared log.
class LoggingControl final : public WindowlessControl
{
public:
    // The handlers capture this and a reference to log, so the log must outlive the control and
    // the control must stay at one address. The tests build it with make_unique and declare the
    // log before the host.
    LoggingControl(QString name, QRect geometry, QStringList &log) : m_name(std::move(name)), m_geometry(geometry)
    {
        const auto button = [](Qt::MouseButton b) { return b == Qt::LeftButton ? "L" : b == Qt::RightButton ? "R" : "M"; };
        // Name and button letter go in through one two-argument arg() call, which fills both
        // places in a single pass; the numbers follow. A right press at B's own 2,2 logs "B down R
        // 2,2".
        onMouseDown = [this, &log, button](WindowlessControl &, Qt::MouseButton b, QPoint p) {
            log << QStringLiteral("%1 down %2 %3,%4").arg(m_name, button(b)).arg(p.x()).arg(p.y());
        };
        onMouseMove = [this, &log](WindowlessControl &, QPoint p) {
            log << QStringLiteral("%1 move %2,%3").arg(m_name).arg(p.x()).arg(p.y());
        };
        // hasCapture() is read while the handler runs, so the suffix tells whether the control
        // still holds the capture at that moment. The position is left out of the entry.
        onMouseUp = [this, &log, button](WindowlessControl &, Qt::MouseButton b, QPoint) {
            log << QStringLiteral("%1 up %2%3").arg(m_name, button(b), hasCapture() ? " captured" : "");
        };
        onClick = [this, &log](WindowlessControl &) { log << m_name + QStringLiteral(" click"); };
        onMouseEnter = [this, &log](WindowlessControl &) { log << m_name + QStringLiteral(" enter"); };
        onMouseLeave = [this, &log](WindowlessControl &) { log << m_name + QStringLiteral(" leave"); };
    }

    QRect geometry() const override { return m_geometry; }
    void paint(QPainter &) const override {}

protected:
    void moveTo(QPoint topLeft) override { m_geometry.moveTopLeft(topLeft); }

private:
    QString m_name;
    QRect m_geometry;
};

Qt::MouseButton buttonNamed(const QString &name)
{
    return name == QLatin1String("L") ? Qt::LeftButton : name == QLatin1String("R") ? Qt::RightButton : Qt::MiddleButton;
}

QPoint pointNamed(const QString &text)
{
    // Splitting at the comma alone leaves signs intact: "-20,50" becomes -20 and 50. toInt gives 0
    // for text that is no number.
    const QStringList xy = text.split(QLatin1Char(','));
    return QPoint(xy.at(0).toInt(), xy.at(1).toInt());
}

// Plays "press L 1,1", "double L 1,1", "move 2,2", "release L 2,2", "leave", "lost" against the host.
void play(ControlHost &host, const QStringList &events)
{
    // The events run in order on one host, so a capture or a hovered control left by one event
    // decides where the next one goes.
    for (const QString &event : events) {
        const QStringList parts = event.split(QLatin1Char(' '));
        const QString &verb = parts.at(0);
        if (verb == QLatin1String("press"))
            host.mousePress(buttonNamed(parts.at(1)), pointNamed(parts.at(2)));
        else if (verb == QLatin1String("double"))
            host.mouseDoubleClick(buttonNamed(parts.at(1)), pointNamed(parts.at(2)));
        else if (verb == QLatin1String("release"))
            host.mouseRelease(buttonNamed(parts.at(1)), pointNamed(parts.at(2)));
        else if (verb == QLatin1String("move"))
            host.mouseMove(pointNamed(parts.at(1)));
        else if (verb == QLatin1String("leave"))
            host.mouseLeaveWindow();
        else if (verb == QLatin1String("lost"))
            host.captureLost();
        else
            qFatal("unknown event %s", qPrintable(event));
    }
}

} // namespace

// The table test plays a script of events on a fresh host and compares the log the controls wrote;
// the two tests after it set a handler or a cursor themselves and also ask the host directly.
class ControlHostTest : public QObject
{
    Q_OBJECT

private slots:
    // Controls: A at 0,0 10x10 (bottom), B at 5,5 10x10 over it, C at 30,0 10x10 on top; nothing elsewhere.
    void routesEventsAsTheWindowSystemDoes_data()
    {
        QTest::addColumn<QStringList>("events");
        QTest::addColumn<QStringList>("expected");
        // 7,7 lies in both A (0 to 9) and B (5 to 14). B was added later and wins, and 7 - 5 gives
        // 2,2.
        QTest::newRow("topmost control gets the press, in its own coordinates")
            << QStringList{"press R 7,7"} << QStringList{"B down R 2,2"};
        QTest::newRow("the whole rectangle counts, last pixel included")
            << QStringList{"press R 14,14"} << QStringList{"B down R 9,9"};
        QTest::newRow("one past the right edge misses")
            << QStringList{"press R 15,7"} << QStringList{};
        // The press at 7,15 is below B, which ends at 14, and logs nothing. The one at 3,9 is on
        // A's last row and left of B, so A gets it.
        QTest::newRow("one past the bottom edge misses")
            << QStringList{"press R 7,15", "press R 3,9"} << QStringList{"A down R 3,9"};
        // 33,3 lies over C, yet A gets it. Positions stay relative to A's corner at 0,0 and are
        // not clipped, so negative ones come through.
        QTest::newRow("left press captures: moves go to the pressed control anywhere")
            << QStringList{"press L 1,1", "move 33,3", "move -20,50"}
            << QStringList{"A down L 1,1", "A move 33,3", "A move -20,50"};
        // "A up L" without " captured" shows that the capture was already gone inside the handler.
        // No click follows, since 33,3 is outside A.
        QTest::newRow("left release gives up the capture before the handler runs")
            << QStringList{"press L 1,1", "move 33,3", "release L 33,3"}
            << QStringList{"A down L 1,1", "A move 33,3", "A up L"};
        QTest::newRow("right press does not capture by itself")
            << QStringList{"press R 1,1", "move 33,3"}
            << QStringList{"A down R 1,1", "C enter", "C move 3,3"};
        QTest::newRow("a left click")
            << QStringList{"press L 31,1", "release L 32,2"}
            << QStringList{"C down L 1,1", "C up L", "C click"};
        QTest::newRow("released outside: no click")
            << QStringList{"press L 31,1", "release L 50,50"}
            << QStringList{"C down L 1,1", "C up L"};
        // Double clicks in the order Qt delivers them: the second press comes as a double click alone.
        QTest::newRow("a double click clicks once")
            << QStringList{"press L 31,1", "release L 31,1", "double L 31,1", "release L 31,1"}
            << QStringList{"C down L 1,1", "C up L", "C click", "C down L 1,1", "C up L"};
        QTest::newRow("the second press of a double click captures like a press")
            << QStringList{"press L 1,1", "release L 1,1", "double L 2,2", "move 33,3", "release L 33,3"}
            << QStringList{"A down L 1,1", "A up L", "A click", "A down L 2,2", "A move 33,3", "A up L"};
        QTest::newRow("a right double click is two right presses, no capture")
            << QStringList{"press R 1,1", "release R 1,1", "double R 2,2", "move 33,3"}
            << QStringList{"A down R 1,1", "A up R", "A down R 2,2", "C enter", "C move 3,3"};
        QTest::newRow("right and middle never click")
            << QStringList{"press R 31,1", "release R 31,1", "press M 31,1", "release M 31,1"}
            << QStringList{"C down R 1,1", "C up R", "C down M 1,1", "C up M"};
        // 12,12 is in B but past A's end at 9. Going straight from C to B logs the leave before
        // the enter; 100,100 hits nothing, so B is left and nothing is entered.
        QTest::newRow("enter and leave as the pointer crosses controls")
            << QStringList{"move 31,1", "move 32,2", "move 12,12", "move 100,100", "move 2,2"}
            << QStringList{"C enter", "C move 1,1", "C move 2,2", "C leave", "B enter", "B move 7,7", "B leave",
                           "A enter", "A move 2,2"};
        QTest::newRow("leaving the window leaves the control")
            << QStringList{"move 31,1", "leave"} << QStringList{"C enter", "C move 1,1", "C leave"};
        // The window leave during the capture logs nothing. The release does not settle it either:
        // "A leave" comes with the next move, ahead of "C enter".
        QTest::newRow("no enter or leave while a control holds the capture")
            << QStringList{"move 2,2", "press L 2,2", "move 31,1", "leave", "release L 31,1", "move 31,2"}
            << QStringList{"A enter", "A move 2,2", "A down L 2,2", "A move 31,1", "A up L", "A leave", "C enter",
                           "C move 1,2"};
        QTest::newRow("a captured control keeps the pointer until the next move after release")
            << QStringList{"move 31,1", "press L 31,1", "move 60,60", "release L 60,60", "move 60,61"}
            << QStringList{"C enter", "C move 1,1", "C down L 1,1", "C move 30,60", "C up L", "C leave"};
        // Once the capture is lost, A gets neither an up nor a click. C receives the release at
        // 33,3 without having seen a press, so it logs an up and no click.
        QTest::newRow("a lost capture sends the next events by hit test")
            << QStringList{"press L 1,1", "lost", "move 33,3", "release L 33,3"}
            << QStringList{"A down L 1,1", "C enter", "C move 3,3", "C up L"};
        QTest::newRow("nothing under the pointer: nothing happens")
            << QStringList{"press L 100,100", "move 101,101", "release L 101,101"} << QStringList{};
    }

    void routesEventsAsTheWindowSystemDoes()
    {
        QFETCH(QStringList, events);
        QFETCH(QStringList, expected);
        QStringList log;
        ControlHost host([](const QRect &) {});
        // The order of adding is the stacking order, last on top: B covers A where they overlap,
        // from 5,5 to 9,9.
        host.add(std::make_unique<LoggingControl>("A", QRect(0, 0, 10, 10), log));
        host.add(std::make_unique<LoggingControl>("B", QRect(5, 5, 10, 10), log));
        host.add(std::make_unique<LoggingControl>("C", QRect(30, 0, 10, 10), log));
        play(host, events);
        QCOMPARE(log, expected);
    }

    void captureSetByAHandlerHoldsUntilReleased()
    {
        QStringList log;
        ControlHost host([](const QRect &) {});
        auto &a = host.add(std::make_unique<LoggingControl>("A", QRect(0, 0, 10, 10), log));
        host.add(std::make_unique<LoggingControl>("C", QRect(30, 0, 10, 10), log));
        // Replaces the logging handler, so the press leaves no entry and the expected log starts
        // with the move.
        a.onMouseDown = [](WindowlessControl &sender, Qt::MouseButton, QPoint) { sender.setCapture(); };
        // 31,1 lies over C, but the capture A took in its handler keeps both the move and the
        // release with A. A right press would not capture by itself.
        play(host, {"press R 1,1", "move 31,1", "release R 31,1"});
        QCOMPARE(log, (QStringList{"A move 31,1", "A up R captured"}));
        // The host ends the capture that a left press brings, but not one a handler asked for: it
        // is still held after the release.
        QCOMPARE(host.capture(), &a);
        a.releaseCapture();
        QCOMPARE(host.capture(), nullptr);
        a.releaseCapture();  // releasing what is not held changes nothing
        QCOMPARE(host.capture(), nullptr);
    }

    void cursorIsThatOfTheControlReceivingTheMouse()
    {
        QStringList log;
        ControlHost host([](const QRect &) {});
        host.add(std::make_unique<LoggingControl>("A", QRect(0, 0, 10, 10), log));
        auto &c = host.add(std::make_unique<LoggingControl>("C", QRect(30, 0, 10, 10), log));
        c.setCursor(Qt::PointingHandCursor);
        QCOMPARE(host.cursorAt(QPoint(31, 1)), Qt::PointingHandCursor);
        QCOMPARE(host.cursorAt(QPoint(1, 1)), Qt::ArrowCursor);
        play(host, {"press L 1,1"});
        // The press gave A the capture, so the host answers with A's arrow even for a point over
        // C.
        QCOMPARE(host.cursorAt(QPoint(31, 1)), Qt::ArrowCursor);
    }
};

// No application object is created, as the controls have no windows. The moc include below is
// needed because the Q_OBJECT class is declared in this source file.
QTEST_APPLESS_MAIN(ControlHostTest)
#include "tst_control_host.moc"
