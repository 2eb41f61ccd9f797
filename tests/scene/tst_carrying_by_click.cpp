// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Carrying with a click over a board of five stickers, no display needed: which releases turn a drag into a carry,
// and how a carry ends (the next press, the setting switched off, Esc), each through the one end of a hold.
#include "FakeStickerBoard.h"
#include "play/ClickCarry.h"

#include <QTest>

using namespace pictavo;

namespace {

using Holder = StickerHold::Holder;
constexpr int DragDistance = 10;

// Sticker 0 held by a mouse button pressed at (20,20), with carrying by click on or off.
struct MouseDragOnBoard
{
    FakeStickerBoard board;
    ClickCarry carry{board.hold()};

    explicit MouseDragOnBoard(bool on)
    {
        carry.setEnabled(on);
        board.hold().pickUp(Holder::MouseDrag, 0);
        carry.dragStarted(QPoint(20, 20));
    }
};

} // namespace

Q_DECLARE_METATYPE(Holder)

class CarryingByClickTest : public QObject
{
    Q_OBJECT

private slots:
    void onlyAClickWithTheSettingOnStartsACarry_data()
    {
        QTest::addColumn<bool>("on");
        QTest::addColumn<QPoint>("releaseAt");   // the press is at (20,20)
        QTest::addColumn<Holder>("holder");

        QTest::newRow("on, released where pressed") << true << QPoint(20, 20) << Holder::ClickCarry;
        QTest::newRow("on, moved less than the drag distance") << true << QPoint(24, 25) << Holder::ClickCarry;
        QTest::newRow("on, moved the drag distance") << true << QPoint(25, 25) << Holder::MouseDrag;
        QTest::newRow("off, released where pressed") << false << QPoint(20, 20) << Holder::MouseDrag;
    }

    void onlyAClickWithTheSettingOnStartsACarry()
    {
        QFETCH(bool, on);
        QFETCH(QPoint, releaseAt);
        QFETCH(Holder, holder);
        MouseDragOnBoard drag(on);
        QCOMPARE(drag.carry.releaseStartsCarry(releaseAt, DragDistance), holder == Holder::ClickCarry);
        QCOMPARE(drag.board.hold().holder(), holder);
    }

    void aReleaseWithoutAMouseDragStartsNothing()
    {
        FakeStickerBoard board;
        ClickCarry carry(board.hold());
        carry.setEnabled(true);
        board.hold().pickUp(Holder::Keyboard, 1);
        carry.dragStarted(QPoint(20, 20));

        QVERIFY(!carry.releaseStartsCarry(QPoint(20, 20), DragDistance));
        QCOMPARE(board.hold().holder(), Holder::Keyboard);
    }

    void aCarryEndsThroughTheHold_data()
    {
        QTest::addColumn<QString>("ending");
        QTest::addColumn<QPoint>("stickerAt");   // picked up at (10,10), carried to (60,70)
        QTest::addColumn<int>("steps");

        QTest::newRow("the next press puts it down") << "press" << QPoint(60, 70) << 1;
        QTest::newRow("the setting switched off puts it down") << "off" << QPoint(60, 70) << 1;
        QTest::newRow("Esc puts it back") << "escape" << QPoint(10, 10) << 0;
    }

    void aCarryEndsThroughTheHold()
    {
        QFETCH(QString, ending);
        QFETCH(QPoint, stickerAt);
        QFETCH(int, steps);
        MouseDragOnBoard drag(true);
        FakeStickerBoard &board = drag.board;
        ClickCarry &carry = drag.carry;
        QVERIFY(carry.releaseStartsCarry(QPoint(20, 20), DragDistance));
        board.moveSticker(0, QPoint(60, 70));

        if (ending == QLatin1String("press"))
            QVERIFY(carry.pressEndsCarry());
        else if (ending == QLatin1String("off"))
            carry.setEnabled(false);
        else
            board.hold().putBackCarried();

        QCOMPARE(board.hold().holder(), Holder::Nobody);
        QCOMPARE(board.stickers[0].topLeft(), stickerAt);
        QCOMPARE(board.steps, steps);
        QVERIFY(!carry.pressEndsCarry());
    }

    void escLeavesAMouseDragAlone()
    {
        FakeStickerBoard board;
        board.hold().pickUp(Holder::MouseDrag, 2);
        board.moveSticker(2, QPoint(150, 150));
        board.hold().putBackCarried();
        QCOMPARE(board.hold().holder(), Holder::MouseDrag);
        QCOMPARE(board.stickers[2].topLeft(), QPoint(150, 150));
    }
};

QTEST_APPLESS_MAIN(CarryingByClickTest)
#include "tst_carrying_by_click.moc"
