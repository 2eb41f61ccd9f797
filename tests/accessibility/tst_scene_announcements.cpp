// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// What a listening screen reader is told as the scene is played: the sticker the keyboard goes to, after the scene
// itself when the keyboard comes in; each move of a sticker, carried by the keyboard, dragged or carried by the
// mouse, placed on a spot by a switch, or put back in place by undo; the fruit's new name when the figure changes.
#include "ListeningScreenReader.h"
#include "MouseMoves.h"
#include "RecordedGestures.h"
#include "SceneProbe.h"
#include "accessibility/AccessibleScene.h"
#include "catalogue/StickerLayout.h"

#include <QTest>

#include <algorithm>
#include <array>
#include <climits>

using namespace pictavo;
using namespace accessibilitytest;

namespace {

// The place is not the screen's origin, so a rectangle announced in scene coordinates by mistake
// would come out (-20, -10) away from the one expected.
const QPoint SceneOnScreen(20, 10);
// The two ends of the tray order, where Home and End lead; a new scene entered by the keyboard
// starts on the first.
const QString FirstSticker = QStringLiteral("left arm, yellow glove");
const QString LastSticker = QStringLiteral("orange bulb nose");

// Turns every move heard since the reader last forgot into its distance from the starting
// rectangle, in the order heard. Distances are from the start, not from the move before, so two
// steps of 4 read (4, 0), (8, 0) and a return reads (0, 0). Each move heard gives one entry, so
// one too many fails a test as surely as one missing.
QList<QPoint> offsetsHeard(const ListeningScreenReader &reader, const QString &name, const QRect &from)
{
    QList<QPoint> offsets;
    for (const Announcement &move : reader.heard(QAccessible::LocationChanged)) {
        // Only the top-left corner enters the result, so the size is checked here: a sticker must
        // keep its size while it moves.
        if (move.name == name && move.rect.size() == from.size())
            offsets << move.rect.topLeft() - from.topLeft();
        else
            offsets << QPoint(INT_MIN, INT_MIN);   // another control, or a wrong rectangle: fails the comparison
    }
    return offsets;
}

} // namespace

