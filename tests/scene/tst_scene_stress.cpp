// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Thousands of random presses, moves and releases never break the scene, and building and destroying scenes
// gives back every control and picture.
#include "MouseMoves.h"
#include "Picture.h"
#include "Unit2.h"

#include <QRandomGenerator>
#include <QTest>

using namespace pictavo;

// Drives a whole scene with random mouse input and compares its controls before and after, then
// builds and destroys many scenes while counting live objects. The first test keeps its own record
// of held buttons, so that presses and releases pair up, and lets go of everything before it
// checks. The second measures against the counts at its start, so objects that were already alive
// do not matter.
class SceneStressTest : public QObject
{
    Q_OBJECT

private slots:
    void randomMouseInputKeepsStackingAndSizes()
    {
        TForm2 scene;
        scene.resize(829, 578);
        // Set before show(), so that the scene counts as shown without appearing on the display.
        scene.setAttribute(Qt::WA_DontShowOnScreen);
        scene.show();
        // Pairs each control with its size in list order, so one comparison at the end catches a
        // changed order, a changed size or a lost control. Positions are left out because dragging
        // may change them.
        std::vector<std::pair<const WindowlessControl *, QSize>> before;
        for (const auto &control : scene.controls().controls())
            before.emplace_back(control.get(), control->geometry().size());

        QRandomGenerator random(20261216);  // fixed seed: a failure can be replayed
        const Qt::MouseButton buttons[] = {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton};
        Qt::MouseButtons held;
        for (int step = 0; step < 5000; ++step) {
            // The upper bounds are exclusive. Points reach about 100 pixels beyond each edge of
            // the 829 by 578 scene, so drags also leave the window.
            const QPoint point(random.bounded(-100, 930), random.bounded(-100, 680));
            const Qt::MouseButton button = buttons[random.bounded(3)];
            // 0 presses, 1 releases, and 2 and 3 both move, so half of the steps are moves.
            switch (random.bounded(4)) {
            case 0:
                if (!(held & button)) {
                    QTest::mousePress(&scene, button, {}, point);
                    held |= button;
                }
                break;
            case 1:
                if (held & button) {
                    QTest::mouseRelease(&scene, button, {}, point);
                    held &= ~button;
                }
                break;
            default:
                if (held)
                    QTest::mouseMove(&scene, point);
                else
                    testsupport::sendMouseMove(&scene, point);
                break;
            }
            if (step % 500 == 0)
                QCoreApplication::processEvents();
        }
        // A button may still be down after the last step, and the checks below expect no drag and
        // no capture.
        for (const Qt::MouseButton button : buttons) {
            if (held & button)
                QTest::mouseRelease(&scene, button, {}, QPoint(400, 300));
        }
        QVERIFY(!scene.Dragging());
        QCOMPARE(scene.controls().capture(), nullptr);
        std::vector<std::pair<const WindowlessControl *, QSize>> after;
        for (const auto &control : scene.controls().controls())
            after.emplace_back(control.get(), control->geometry().size());
        QVERIFY(after == before);
    }

    void scenesBuiltAndDestroyedGiveBackEverything()
    {
        const int controls = testing::LiveInstances<WindowlessControl>::count();
        const int pictures = testing::LiveInstances<Picture>::count();
        for (int round = 0; round < 200; ++round) {
            auto scene = std::make_unique<TForm2>();
            // Checked while the scene lives. The previous round's scene must be gone by then: had
            // it leaked its controls, the second round would count 108 more instead of 54.
            QCOMPARE(testing::LiveInstances<WindowlessControl>::count(), controls + 54);
            QCOMPARE(testing::LiveInstances<Picture>::count(), pictures + 53);
            // Odd rounds leave the right button pressed on Image20, and the scene is destroyed at
            // the end of the round without a release.
            if (round % 2) {  // some die in the middle of a drag
                scene->resize(829, 578);
                QTest::mousePress(scene.get(), Qt::RightButton, {}, scene->Image(20)->geometry().center());
            }
        }
        QCOMPARE(testing::LiveInstances<WindowlessControl>::count(), controls);
        QCOMPARE(testing::LiveInstances<Picture>::count(), pictures);
    }
};

// Creates the application object, which must exist before any widget is built.
QTEST_MAIN(SceneStressTest)
#include "tst_scene_stress.moc"
