// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The scene as a widget: its start layout, hit testing at the start overlaps, dragging with every button and
// every quick gesture, drags that lose the mouse, and what each move repaints.
#include "MouseMoves.h"
#include "PictureStore.h"
#include "RecordedGestures.h"
#include "StoredPictureRecord.h"
#include "Unit2.h"

#include <QApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QTest>

using namespace pictavo;

namespace {

const QSize SceneSize(829, 578);

std::unique_ptr<TForm2> newScene()
{
    auto scene = std::make_unique<TForm2>();
    scene->resize(SceneSize);
    // Shown off screen, so the scene gets its size and lays itself out as in the main window.
    scene->setAttribute(Qt::WA_DontShowOnScreen);
    scene->show();
    return scene;
}

QPoint centre(const WindowlessControl &control)
{
    return control.geometry().center();
}

// Collects the areas the scene is asked to paint.
class PaintRecorder final : public QObject
{
public:
    QRegion painted;
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            painted += static_cast<QPaintEvent *>(event)->region();
        return false;
    }
};

} // namespace

class SceneTest : public QObject
{
    Q_OBJECT

private slots:
    void startsWithBackgroundStickersAndLabelInStackingOrder()
    {
        const auto scene = newScene();
        const auto &controls = scene->controls().controls();
        QCOMPARE(controls.size(), std::size_t{54});
        QCOMPARE(controls.front().get(), scene->EcranTImage);
        QCOMPARE(controls.back().get(), scene->Label1);
        QCOMPARE(controls[1].get(), scene->Image(1));
        for (int number = 3; number <= 53; ++number)
            QCOMPARE(controls[static_cast<std::size_t>(number - 1)].get(), scene->Image(number));
        QVERIFY(!scene->Image(2));
        QVERIFY(!scene->Dragging());
    }

    void backgroundFillsTheSceneWithItsPictureCentred()
    {
        const auto scene = newScene();
        QCOMPARE(scene->EcranTImage->geometry(), QRect(QPoint(0, 0), SceneSize));
        const Picture *picture = scene->EcranTImage->picture().graphic();
        QVERIFY(picture);
        QCOMPARE(picture->naturalSize(), QSize(451, 408));
        const QImage image = scene->grab().toImage();
        // The frame's dark edge starts at 189, 85; left of and above it the scene is white.
        QCOMPARE(image.pixel(188, 200), qRgb(255, 255, 255));
        QVERIFY(qGray(image.pixel(190, 200)) < 80);
        QCOMPARE(image.pixel(300, 84), qRgb(255, 255, 255));
        QVERIFY(qGray(image.pixel(300, 86)) < 80);
    }

    // Every sticker takes its picture's natural size and none starts over the figure or under the toolbar.
    void stickersStartInTheMarginsAtTheirPicturesSize()
    {
        const auto scene = newScene();
        const QRect figure(189, 85, 451, 408);
        const QRect toolbar(4, 4, 633, 77);
        int stickers = 0;
        for (int number = 1; number <= 53; ++number) {
            const PictureControl *sticker = scene->Image(number);
            if (!sticker)
                continue;
            ++stickers;
            QVERIFY(sticker->picture().graphic());
            QCOMPARE(sticker->geometry().size(), sticker->picture().graphic()->naturalSize());
            QVERIFY2(!sticker->geometry().intersects(figure), qPrintable(QString::number(number)));
            QVERIFY2(!sticker->geometry().intersects(toolbar), qPrintable(QString::number(number)));
            QVERIFY(QRect(QPoint(0, 0), SceneSize).contains(sticker->geometry()));
        }
        QCOMPARE(stickers, 52);
        QCOMPARE(scene->Image(1)->geometry(), QRect(8, 84, 96, 90));
        QCOMPARE(scene->Image(53)->geometry(), QRect(252, 509, 42, 44));
        QCOMPARE(scene->Label1->geometry().topLeft(), QPoint(352, 560));
    }

