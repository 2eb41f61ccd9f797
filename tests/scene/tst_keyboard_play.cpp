// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Keyboard play over a board of five stickers, no display needed: the focus ring moves to the nearest sticker in
// each direction, Enter carries, the arrows move a carried sticker by 1, 4 or 16 pixels and never lose it off the
// scene, putting it down is one step, putting it back none; only the ring's area is repainted.
#include "FakeStickerBoard.h"
#include "play/KeyboardPlay.h"

#include <QTest>

using namespace pictavo;

namespace {

using Direction = KeyboardPlay::Direction;
using Step = KeyboardPlay::Step;

// The ring is the sticker's rectangle grown by RingWidth on all four sides: left and top move by
// -w, right and bottom by w, so a 40x30 sticker gets a ring 40 + 2w wide and 30 + 2w high.
QRect expectedRing(const QRect &sticker)
{
    const int w = RingWidth;
    return sticker.adjusted(-w, -w, w, w);
}

// "left", "right", "up", "down", "home", "end", "pagedown", "pageup", "enter", "back", "mouse", "leave",
// "tab-in"; arrows take "+shift" or "+ctrl".
void play(KeyboardPlay &keyboard, const QStringList &keys)
{
    for (const QString &key : keys) {
        // "left+shift" gives the name "left" and the modifier "shift". Without a plus the second
        // section is empty, which selects the normal step; keys other than arrows ignore the step.
        const QString name = key.section(QLatin1Char('+'), 0, 0);
        const QString modifier = key.section(QLatin1Char('+'), 1);
        const Step step = modifier == QLatin1String("shift") ? Step::Large
                        : modifier == QLatin1String("ctrl")  ? Step::Fine
                                                             : Step::Normal;
        if (name == QLatin1String("left"))
            keyboard.arrow(Direction::Left, step);
        else if (name == QLatin1String("right"))
            keyboard.arrow(Direction::Right, step);
        else if (name == QLatin1String("up"))
            keyboard.arrow(Direction::Up, step);
        else if (name == QLatin1String("down"))
            keyboard.arrow(Direction::Down, step);
        else if (name == QLatin1String("home"))
            keyboard.firstSticker();
        else if (name == QLatin1String("end"))
            keyboard.lastSticker();
        else if (name == QLatin1String("pagedown"))
            keyboard.nextSticker();
        else if (name == QLatin1String("pageup"))
            keyboard.previousSticker();
        else if (name == QLatin1String("enter"))
            keyboard.pickUpOrPutDown();
        else if (name == QLatin1String("back"))
            keyboard.putBack();
        else if (name == QLatin1String("mouse"))
            keyboard.mousePressed();
        else if (name == QLatin1String("leave"))
            keyboard.focusLeft();
        else if (name == QLatin1String("tab-in"))
            keyboard.focusEntered();
        else
            qFatal("unknown key %s", qPrintable(key));
    }
}

} // namespace

// Scripts of keys drive a KeyboardPlay over a fresh FakeStickerBoard, and the tests read the
// results from both: focus and ring from the keyboard, sticker positions, repainted areas and
// counted steps from the board.
class KeyboardPlayTest : public QObject
{
    Q_OBJECT

private slots:
    void arrowsMoveTheFocusToTheNearestStickerThatWay_data()
    {
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<int>("focused");
        QTest::newRow("the first sticker when the focus first comes") << QStringList{"tab-in"} << 0;
        // Sticker 0 starts at 10,10 and sticker 2 at 100,100, as far to the right as it is down.
        // The focus passes over it to sticker 1.
        QTest::newRow("right: straight ahead beats nearer and off to the side") << QStringList{"tab-in", "right"} << 1;
        QTest::newRow("down from the top left") << QStringList{"tab-in", "down"} << 3;
        QTest::newRow("up from the bottom right") << QStringList{"tab-in", "end", "up"} << 1;
        QTest::newRow("left from the bottom right") << QStringList{"tab-in", "end", "left"} << 3;
        QTest::newRow("from the middle, right") << QStringList{"tab-in", "pagedown", "pagedown", "right"} << 1;
        QTest::newRow("from the middle, down") << QStringList{"tab-in", "pagedown", "pagedown", "down"} << 3;
        QTest::newRow("page down walks the tray order, so even a sticker no arrow leads to is reached")
            << QStringList{"tab-in", "pagedown", "pagedown"} << 2;
        QTest::newRow("page up goes round from the first to the last") << QStringList{"tab-in", "pageup"} << 4;
        QTest::newRow("nothing further that way: the focus stays") << QStringList{"tab-in", "left", "up"} << 0;
        QTest::newRow("end and home") << QStringList{"tab-in", "end"} << 4;
        QTest::newRow("home") << QStringList{"tab-in", "end", "home"} << 0;
        // Coming back gives sticker 1, where the focus was, rather than 0 as on the first entry.
        QTest::newRow("the focus is remembered when it leaves and comes back")
            << QStringList{"tab-in", "right", "leave", "tab-in"} << 1;
    }