// Each test sets up its reader before its scene, so that announcements made while the scene is
// shown are heard too, and the scene, destroyed first, still goes while the reader is there.
class SceneAnnouncementsTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this once, before any test, so the scene's accessibility is in place before the
    // first scene is made.
    void initTestCase()
    {
        installSceneAccessibility();
    }

    void theKeyboardComingInIsHeardOnTheSticker_data()
    {
        QTest::addColumn<Qt::FocusReason>("reason");
        // Both directions are held to the same result: Shift+Tab also enters a new scene at the
        // first sticker, not at the last.
        QTest::newRow("Tab") << Qt::TabFocusReason;
        QTest::newRow("Shift+Tab") << Qt::BacktabFocusReason;
    }

    // The scene first, which Qt announces once its focus-in handler has run, then the sticker the keyboard is on:
    // a screen reader takes the last focus announced for where the keyboard is.
    void theKeyboardComingInIsHeardOnTheSticker()
    {
        QFETCH(Qt::FocusReason, reason);
        ListeningScreenReader reader;
        auto scene = newScene(SceneOnScreen);
        // newFocusedScene() enters by Tab only, so its steps are repeated here with the reason
        // under test.
        scene->activateWindow();
        // A widget gets the keyboard focus only in an active window; before that, setFocus() would
        // bring no focus-in event to announce.
        QVERIFY(QTest::qWaitForWindowActive(scene.get()));
        scene->setFocus(reason);
        // Polled while events run, because the sticker can be announced only after the focus-in
        // handler has returned. The whole list is compared, so the order counts and a third
        // announcement would fail.
        QTRY_COMPARE(reader.namesHeard(QAccessible::Focus), (QStringList{QStringLiteral("Play area"), FirstSticker}));

        // Away and back: the sticker the keyboard left is the one it comes back to.
        QTest::keyClick(scene.get(), Qt::Key_End);
        scene->clearFocus();
        // Drops what the first entry, End and the loss of focus made the reader hear, leaving only
        // the return to compare.
        reader.forget();
        scene->setFocus(reason);
        QTRY_COMPARE(reader.namesHeard(QAccessible::Focus), (QStringList{QStringLiteral("Play area"), LastSticker}));
    }

    void theFocusFollowsTheKeyboard_data()
    {
        // Each row starts on the first sticker of a new scene and lists only what is heard after
        // entry. A QKeySequence holds at most four keys, which limits the length of a row.
        QTest::addColumn<QKeySequence>("keys");
        QTest::addColumn<QStringList>("heard");
        const QString secondSticker = QStringLiteral("right arm, yellow glove");
        QTest::newRow("End") << QKeySequence(QStringLiteral("End")) << QStringList{LastSticker};
        QTest::newRow("End, Home") << QKeySequence(QStringLiteral("End, Home")) << QStringList{LastSticker, FirstSticker};
        QTest::newRow("Page Down") << QKeySequence(QStringLiteral("PgDown")) << QStringList{secondSticker};
        // Each step is heard, also a sticker visited before: second, third, then second again.
        QTest::newRow("Page Down twice, Page Up")
            << QKeySequence(QStringLiteral("PgDown, PgDown, PgUp"))
            << QStringList{secondSticker, QStringLiteral("left arm, white glove"), secondSticker};
        QTest::newRow("Page Up goes round to the last") << QKeySequence(QStringLiteral("PgUp")) << QStringList{LastSticker};
        QTest::newRow("Page Down goes round to the first")
            << QKeySequence(QStringLiteral("End, PgDown")) << QStringList{LastSticker, FirstSticker};
        // The arrows do not follow the tray order as the Page keys do: the first step ends on the
        // same sticker, but a second Right reaches an eye where a second Page Down reaches the
        // white glove.
        QTest::newRow("Right, Right") << QKeySequence(QStringLiteral("Right, Right"))
                                      << QStringList{secondSticker, QStringLiteral("left eye, green lid")};
        QTest::newRow("Down, Down") << QKeySequence(QStringLiteral("Down, Down"))
                                    << QStringList{QStringLiteral("left arm, white glove"),
                                                   QStringLiteral("left arm, frog hand")};
        QTest::newRow("Up") << QKeySequence(QStringLiteral("Up")) << QStringList{QStringLiteral("left eye, tall oval")};
        // Keys that leave the focus where it is say nothing.
        QTest::newRow("Home on the first") << QKeySequence(QStringLiteral("Home")) << QStringList{};
        // Two presses, one announcement: the second End finds the focus already there.
        QTest::newRow("End on the last") << QKeySequence(QStringLiteral("End, End")) << QStringList{LastSticker};
        // While a sticker is carried the keys move it, not the focus.
        QTest::newRow("carried: arrows, Page Down, End")
            << QKeySequence(QStringLiteral("Return, Right, PgDown, End")) << QStringList{};
        // Space lifts the sticker, Left carries it, Space puts it down, and only then does Page
        // Down move the focus, on to the second sticker.
        QTest::newRow("put down, then Page Down")
            << QKeySequence(QStringLiteral("Space, Left, Space, PgDown")) << QStringList{secondSticker};
    }

    void theFocusFollowsTheKeyboard()
    {
        QFETCH(QKeySequence, keys);
        QFETCH(QStringList, heard);
        ListeningScreenReader reader;
        auto scene = newFocusedScene(SceneOnScreen);
        QVERIFY(scene);
        // Entry makes two announcements, the scene and its first sticker. Both must have come
        // before the reader forgets, or a late one would be counted with those of the keys.
        QTRY_COMPARE(reader.namesHeard(QAccessible::Focus).size(), 2);
        reader.forget();
        QTest::keySequence(scene.get(), keys);
        // Compared without waiting, so the announcements must be there once the keys have been
        // handled.
        QCOMPARE(reader.namesHeard(QAccessible::Focus), heard);
        // What was said last is what a screen reader asking now finds focused.
        if (!heard.isEmpty())
            QCOMPARE(focusedStickerName(*scene), heard.last());
    }

    void aStickerCarriedByTheKeyboardIsHeardAtEachPlace_data()
    {
        QTest::addColumn<QKeySequence>("keys");
        QTest::addColumn<QString>("sticker");
        QTest::addColumn<QList<QPoint>>("offsets");
        // A plain arrow carries a sticker 4 pixels; the next rows show 16 with Shift and 1 with
        // Ctrl.
        QTest::newRow("Enter, Right") << QKeySequence(QStringLiteral("Return, Right")) << FirstSticker
                                      << QList<QPoint>{{4, 0}};
        QTest::newRow("Space, Shift+Down") << QKeySequence(QStringLiteral("Space, Shift+Down")) << FirstSticker
                                           << QList<QPoint>{{0, 16}};
        QTest::newRow("Enter, Ctrl+Left") << QKeySequence(QStringLiteral("Return, Ctrl+Left")) << FirstSticker
                                          << QList<QPoint>{{-1, 0}};
        // Esc is heard as one move straight back to the start, not as the two steps undone.
        QTest::newRow("Esc puts it back") << QKeySequence(QStringLiteral("Return, Right, Right, Esc")) << FirstSticker
                                          << QList<QPoint>{{4, 0}, {8, 0}, {0, 0}};
        // The second Return puts the sticker down, so the second Down moves the focus and adds no
        // offset.
        QTest::newRow("put down, then the arrows walk")
            << QKeySequence(QStringLiteral("Return, Down, Return, Down")) << FirstSticker << QList<QPoint>{{0, 4}};
        QTest::newRow("after a walk with Page Down")
            << QKeySequence(QStringLiteral("PgDown, Return, Up")) << QStringLiteral("right arm, yellow glove")
            << QList<QPoint>{{0, -4}};
    }

    void aStickerCarriedByTheKeyboardIsHeardAtEachPlace()
    {
        QFETCH(QKeySequence, keys);
        QFETCH(QString, sticker);
        QFETCH(QList<QPoint>, offsets);
        ListeningScreenReader reader;
        auto scene = newFocusedScene(SceneOnScreen);
        QVERIFY(scene);
        QList<QRect> before;
        // Taken before the keys are sent, since afterwards a carried sticker would report its new
        // place. Nothing is forgotten in between, so a move announced on showing or entering the
        // scene would fail the test too.
        for (const StickerPlace &place : stickerPlaces())
            before << accessibleSticker(*scene, place.number)->rect();
        // Looks a sticker up by name; the rectangles were stored in the order of stickerPlaces(),
        // so one index serves both. An unknown name gives a null rectangle, whose size matches no
        // sticker.
        const auto startOf = [&](const QString &name) {
            for (std::size_t index = 0; index < stickerPlaces().size(); ++index) {
                if (nameOf(accessibleSticker(*scene, stickerPlaces()[index].number)) == name)
                    return before[qsizetype(index)];
            }
            return QRect();
        };
        QTest::keySequence(scene.get(), keys);
        QCOMPARE(offsetsHeard(reader, sticker, startOf(sticker)), offsets);
    }

    void aStickerDraggedWithTheMouseIsHeardAtEachPlace()
    {
        ListeningScreenReader reader;
        auto scene = newScene(SceneOnScreen);
        const QRect before = accessibleSticker(*scene, 49)->rect();
        // Mouse positions are given in scene coordinates, unlike the rectangle above, which is on
        // screen; only differences are compared, so the two never mix.
        const QPoint grab = scene->Image(49)->geometry().center();
        QTest::mousePress(scene.get(), Qt::LeftButton, {}, grab);
        testsupport::sendMouseMove(scene.get(), grab + QPoint(10, 5), Qt::LeftButton);
        testsupport::sendMouseMove(scene.get(), grab + QPoint(-30, 40), Qt::LeftButton);
        QTest::mouseRelease(scene.get(), Qt::LeftButton, {}, grab + QPoint(-30, 40));
        // With the button up, this move must not be heard: the sticker was let go at (-30, 40).
        testsupport::sendMouseMove(scene.get(), grab + QPoint(50, 50), Qt::NoButton);
        QCOMPARE(offsetsHeard(reader, QStringLiteral("round orange nose"), before),
                 (QList<QPoint>{{10, 5}, {-30, 40}}));
    }

    void aStickerCarriedWithAClickIsHeardAtEachPlace_data()
    {
        QTest::addColumn<bool>("putBack");
        QTest::addColumn<QList<QPoint>>("offsets");
        QTest::newRow("put down with a click") << false << QList<QPoint>{{20, -10}, {60, 30}};
        QTest::newRow("put back with Esc") << true << QList<QPoint>{{20, -10}, {60, 30}, {0, 0}};
    }

    void aStickerCarriedWithAClickIsHeardAtEachPlace()
    {
        QFETCH(bool, putBack);
        QFETCH(QList<QPoint>, offsets);
        ListeningScreenReader reader;
        auto scene = newFocusedScene(SceneOnScreen);
        QVERIFY(scene);
        // Set before the click, which then picks the sticker up, so that the moves below carry it
        // with no button held.
        scene->setClickToCarry(true);
        const QRect before = accessibleSticker(*scene, 47)->rect();
        const QPoint grab = scene->Image(47)->geometry().center();
        testsupport::replay(scene.get(), testsupport::recordedGesture(QStringLiteral("click")), Qt::LeftButton, grab);
        testsupport::sendMouseMove(scene.get(), grab + QPoint(20, -10), Qt::NoButton);
        testsupport::sendMouseMove(scene.get(), grab + QPoint(60, 30), Qt::NoButton);
        if (putBack)
            QTest::keyClick(scene.get(), Qt::Key_Escape);
        else
            testsupport::replay(scene.get(), testsupport::recordedGesture(QStringLiteral("click")), Qt::LeftButton,
                                grab + QPoint(60, 30));
        // Moves on after either ending, to show that the sticker no longer follows the mouse: no
        // offset of (90, 90) is expected.
        testsupport::sendMouseMove(scene.get(), grab + QPoint(90, 90), Qt::NoButton);
        QVERIFY(!scene->holdsSticker());
        QCOMPARE(offsetsHeard(reader, QStringLiteral("red triangle nose"), before), offsets);
    }

    void aStickerPlacedByASwitchIsHeardOnItsSpot()
    {
        ListeningScreenReader reader;
        auto scene = newScene(SceneOnScreen);
        // The call below names the sticker by 0 while the test watches Image1, so the two must be
        // the same sticker.
        QCOMPARE(stickerPlaces().front().number, 1);
        const QRect before = accessibleSticker(*scene, 1)->rect();
        scene->placeScannedSticker(0, scene->Image(1)->geometry().topLeft() + QPoint(150, 40));
        QCOMPARE(offsetsHeard(reader, FirstSticker, before), (QList<QPoint>{{150, 40}}));
    }

    // Undo and redo, and a picture kept from last time, place stickers all at once: each one that moves is heard.
    void stickersPlacedAllAtOnceAreHeardEach()
    {
        ListeningScreenReader reader;
        auto scene = newScene(SceneOnScreen);
        const QRect nose = accessibleSticker(*scene, 49)->rect();
        const QRect arm = accessibleSticker(*scene, 1)->rect();
        std::array<QPoint, StickerCount> positions = scene->stickerPositions();
        positions.front() += QPoint(100, 0);
        // Positions go by tray order, and the 52 stickers have numbers up to 53, so a number
        // cannot serve as an index; the place of Image49 is searched for.
        positions[std::size_t(std::find_if(stickerPlaces().begin(), stickerPlaces().end(),
                                           [](const StickerPlace &place) { return place.number == 49; })
                              - stickerPlaces().begin())] += QPoint(-5, -200);
        scene->placeStickers(positions);
        const QList<Announcement> moves = reader.heard(QAccessible::LocationChanged);
        // All stickers are placed but only two have new positions; the others must stay silent.
        QCOMPARE(moves.size(), 2);
        QCOMPARE(moves[0].name, FirstSticker);
        QCOMPARE(moves[0].rect, arm.translated(100, 0));
        QCOMPARE(moves[1].name, QStringLiteral("round orange nose"));
        QCOMPARE(moves[1].rect, nose.translated(-5, -200));
        reader.forget();
        // The same positions again move nothing, so nothing may be heard.
        scene->placeStickers(positions);
        QCOMPARE(reader.heard(QAccessible::LocationChanged).size(), 0);
    }

    void theFigureIsHeardUnderItsNewName()
    {
        ListeningScreenReader reader;
        auto scene = newScene(SceneOnScreen);
        // A new scene already shows the apple, so setting it again changes no name.
        scene->setShownBackground(1);
        QCOMPARE(reader.heard(QAccessible::NameChanged).size(), 0);
        scene->setShownBackground(4);
        scene->setShownBackground(2);
        // The names must be those held when each change was announced; read only now, both would
        // be the tomato.
        QCOMPARE(reader.namesHeard(QAccessible::NameChanged), (QStringList{QStringLiteral("pear"), QStringLiteral("tomato")}));
    }

    // "Clean Up" destroys a scene that may have the keyboard and a carried sticker while a screen reader listens:
    // whatever the screen reader asks afterwards about what it heard of finds nothing, and the window no scene.
    void aSceneGoesWhileAScreenReaderListens()
    {
        ListeningScreenReader reader;
        QWidget window;
        window.resize(829, 578);
        // The window owns the scene, but deleting it below takes it out of the window first, so it
        // is not destroyed twice.
        auto *scene = new TForm2(&window);
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        scene->setFocus(Qt::TabFocusReason);
        QTRY_COMPARE(reader.namesHeard(QAccessible::Focus).size(), 2);
        QTest::keySequence(scene, QKeySequence(QStringLiteral("End, Return, Left")));
        QVERIFY(scene->holdsSticker());
        const QList<Announcement> heard = reader.heard(QAccessible::Focus) + reader.heard(QAccessible::LocationChanged);
        // Three focus announcements, for the scene, the first sticker and the last, and one move
        // for Left.
        QCOMPARE(heard.size(), 4);
        delete scene;
        QCoreApplication::processEvents();
        // Ids are asked about, not pointers, because an id can still be looked up after its
        // interface is gone.
        for (const Announcement &announcement : heard)
            QCOMPARE(QAccessible::accessibleInterface(announcement.id), nullptr);
        QCOMPARE(QAccessible::queryAccessibleInterface(&window)->childCount(), 0);
    }
};

QTEST_MAIN(SceneAnnouncementsTest)
#include "tst_scene_announcements.moc"