    // Where stickers overlap at the start, the later one lies on top and takes the press.
    void laterStickerTakesPressesInAStartOverlap_data()
    {
        QTest::addColumn<int>("upper");
        QTest::addColumn<int>("lower");
        const QList<QPair<int, int>> overlaps{{3, 1},   {4, 3},   {5, 4},   {6, 5},   {7, 6},   {9, 7},   {9, 8},
                                             {11, 10}, {12, 11}, {13, 11}, {13, 12}, {36, 12}, {41, 21}, {43, 25},
                                             {35, 34}, {36, 34}, {38, 36}, {40, 38}, {40, 39}};
        for (const auto &[upper, lower] : overlaps)
            QTest::addRow("Image%d over Image%d", upper, lower) << upper << lower;
    }

    void laterStickerTakesPressesInAStartOverlap()
    {
        QFETCH(int, upper);
        QFETCH(int, lower);
        const auto scene = newScene();
        const QRect common = scene->Image(upper)->geometry() & scene->Image(lower)->geometry();
        QVERIFY(!common.isEmpty());
        bool upperHit = false;
        for (int y = common.top(); y <= common.bottom(); ++y) {
            for (int x = common.left(); x <= common.right(); ++x) {
                const WindowlessControl *hit = scene->controls().controlAt(QPoint(x, y));
                QVERIFY(hit != scene->Image(lower));
                upperHit = upperHit || hit == scene->Image(upper);
            }
        }
        QVERIFY(upperHit);
    }

    void dragMovesTheStickerWithTheGrabbedPointUnderThePointer_data()
    {
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::newRow("left") << Qt::LeftButton;
        QTest::newRow("right") << Qt::RightButton;
        QTest::newRow("middle") << Qt::MiddleButton;
    }

    void dragMovesTheStickerWithTheGrabbedPointUnderThePointer()
    {
        QFETCH(Qt::MouseButton, button);
        const auto scene = newScene();
        PictureControl *eye = scene->Image(20);
        const QRect start = eye->geometry();
        const QPoint grab = start.topLeft() + QPoint(10, 12);
        QTest::mousePress(scene.get(), button, {}, grab);
        QVERIFY(scene->Dragging());
        QCOMPARE(scene->DragStartX, 10);
        QCOMPARE(scene->DragStartY, 12);
        // Over other stickers, the label and past the scene's edge: only the pressed sticker moves.
        for (const QPoint to : {QPoint(400, 300), QPoint(360, 565), QPoint(-50, 700)}) {
            QTest::mouseMove(scene.get(), to);
            QCOMPARE(eye->geometry(), QRect(to - QPoint(10, 12), start.size()));
        }
        QTest::mouseRelease(scene.get(), button, {}, QPoint(-50, 700));
        QVERIFY(!scene->Dragging());
        testsupport::sendMouseMove(scene.get(), QPoint(100, 100));
        QCOMPARE(eye->geometry().topLeft(), QPoint(-60, 688));
        // Dragging never changes the stacking order.
        QCOMPARE(scene->controls().controls()[19].get(), eye);
    }

    // Under a finger the toy plays as with the left button: Qt turns the touch into mouse input.
    void fingerDragsAStickerAsTheLeftButtonDoes()
    {
        const auto scene = newScene();
        const std::unique_ptr<QPointingDevice> finger(QTest::createTouchDevice());
        PictureControl *eye = scene->Image(20);
        const QRect start = eye->geometry();
        const QPoint grab = start.topLeft() + QPoint(10, 12);
        QTest::touchEvent(scene.get(), finger.get()).press(0, grab);
        QVERIFY(scene->Dragging());
        QTest::touchEvent(scene.get(), finger.get()).move(0, grab + QPoint(-200, 150));
        QTest::touchEvent(scene.get(), finger.get()).release(0, grab + QPoint(-200, 150));
        QCOMPARE(eye->geometry(), start.translated(-200, 150));
        QVERIFY(!scene->Dragging());
    }

    void pressAndReleaseWithoutMovingMovesNothing()
    {
        const auto scene = newScene();
        const QRect start = scene->Image(47)->geometry();
        QTest::mouseClick(scene.get(), Qt::LeftButton, {}, centre(*scene->Image(47)));
        QCOMPARE(scene->Image(47)->geometry(), start);
        QVERIFY(!scene->Dragging());
    }