    void arrowsMoveTheFocusToTheNearestStickerThatWay()
    {
        QFETCH(QStringList, keys);
        QFETCH(int, focused);
        FakeStickerBoard board;
        KeyboardPlay keyboard(board);
        play(keyboard, keys);
        // The column is an int, but focusedSticker() is compared as std::size_t, since QCOMPARE
        // wants both sides to be of one type.
        QCOMPARE(keyboard.focusedSticker(), std::size_t(focused));
    }

    void theRingShowsOnlyWhileTheFocusCameByKeyboard()
    {
        FakeStickerBoard board;
        KeyboardPlay keyboard(board);
        QCOMPARE(keyboard.ringRect(), std::nullopt);
        play(keyboard, {"tab-in"});
        QCOMPARE(keyboard.ringRect(), expectedRing(board.stickers[0]));
        QCOMPARE(keyboard.ringLook(), RingLook::Focus);
        // The mouse hides the ring without forgetting the focus: the next arrow still starts from
        // sticker 0 and lands on 1.
        play(keyboard, {"mouse"});
        QCOMPARE(keyboard.ringRect(), std::nullopt);
        play(keyboard, {"right"});  // a key brings it back, on the next sticker
        QCOMPARE(keyboard.ringRect(), expectedRing(board.stickers[1]));
        play(keyboard, {"leave"});
        QCOMPARE(keyboard.ringRect(), std::nullopt);
    }

    // Only where the ring was and where it is now are repainted, never the whole scene.
    void onlyTheRingsAreaIsRepainted()
    {
        FakeStickerBoard board;
        KeyboardPlay keyboard(board);
        play(keyboard, {"tab-in"});
        QCOMPARE(board.repainted, QList<QRect>{expectedRing(board.stickers[0])});
        board.repainted.clear();
        play(keyboard, {"right"});
        // Old place first, then the new one; the comparison depends on that order. The extra
        // parentheses keep the macro from splitting the list at its commas.
        QCOMPARE(board.repainted, (QList<QRect>{expectedRing(board.stickers[0]), expectedRing(board.stickers[1])}));
        board.repainted.clear();
        play(keyboard, {"enter"});  // the look changes in place
        // Picking up leaves the ring where it is, so the old and the new area are the same
        // rectangle, listed twice.
        QCOMPARE(board.repainted, (QList<QRect>{expectedRing(board.stickers[1]), expectedRing(board.stickers[1])}));
        QCOMPARE(keyboard.ringLook(), RingLook::Carried);
        board.repainted.clear();
        // A copy, because the carry changes board.stickers[1], and both the old and the new ring
        // are worked out from the place before the move.
        const QRect before = board.stickers[1];
        play(keyboard, {"down"});
        QCOMPARE(board.repainted, (QList<QRect>{expectedRing(before), expectedRing(before.translated(0, 4))}));
    }

