// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The main window is centred with its frame: placed before it is mapped when the frame is known, otherwise moved
// once as soon as the window manager has framed it, and never again.
#include "platform/WindowCentring.h"

#include <QTest>

using namespace pictavo;

// addColumn and QFETCH pass their values through Qt's meta-type system, which needs this
// declaration to accept an optional as a column type.
Q_DECLARE_METATYPE(std::optional<QMargins>)
Q_DECLARE_METATYPE(std::optional<QPoint>)

namespace {

const QSize Client(829, 578);
// In QMargins order: left, top, right, bottom. Around Client it makes an outer window of 829 + 1 +
// 1 = 831 by 578 + 20 + 1 = 599, the size the expected positions rest on.
const QMargins OpenboxFrame(1, 20, 1, 1);

} // namespace

class WindowCentringTest : public QObject
{
    Q_OBJECT

private slots:
    void outerWindowIsCentredOnTheWholeDesktop_data()
    {
        QTest::addColumn<QRect>("desktop");
        QTest::addColumn<QSize>("frame");
        QTest::addColumn<QPoint>("expected");
        // Desktop and frame are halved separately, each half truncated: 960 - 415 = 545 and 540 -
        // 299 = 241. Halving the difference instead would truncate 544.5 to 544.
        QTest::newRow("one screen") << QRect(0, 0, 1920, 1080) << QSize(831, 599) << QPoint(545, 241);
        QTest::newRow("halves truncated") << QRect(0, 0, 1281, 1025) << QSize(830, 579) << QPoint(225, 223);
        QTest::newRow("two screens side by side") << QRect(0, 0, 3840, 1080) << QSize(829, 578) << QPoint(1506, 251);
        // The desktop's origin is added to the centred offset: -1920 + 1920 - 414 = -414 and -200
        // + 640 - 289 = 151.
        QTest::newRow("desktop left of and above the origin")
            << QRect(-1920, -200, 3840, 1280) << QSize(829, 578) << QPoint(-414, 151);
        // Plain centring would give 10 + 320 - 415 = -85 and 20 + 240 - 299 = -39, so both
        // coordinates are held at the desktop's top left corner.
        QTest::newRow("desktop smaller than the window: never left of or above it")
            << QRect(10, 20, 640, 480) << QSize(831, 599) << QPoint(10, 20);
    }

    void outerWindowIsCentredOnTheWholeDesktop()
    {
        QFETCH(QRect, desktop);
        QFETCH(QSize, frame);
        QFETCH(QPoint, expected);
        QCOMPARE(centredFramePosition(desktop, frame), expected);
    }

    // Positions are the client area's. The frame is known before the first show, or comes later, or never.
    void movesOnceAtMostAndOnlyWhenTheFrameHadToBeGuessed_data()
    {
        QTest::addColumn<std::optional<QMargins>>("frameBeforeShow");
        QTest::addColumn<QList<QMargins>>("framesLater");
        QTest::addColumn<QPoint>("firstPlace");
        QTest::addColumn<QList<QPoint>>("moves");
        const QPoint clientCentred(546, 251);        // 1920 x 1080, no frame
        // The frame's left and top margins turn the outer position into the client area's.
        const QPoint frameCentred(545 + 1, 241 + 20);  // the 831 x 599 outer window at 545, 241
        // Zero margins inside the optional mean the frame is known to be absent; an empty optional
        // means there is no answer yet.
        QTest::newRow("no window manager: no frame, no move")
            << std::optional(QMargins()) << QList<QMargins>{QMargins(), QMargins()} << clientCentred << QList<QPoint>{};
        QTest::newRow("window manager answered in time")
            << std::optional(OpenboxFrame) << QList<QMargins>{OpenboxFrame} << frameCentred << QList<QPoint>{};
        // Zero margins do not use up the single move. The first OpenboxFrame does, so its repeat
        // and the different frame after it must yield nothing.
        QTest::newRow("no answer: one move when the frame shows")
            << std::optional<QMargins>() << QList<QMargins>{QMargins(), OpenboxFrame, OpenboxFrame, QMargins(2, 30, 2, 2)}
            << clientCentred << QList<QPoint>{frameCentred};
        QTest::newRow("no answer and no frame ever: no move")
            << std::optional<QMargins>() << QList<QMargins>{QMargins(), QMargins()} << clientCentred << QList<QPoint>{};
    }

    void movesOnceAtMostAndOnlyWhenTheFrameHadToBeGuessed()
    {
        QFETCH(std::optional<QMargins>, frameBeforeShow);
        QFETCH(QList<QMargins>, framesLater);
        QFETCH(QPoint, firstPlace);
        QFETCH(QList<QPoint>, moves);
        const QRect desktop(0, 0, 1920, 1080);
        // One object takes the whole sequence, because what beforeFirstShow was told decides
        // whether a later frame may cause a move.
        WindowCentring centring;
        QCOMPARE(centring.beforeFirstShow(desktop, Client, frameBeforeShow), firstPlace);
        QList<QPoint> moved;
        for (const QMargins &frame : framesLater) {
            if (const auto move = centring.frameBecameKnown(desktop, Client, frame))
                moved << *move;
        }
        // Comparing the whole list catches a surplus move as well as a missing or wrong one.
        QCOMPARE(moved, moves);
    }
};

QTEST_APPLESS_MAIN(WindowCentringTest)
#include "tst_window_centring.moc"