    // Quick presses as Qt really delivers them: the second press of a double click comes as a double-click event,
    // and it starts a drag of its own, with its own grab point, like any press.
    void everyPressOfAQuickGestureStartsADrag_data()
    {
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::addColumn<QString>("gesture");
        QTest::addColumn<QPoint>("moved");
        for (const auto &[name, button] : {std::pair{"left", Qt::LeftButton}, std::pair{"right", Qt::RightButton},
                                          std::pair{"middle", Qt::MiddleButton}}) {
            QTest::addRow("%s click", name) << button << QStringLiteral("click") << QPoint(0, 0);
            QTest::addRow("%s double click", name) << button << QStringLiteral("double click") << QPoint(0, 0);
            QTest::addRow("%s double click and drag", name)
                << button << QStringLiteral("double click and drag") << QPoint(25, 12);
        }
    }

    void everyPressOfAQuickGestureStartsADrag()
    {
        QFETCH(Qt::MouseButton, button);
        QFETCH(QString, gesture);
        QFETCH(QPoint, moved);
        const auto scene = newScene();
        PictureControl *nose = scene->Image(49);
        const QRect start = nose->geometry();
        testsupport::replay(scene.get(), testsupport::recordedGesture(gesture), button, start.topLeft() + QPoint(7, 9));
        QCOMPARE(nose->geometry(), start.translated(moved));
        QVERIFY(!scene->Dragging());
        QCOMPARE(scene->controls().capture(), nullptr);
    }