    void aCarriedStickerMovesByOneFourOrSixteenPixels_data()
    {
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QPoint>("moved");
        QTest::addColumn<int>("steps");
        // One right and two downs of 4 px make 4,8. The whole carry counts as one step, however
        // many arrows it took.
        QTest::newRow("arrows: 4 px") << QStringList{"enter", "right", "down", "down", "enter"} << QPoint(4, 8) << 1;
        QTest::newRow("with Shift: 16 px") << QStringList{"enter", "left+shift", "enter"} << QPoint(-16, 0) << 1;
        QTest::newRow("with Ctrl: 1 px") << QStringList{"enter", "up+ctrl", "enter"} << QPoint(0, -1) << 1;
        QTest::newRow("put back: where it was picked up, no step")
            << QStringList{"enter", "right+shift", "down", "back"} << QPoint(0, 0) << 0;
        // A step is counted by where the sticker ends up, not by the keys pressed: with no net
        // move none is recorded, here and in the next row.
        QTest::newRow("picked up and put down in place: no step") << QStringList{"enter", "enter"} << QPoint(0, 0) << 0;
        QTest::newRow("moved there and back: no step")
            << QStringList{"enter", "right", "left", "enter"} << QPoint(0, 0) << 0;
        QTest::newRow("a mouse press puts it down first") << QStringList{"enter", "down", "mouse"} << QPoint(0, 4) << 1;
        QTest::newRow("leaving the scene puts it down") << QStringList{"enter", "down", "leave"} << QPoint(0, 4) << 1;
        QTest::newRow("home and end do not drop it")
            << QStringList{"enter", "down", "home", "end", "down", "enter"} << QPoint(0, 8) << 1;
        // The middle sticker's centre is at 120,115; the scene ends at 299,249.
        QTest::newRow("its centre never leaves the scene")
            << QStringList(20, QStringLiteral("right+shift")) << QPoint(299 - 120, 0) << 0;
    }

    void aCarriedStickerMovesByOneFourOrSixteenPixels()
    {
        QFETCH(QStringList, keys);
        QFETCH(QPoint, moved);
        QFETCH(int, steps);
        FakeStickerBoard board;
        KeyboardPlay keyboard(board);
        play(keyboard, {"tab-in", "pagedown", "pagedown"});  // the middle sticker
        QCOMPARE(keyboard.focusedSticker(), std::size_t(2));
        const QRect start = board.stickers[2];
        QStringList all = keys;
        // The edge row has only arrows, which would move the focus if nothing were held, so it
        // gets its pick-up here. Its 20 large steps ask for 320 px, but the centre stops at 299,
        // which is 179 from 120. It is never put down, so the steps stay 0.
        if (keys.first() != QLatin1String("enter"))
            all.prepend(QStringLiteral("enter"));
        play(keyboard, all);
        QCOMPARE(board.stickers[2].topLeft() - start.topLeft(), moved);
        QCOMPARE(board.steps, steps);
        // Nothing else ever moves.
        QCOMPARE(board.stickers[0], QRect(10, 10, 40, 30));
        QCOMPARE(board.stickers[4], QRect(210, 205, 40, 30));
    }

    // One hold at a time: the keyboard picking a sticker up while the mouse holds another puts that one down
    // where it is, one step, and the keyboard's carry then ends as its own.
    void aPickUpPutsDownWhatElseHeldASticker()
    {
        FakeStickerBoard board;
        KeyboardPlay keyboard(board);
        // The mouse's hold is set up directly on the board, and sticker 0 is moved from 10,10 to
        // 60,70 so that putting it down counts as a step.
        board.hold().pickUp(StickerHold::Holder::MouseDrag, 0);
        board.moveSticker(0, QPoint(60, 70));
        // Enter on sticker 2 ends the mouse's hold: the one step is sticker 0's, which stays at
        // 60,70, and the hold now belongs to the keyboard.
        play(keyboard, {"tab-in", "pagedown", "pagedown", "enter"});
        QCOMPARE(board.steps, 1);
        QCOMPARE(board.hold().holder(), StickerHold::Holder::Keyboard);
        QCOMPARE(board.hold().sticker(), std::size_t(2));
        QCOMPARE(board.stickers[0].topLeft(), QPoint(60, 70));
        // Putting back returns sticker 2 to 100,100 and frees the hold; the count remains 1, from
        // sticker 0 alone.
        play(keyboard, {"down", "back"});
        QCOMPARE(board.hold().holder(), StickerHold::Holder::Nobody);
        QCOMPARE(board.stickers[2], QRect(100, 100, 40, 30));
        QCOMPARE(board.steps, 1);
    }
};

QTEST_APPLESS_MAIN(KeyboardPlayTest)
#include "tst_keyboard_play.moc"
