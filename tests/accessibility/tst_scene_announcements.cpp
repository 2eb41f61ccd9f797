// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// What a listening screen reader is told as the scene is played: the sticker the keyboard goes to, after the scene
// itself when the keyboard comes in; each move of a sticker carried by the keyboard or dragged by the mouse; the
// fruit's new name when the figure changes. Run with an accessibility bus up, so that Qt has a screen reader to tell.
#include "AccessibleScene.h"
#include "MouseMoves.h"
#include "SceneProbe.h"

#include <QTest>

using namespace pictavo;
using namespace accessibilitytest;

namespace {

// An event as the screen reader would have met it, read when it was sent.
struct Announcement
{
    QAccessible::Event type;
    QString name;
    QRect rect;
};

QList<Announcement> announcements;

void recordAnnouncement(QAccessibleEvent *event)
{
    QAccessibleInterface *about = event->accessibleInterface();
    announcements << Announcement{event->type(), about ? about->text(QAccessible::Name) : QString(),
                                  about ? about->rect() : QRect()};
}

QList<Announcement> announced(QAccessible::Event type)
{
    QList<Announcement> found;
    for (const Announcement &announcement : announcements) {
        if (announcement.type == type)
            found << announcement;
    }
    return found;
}

QStringList namesAnnounced(QAccessible::Event type)
{
    QStringList names;
    for (const Announcement &announcement : announced(type))
        names << announcement.name;
    return names;
}

const QPoint SceneOnScreen(20, 10);

} // namespace

class SceneAnnouncementsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        installSceneAccessibility();
        QTRY_VERIFY2_WITH_TIMEOUT(QAccessible::isActive(), "Qt never reached the accessibility bus", 30000);
        // Taken here instead of by the bus, as a screen reader would hear them.
        QAccessible::installUpdateHandler(recordAnnouncement);
    }

    void init()
    {
        announcements.clear();
    }

    void theFocusFollowsTheKeyboardFromStickerToSticker()
    {
        auto scene = newFocusedScene(SceneOnScreen);
        QVERIFY(scene);
        // The scene first, which Qt announces once its focus-in handler has run, then the sticker the keyboard is on:
        // a screen reader takes the last focus announced for where the keyboard is.
        QTRY_COMPARE(namesAnnounced(QAccessible::Focus),
                     (QStringList{QStringLiteral("Play area"), QStringLiteral("left arm, yellow glove")}));

        QTest::keyClick(scene.get(), Qt::Key_End);
        QCOMPARE(namesAnnounced(QAccessible::Focus).last(), QStringLiteral("orange bulb nose"));
        QTest::keyClick(scene.get(), Qt::Key_Home);
        QCOMPARE(namesAnnounced(QAccessible::Focus).last(), QStringLiteral("left arm, yellow glove"));
        QTest::keyClick(scene.get(), Qt::Key_Down);
        const QString below = focusedStickerName(*scene);
        QVERIFY(below != QStringLiteral("left arm, yellow glove"));
        QCOMPARE(namesAnnounced(QAccessible::Focus).last(), below);

        // A key that leaves the focus where it is says nothing.
        QTest::keyClick(scene.get(), Qt::Key_Home);
        const qsizetype focusEvents = announced(QAccessible::Focus).size();
        QTest::keyClick(scene.get(), Qt::Key_Home);
        QCOMPARE(announced(QAccessible::Focus).size(), focusEvents);
    }

    void aStickerCarriedByTheKeyboardAnnouncesEachMove()
    {
        auto scene = newFocusedScene(SceneOnScreen);
        QVERIFY(scene);
        const QRect before = accessibleSticker(*scene, 1)->rect();
        QTest::keyClick(scene.get(), Qt::Key_Return);
        QTest::keyClick(scene.get(), Qt::Key_Right);
        QTest::keyClick(scene.get(), Qt::Key_Down, Qt::ShiftModifier);
        QTest::keyClick(scene.get(), Qt::Key_Escape);
        const QList<Announcement> moves = announced(QAccessible::LocationChanged);
        QCOMPARE(moves.size(), 3);
        for (const Announcement &move : moves)
            QCOMPARE(move.name, QStringLiteral("left arm, yellow glove"));
        QCOMPARE(moves[0].rect, before.translated(4, 0));
        QCOMPARE(moves[1].rect, before.translated(4, 16));
        QCOMPARE(moves[2].rect, before);
    }

    void aStickerDraggedWithTheMouseAnnouncesEachMove()
    {
        auto scene = newScene(SceneOnScreen);
        const QRect before = accessibleSticker(*scene, 49)->rect();
        const QPoint grab = scene->Image(49)->geometry().center();
        QTest::mousePress(scene.get(), Qt::LeftButton, {}, grab);
        testsupport::sendMouseMove(scene.get(), grab + QPoint(10, 5), Qt::LeftButton);
        testsupport::sendMouseMove(scene.get(), grab + QPoint(-30, 40), Qt::LeftButton);
        QTest::mouseRelease(scene.get(), Qt::LeftButton, {}, grab + QPoint(-30, 40));
        const QList<Announcement> moves = announced(QAccessible::LocationChanged);
        QCOMPARE(moves.size(), 2);
        QCOMPARE(moves[0].name, QStringLiteral("round orange nose"));
        QCOMPARE(moves[0].rect, before.translated(10, 5));
        QCOMPARE(moves[1].rect, before.translated(-30, 40));
    }

    void theFigureAnnouncesItsNewName()
    {
        auto scene = newScene(SceneOnScreen);
        scene->setShownBackground(1);
        QCOMPARE(announced(QAccessible::NameChanged).size(), 0);
        scene->setShownBackground(4);
        scene->setShownBackground(2);
        QCOMPARE(namesAnnounced(QAccessible::NameChanged),
                 (QStringList{QStringLiteral("pear"), QStringLiteral("tomato")}));
    }
};

QTEST_MAIN(SceneAnnouncementsTest)
#include "tst_scene_announcements.moc"
