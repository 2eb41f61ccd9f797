// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The scene as a screen reader reads it: a play area of 54 children, the figure named by its fruit, every sticker a
// picture named from the catalogue at its place on screen, the link named by the host and followed by a press, the
// sticker the keyboard is on said to have the focus; and while no assistive technology listens, no control is given
// an accessible interface, however the scene is played.
#include "MouseMoves.h"
#include "RecordedGestures.h"
#include "RecordingOpener.h"
#include "SceneProbe.h"
#include "accessibility/AccessibleControl.h"
#include "accessibility/AccessibleScene.h"
#include "catalogue/StickerLayout.h"
#include "web/WebSite.h"

#include <QTest>

#include <array>
#include <set>

using namespace pictavo;
using namespace accessibilitytest;

namespace {

const QPoint SceneOnScreen(40, 30);

} // namespace

class AccessibleSceneTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        installSceneAccessibility();
    }

    void theSceneIsAPlayAreaOfItsFiftyFourControls()
    {
        auto scene = newScene(SceneOnScreen);
        QAccessibleInterface *play = accessibleScene(*scene);
        QVERIFY(play);
        QCOMPARE(play->role(), QAccessible::Pane);
        QCOMPARE(nameOf(play), QStringLiteral("Play area"));
        QVERIFY(!play->text(QAccessible::Description).isEmpty());
        QCOMPARE(play->childCount(), 54);
        for (int index = 0; index < play->childCount(); ++index) {
            QAccessibleInterface *child = play->child(index);
            QVERIFY(child && child->isValid());
            QCOMPARE(child->parent(), play);
            QCOMPARE(play->indexOfChild(child), index);
            QCOMPARE(play->child(index), child);
            QCOMPARE(child->childCount(), 0);
            QCOMPARE(child->window(), scene->windowHandle());
        }
        QCOMPARE(play->child(54), nullptr);
        QCOMPARE(play->child(-1), nullptr);
    }

    // Bottom to top, as the scene stacks them: the figure, the stickers in tray order, the link.
    void theChildrenComeInStackingOrder()
    {
        auto scene = newScene(SceneOnScreen);
        QCOMPARE(accessibleChildIndex(*scene, *scene->EcranTImage), 0);
        for (std::size_t place = 0; place < stickerPlaces().size(); ++place)
            QCOMPARE(accessibleChildIndex(*scene, *scene->Image(stickerPlaces()[place].number)), int(place) + 1);
        QCOMPARE(accessibleChildIndex(*scene, *scene->Label1), 53);
        QCOMPARE(nameOf(accessibleScene(*scene)->child(1)), QStringLiteral("left arm, yellow glove"));
        QCOMPARE(nameOf(accessibleScene(*scene)->child(52)), QStringLiteral("orange bulb nose"));
    }

    void aStickerIsAPictureNamedFromTheCatalogueWhereItLies_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("inScene");
        QTest::newRow("Image1") << 1 << "left arm, yellow glove" << QRect(8, 84, 96, 90);
        QTest::newRow("Image8") << 8 << "right arm, showing muscles" << QRect(84, 480, 104, 95);
        QTest::newRow("Image12") << 12 << "right eyebrow, grey and bushy" << QRect(728, 309, 53, 42);
        QTest::newRow("Image20") << 20 << "left eye, pink lid and lashes" << QRect(639, 5, 45, 39);
        QTest::newRow("Image34") << 34 << "two eyes and a grey nose" << QRect(640, 261, 79, 70);
        QTest::newRow("Image49") << 49 << "round orange nose" << QRect(456, 517, 51, 39);
        QTest::newRow("Image53") << 53 << "orange bulb nose" << QRect(252, 509, 42, 44);
    }

    void aStickerIsAPictureNamedFromTheCatalogueWhereItLies()
    {
        QFETCH(int, number);
        QFETCH(QString, name);
        QFETCH(QRect, inScene);
        auto scene = newScene(SceneOnScreen);
        QAccessibleInterface *sticker = accessibleSticker(*scene, number);
        QCOMPARE(sticker->role(), QAccessible::Graphic);
        QCOMPARE(nameOf(sticker), name);
        QCOMPARE(sticker->rect(), inScene.translated(SceneOnScreen));
        QVERIFY(sticker->state().focusable);
        QVERIFY(!sticker->state().offscreen);
        QVERIFY(!sticker->state().invisible);
        QCOMPARE(sticker->actionInterface(), nullptr);
    }

    void everyStickerHasANameOfItsOwn()
    {
        auto scene = newScene(SceneOnScreen);
        std::set<QString> names;
        for (const StickerPlace &place : stickerPlaces()) {
            const QString name = nameOf(accessibleSticker(*scene, place.number));
            QVERIFY2(!name.isEmpty(), qPrintable(QStringLiteral("Image%1").arg(place.number)));
            QVERIFY2(names.insert(name).second, qPrintable(name));
        }
    }

    void theFigureIsNamedByTheFruitItShows_data()
    {
        QTest::addColumn<int>("background");
        QTest::addColumn<QString>("fruit");
        QTest::newRow("1") << 1 << "apple";
        QTest::newRow("2") << 2 << "tomato";
        QTest::newRow("3") << 3 << "pumpkin";
        QTest::newRow("4") << 4 << "pear";
    }

    void theFigureIsNamedByTheFruitItShows()
    {
        QFETCH(int, background);
        QFETCH(QString, fruit);
        auto scene = newScene(SceneOnScreen);
        QAccessibleInterface *figure = accessibleControl(*scene, *scene->EcranTImage);
        QCOMPARE(nameOf(figure), QStringLiteral("apple"));
        scene->setShownBackground(background);
        QCOMPARE(nameOf(figure), fruit);
        QCOMPARE(figure->role(), QAccessible::Graphic);
        // Where the figure is drawn, centred at its natural size, not the whole scene its control fills.
        QCOMPARE(figure->rect(), QRect(QPoint(189, 85), QSize(451, 408)).translated(SceneOnScreen));
        QCOMPARE(figure->actionInterface(), nullptr);
    }

    void theLinkIsNamedByTheHostAndAPressFollowsIt()
    {
        testsupport::RecordingOpener opener;
        ScopedUrlOpener scoped(opener);
        auto scene = newScene(SceneOnScreen);
        QAccessibleInterface *link = accessibleControl(*scene, *scene->Label1);
        QCOMPARE(link->role(), QAccessible::Link);
        QCOMPARE(nameOf(link), siteAddress());
        QVERIFY(link->state().linked);
        QCOMPARE(link->rect(), scene->Label1->geometry().translated(SceneOnScreen));
        QAccessibleActionInterface *actions = link->actionInterface();
        QVERIFY(actions);
        QCOMPARE(actions->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
        actions->doAction(QAccessibleActionInterface::pressAction());
        // Followed from the event loop, as a click would be, not while the screen reader waits for its answer.
        QCOMPARE(opener.opened.size(), 0);
        QTRY_COMPARE(opener.opened, QList<QUrl>{QUrl(QStringLiteral("http://") + siteAddress())});
    }

    // Whatever is drawn on top at a point is what a screen reader finds there.
    void theControlOnTopIsFoundAtAPoint()
    {
        auto scene = newScene(SceneOnScreen);
        QAccessibleInterface *play = accessibleScene(*scene);
        const auto at = [&](QPoint inScene) {
            const QPoint onScreen = inScene + SceneOnScreen;
            return play->childAt(onScreen.x(), onScreen.y());
        };
        QCOMPARE(at(scene->Image(12)->geometry().center()), accessibleSticker(*scene, 12));
        QCOMPARE(at(QPoint(414, 300)), accessibleControl(*scene, *scene->EcranTImage));
        QCOMPARE(at(scene->Label1->geometry().center()), accessibleControl(*scene, *scene->Label1));
        QCOMPARE(at(QPoint(400, 30)), nullptr);   // white, above the figure
        // Image3 lies above Image1 where they overlap.
        const QRect overlap = scene->Image(1)->geometry() & scene->Image(3)->geometry();
        QVERIFY(!overlap.isEmpty());
        QCOMPARE(at(overlap.center()), accessibleSticker(*scene, 3));
    }

    void theStickerTheKeyboardIsOnHasTheFocus()
    {
        auto scene = newFocusedScene(SceneOnScreen);
        QVERIFY(scene);
        QAccessibleInterface *first = accessibleSticker(*scene, 1);
        QVERIFY(first->state().focused);
        QCOMPARE(accessibleScene(*scene)->focusChild(), first);
        QTest::keyClick(scene.get(), Qt::Key_End);
        QAccessibleInterface *last = accessibleSticker(*scene, 53);
        QVERIFY(last->state().focused);
        QVERIFY(!first->state().focused);
        QCOMPARE(accessibleScene(*scene)->focusChild(), last);
        int focused = 0;
        for (const StickerPlace &place : stickerPlaces())
            focused += accessibleSticker(*scene, place.number)->state().focused ? 1 : 0;
        QCOMPARE(focused, 1);
        // Once the keyboard goes elsewhere, no sticker has it.
        scene->clearFocus();
        QVERIFY(!last->state().focused);
        QVERIFY(accessibleScene(*scene)->focusChild() != last);
    }

    void withoutTheKeyboardNoStickerHasTheFocus()
    {
        auto scene = newScene(SceneOnScreen);
        for (const StickerPlace &place : stickerPlaces())
            QVERIFY(!accessibleSticker(*scene, place.number)->state().focused);
    }

    // The mouse does not keep a sticker inside the scene; one dragged beyond its edge is still there, out of sight.
    void aStickerDraggedOutOfTheSceneIsOffScreen()
    {
        auto scene = newScene(SceneOnScreen);
        const QPoint grab = scene->Image(49)->geometry().center();
        QTest::mousePress(scene.get(), Qt::LeftButton, {}, grab);
        testsupport::sendMouseMove(scene.get(), QPoint(-200, grab.y()), Qt::LeftButton);
        QTest::mouseRelease(scene.get(), Qt::LeftButton, {}, QPoint(-200, grab.y()));
        QAccessibleInterface *sticker = accessibleSticker(*scene, 49);
        QVERIFY(sticker->state().offscreen);
        QCOMPARE(sticker->rect(), scene->Image(49)->geometry().translated(SceneOnScreen));
        QVERIFY(sticker->rect().right() < SceneOnScreen.x());
    }

    // Qt describes a widget whenever it is shown, listened to or not; were the scene to announce its moves and its
    // focus without asking first whether anyone listens, Qt would build an interface for the control named.
    void noControlIsDescribedWhileNoneListens()
    {
        QVERIFY(!QAccessible::isActive());
        QCOMPARE(testing::LiveInstances<AccessibleControl>::count(), 0);
        auto scene = newFocusedScene(SceneOnScreen);
        QVERIFY(scene);
        // The focus walked and a sticker carried with the keyboard, another put back with Esc.
        QTest::keySequence(scene.get(), QKeySequence(QStringLiteral("End, Return, Left, Return")));
        QTest::keySequence(scene.get(), QKeySequence(QStringLiteral("PgDown, Down, Space, Esc")));
        // A drag, and a sticker carried with a click.
        const QPoint grab = scene->Image(12)->geometry().center();
        QTest::mousePress(scene.get(), Qt::LeftButton, {}, grab);
        testsupport::sendMouseMove(scene.get(), grab + QPoint(30, 30), Qt::LeftButton);
        QTest::mouseRelease(scene.get(), Qt::LeftButton, {}, grab + QPoint(30, 30));
        scene->setClickToCarry(true);
        const QPoint nose = scene->Image(47)->geometry().center();
        testsupport::replay(scene.get(), testsupport::recordedGesture(QStringLiteral("click")), Qt::LeftButton, nose);
        testsupport::sendMouseMove(scene.get(), nose + QPoint(40, 10), Qt::NoButton);
        QTest::keyClick(scene.get(), Qt::Key_Escape);
        // Undo placing every sticker back, and another fruit.
        std::array<QPoint, StickerCount> positions = scene->stickerPositions();
        for (QPoint &position : positions)
            position += QPoint(5, 5);
        scene->placeStickers(positions);
        scene->setShownBackground(3);
        QCoreApplication::processEvents();
        QCOMPARE(scene->Image(1)->geometry().topLeft(), QPoint(13, 89));
        QCOMPARE(testing::LiveInstances<AccessibleControl>::count(), 0);
    }

    void theControlsGoWithTheirScene()
    {
        auto scene = newScene(SceneOnScreen);
        const QAccessible::Id sticker = QAccessible::uniqueId(accessibleSticker(*scene, 1));
        const QAccessible::Id link = QAccessible::uniqueId(accessibleControl(*scene, *scene->Label1));
        QVERIFY(testing::LiveInstances<AccessibleControl>::count() > 0);
        scene.reset();
        QCOMPARE(QAccessible::accessibleInterface(sticker), nullptr);
        QCOMPARE(QAccessible::accessibleInterface(link), nullptr);
        QCOMPARE(testing::LiveInstances<AccessibleControl>::count(), 0);
    }
};

QTEST_MAIN(AccessibleSceneTest)
#include "tst_accessible_scene.moc"