    // The window system took the mouse away while a button was held: the drag ends, the sticker stays where it
    // was last drawn, and moving the pointer afterwards moves nothing.
    void dragEndsWhenTheMouseIsTakenAway_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("scene hidden (window minimised)") << QStringLiteral("hide");
        QTest::newRow("window deactivated") << QStringLiteral("deactivate");
        QTest::newRow("a move with no button held") << QStringLiteral("buttonless move");
    }

    void dragEndsWhenTheMouseIsTakenAway()
    {
        QFETCH(QString, how);
        const auto scene = newScene();
        PictureControl *eye = scene->Image(22);
        const QPoint grab = centre(*eye);
        QTest::mousePress(scene.get(), Qt::LeftButton, {}, grab);
        QTest::mouseMove(scene.get(), grab + QPoint(-100, 40));
        const QRect dropped = eye->geometry();
        if (how == QLatin1String("hide")) {
            scene->hide();
            scene->show();
        } else if (how == QLatin1String("deactivate")) {
            QEvent deactivate(QEvent::WindowDeactivate);
            QApplication::sendEvent(scene.get(), &deactivate);
        } else {
            testsupport::sendMouseMove(scene.get(), centre(*scene->Image(47)), Qt::NoButton);
        }
        QVERIFY(!scene->Dragging());
        QCOMPARE(scene->controls().capture(), nullptr);
        // The release went to another window; the pointer comes back over the stickers.
        testsupport::sendMouseMove(scene.get(), centre(*scene->Image(47)), Qt::NoButton);
        testsupport::sendMouseMove(scene.get(), QPoint(300, 300), Qt::NoButton);
        QCOMPARE(eye->geometry(), dropped);
        QCOMPARE(scene->Image(47)->geometry().topLeft(), QPoint(548, 509));
        // QTest remembers the button it pressed; let it go where it changes nothing.
        QTest::mouseRelease(scene.get(), Qt::LeftButton, {}, QPoint(300, 300));
        QCOMPARE(eye->geometry(), dropped);
    }

    // Left held, right pressed and released: the drag ends at the right release; the left release does nothing.
    void firstReleaseOfAnyButtonEndsTheDrag()
    {
        const auto scene = newScene();
        PictureControl *arm = scene->Image(1);
        const QPoint grab = centre(*arm);
        QTest::mousePress(scene.get(), Qt::LeftButton, {}, grab);
        QTest::mouseMove(scene.get(), grab + QPoint(20, 0));
        QTest::mousePress(scene.get(), Qt::RightButton, Qt::NoModifier, grab + QPoint(20, 0));
        QTest::mouseRelease(scene.get(), Qt::RightButton, {}, grab + QPoint(20, 0));
        QVERIFY(!scene->Dragging());
        const QRect dropped = arm->geometry();
        QCOMPARE(dropped.topLeft(), QPoint(8 + 20, 84));
        QTest::mouseMove(scene.get(), grab + QPoint(40, 30));
        QTest::mouseRelease(scene.get(), Qt::LeftButton, {}, grab + QPoint(40, 30));
        QCOMPARE(arm->geometry(), dropped);
    }

    void pressOutsideAStickerThenMovingOverStickersMovesNothing_data()
    {
        QTest::addColumn<QPoint>("pressAt");
        QTest::newRow("white surface") << QPoint(600, 570);
        QTest::newRow("background figure") << QPoint(400, 300);
        QTest::newRow("link label") << QPoint(360, 565);
    }

    void pressOutsideAStickerThenMovingOverStickersMovesNothing()
    {
        QFETCH(QPoint, pressAt);
        const auto scene = newScene();
        QList<QRect> before;
        for (const auto &control : scene->controls().controls())
            before << control->geometry();
        QTest::mousePress(scene.get(), Qt::LeftButton, {}, pressAt);
        QTest::mouseMove(scene.get(), centre(*scene->Image(40)));
        QTest::mouseMove(scene.get(), centre(*scene->Image(1)));
        QTest::mouseRelease(scene.get(), Qt::LeftButton, {}, centre(*scene->Image(1)));
        testsupport::sendMouseMove(scene.get(), centre(*scene->Image(3)));
        QList<QRect> after;
        for (const auto &control : scene->controls().controls())
            after << control->geometry();
        QCOMPARE(after, before);
        QVERIFY(!scene->Dragging());
    }

    // The pressed sticker passes under later stickers and the label, and over earlier ones.
    void draggedStickerKeepsItsPlaceInTheStack()
    {
        const auto scene = newScene();
        PictureControl *ear = scene->Image(10);
        PictureControl *nose = scene->Image(53);
        const QPoint grab = centre(*ear);
        QTest::mousePress(scene.get(), Qt::LeftButton, {}, grab);
        QTest::mouseMove(scene.get(), centre(*nose));
        QTest::mouseRelease(scene.get(), Qt::LeftButton, {}, centre(*nose));
        QCOMPARE(scene->controls().controlAt(centre(*nose)), nose);
        QTest::mousePress(scene.get(), Qt::LeftButton, {}, centre(*nose));
        QTest::mouseMove(scene.get(), centre(*scene->Image(1)));
        QTest::mouseRelease(scene.get(), Qt::LeftButton, {}, centre(*scene->Image(1)));
        QCOMPARE(scene->controls().controlAt(centre(*nose)), nose);
    }

    // A move repaints exactly where the sticker was and where it is now.
    void moveRepaintsExactlyTheOldAndNewRectangles()
    {
        const auto scene = newScene();
        PaintRecorder recorder;
        scene->installEventFilter(&recorder);
        PictureControl *eye = scene->Image(39);
        const QRect before = eye->geometry();
        QTest::mousePress(scene.get(), Qt::LeftButton, {}, centre(*eye));
        QCoreApplication::processEvents();
        recorder.painted = QRegion();
        QTest::mouseMove(scene.get(), centre(*eye) + QPoint(5, 3));
        QCoreApplication::processEvents();
        QCOMPARE(eye->geometry(), before.translated(5, 3));
        // Qt may merge the two into their bounding rectangle, but never paints beyond it.
        const QRegion expected = QRegion(before) + QRegion(before.translated(5, 3));
        QCOMPARE(recorder.painted & expected, expected);
        QCOMPARE(recorder.painted - QRegion(expected.boundingRect()), QRegion());
    }

    void stickerShowsTheBackgroundAroundItsDrawing()
    {
        const auto scene = newScene();
        PictureControl *mouth = scene->Image(41);
        // Lay the mouth over the apple's plain green front, then look at a corner of its rectangle.
        QTest::mousePress(scene.get(), Qt::LeftButton, {}, mouth->geometry().topLeft());
        QTest::mouseMove(scene.get(), QPoint(370, 330));
        QTest::mouseRelease(scene.get(), Qt::LeftButton, {}, QPoint(370, 330));
        const QImage image = scene->grab().toImage();
        const QRgb corner = image.pixel(mouth->geometry().bottomLeft() + QPoint(1, -1));
        QVERIFY2(qGreen(corner) > qRed(corner) + 40, "the apple's green shows through");
    }
};

QTEST_MAIN(SceneTest)
#include "tst_scene.moc"
