// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Playing without dragging, in the main window: the scene is the tab stop after the three buttons, a click never
// takes the focus from a button, the keys carry a sticker and every put-down is one undo step; with the setting
// on, a click carries a sticker too.
#include "MouseMoves.h"
#include "PictavoTestMain.h"
#include "RecordedGestures.h"
#include "Unit1.h"
#include "Unit2.h"
#include "WindowWithScene.h"
#include "history/PictureHistory.h"

#include <QPushButton>
#include <QTest>

using namespace pictavo;

namespace {

void press(QWidget *window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, int times = 1)
{
    for (int i = 0; i < times; ++i)
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : window, key, modifiers);
}

int countColour(const QImage &image, const QRect &area, QRgb colour)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x)
            count += image.pixel(x, y) == colour;
    }
    return count;
}

} // namespace

class KeyboardAndCarryingTest : public QObject
{
    Q_OBJECT

private slots:
    void theSceneIsTheTabStopAfterTheButtons()
    {
        WindowWithScene window = showWindowWithScene();
        press(window.form.get(), Qt::Key_Tab, {}, 3);
        QCOMPARE(QApplication::focusWidget(), Form2.data());
        QCOMPARE(Form2->keyboardPlay().focusedSticker(), std::size_t(0));  // the first arm
        QVERIFY(Form2->keyboardPlay().ringRect());
        press(window.form.get(), Qt::Key_End);
        press(window.form.get(), Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), window.form->Button3);
        QVERIFY(!Form2->keyboardPlay().ringRect());
        press(window.form.get(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), Form2.data());
        QCOMPARE(Form2->keyboardPlay().focusedSticker(), std::size_t(51));  // where the focus was left
        press(window.form.get(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), window.form->Button1);
    }

    // A click on the scene leaves the focus on the button, so Space presses the button as before.
    void aClickNeverTakesTheFocusFromAButton()
    {
        WindowWithScene window = showWindowWithScene();
        window.form->Button2->setFocus(Qt::TabFocusReason);
        QTest::mouseClick(Form2, Qt::LeftButton, {}, QPoint(400, 300));
        QCOMPARE(QApplication::focusWidget(), window.form->Button2);
        window.form->Button1->click();
        QCOMPARE(window.form->sceneState().background, 2);
        press(window.form.get(), Qt::Key_Space);  // "Clean Up"
        QVERIFY(!Form2);
    }

    // The ring is black and yellow round the focused sticker, magenta and white round a carried one.
    void theRingShowsWhichStickerHasTheFocus()
    {
        WindowWithScene window = showWindowWithScene();
        press(window.form.get(), Qt::Key_Tab, {}, 3);
        press(window.form.get(), Qt::Key_End);
        QCoreApplication::processEvents();
        const QRect ring = *Form2->keyboardPlay().ringRect();
        QImage shown = Form2->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QVERIFY(countColour(shown, ring, qRgb(0xFF, 0xD4, 0x00)) > ring.width());
        QCOMPARE(countColour(shown, ring, qRgb(0xE6, 0x00, 0x7E)), 0);
        press(window.form.get(), Qt::Key_Return);
        shown = Form2->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(countColour(shown, ring, qRgb(0xFF, 0xD4, 0x00)), 0);
        QVERIFY(countColour(shown, ring, qRgb(0xE6, 0x00, 0x7E)) > ring.width() / 2);
        QVERIFY(countColour(shown, ring, qRgb(0xFF, 0xFF, 0xFF)) > ring.width() / 2);
    }

    // From the last nose: the keys, and where it ends up; a put-down is one undo step.
    void theKeysCarryASticker_data()
    {
        QTest::addColumn<QList<QKeyCombination>>("keys");
        QTest::addColumn<QPoint>("moved");
        QTest::addColumn<bool>("stepRecorded");
        const QKeyCombination enter(Qt::Key_Return);
        const QKeyCombination space(Qt::Key_Space);
        QTest::newRow("Enter, arrows with and without Shift and Ctrl, Enter")
            << QList<QKeyCombination>{enter, Qt::Key_Right, Qt::Key_Right, Qt::Key_Right,
                                      QKeyCombination(Qt::ShiftModifier, Qt::Key_Up),
                                      QKeyCombination(Qt::ControlModifier, Qt::Key_Left), enter}
            << QPoint(11, -16) << true;
        QTest::newRow("Space picks up and puts down as well")
            << QList<QKeyCombination>{space, Qt::Key_Up, space} << QPoint(0, -4) << true;
        QTest::newRow("Esc puts it back")
            << QList<QKeyCombination>{enter, Qt::Key_Up, Qt::Key_Up, Qt::Key_Escape} << QPoint(0, 0) << false;
        QTest::newRow("Ctrl+Z during the carry puts it back and undoes nothing else")
            << QList<QKeyCombination>{enter, Qt::Key_Up, QKeyCombination(Qt::ControlModifier, Qt::Key_Z)}
            << QPoint(0, 0) << false;
    }

    void theKeysCarryASticker()
    {
        QFETCH(QList<QKeyCombination>, keys);
        QFETCH(QPoint, moved);
        QFETCH(bool, stepRecorded);
        WindowWithScene window = showWindowWithScene();
        window.form->Button1->click();  // a step before, which the carry must not undo
        const SceneState before = window.form->sceneState();
        press(window.form.get(), Qt::Key_Tab, {}, 3);
        press(window.form.get(), Qt::Key_End);
        for (const QKeyCombination key : keys)
            press(window.form.get(), key.key(), key.keyboardModifiers());
        QVERIFY(!Form2->holdsSticker());
        SceneState expected = before;
        expected.stickers.back() += moved;
        QCOMPARE(window.form->sceneState(), expected);
        window.form->History->undoStep();
        QCOMPARE(window.form->sceneState(), stepRecorded ? before : SceneState::start(1));
    }

    // A mouse press while the keyboard carries a sticker puts it down first: one step.
    void aMousePressPutsACarriedStickerDown()
    {
        WindowWithScene window = showWindowWithScene();
        press(window.form.get(), Qt::Key_Tab, {}, 3);
        press(window.form.get(), Qt::Key_End);
        press(window.form.get(), Qt::Key_Return);
        press(window.form.get(), Qt::Key_Up, Qt::ShiftModifier);
        QTest::mouseClick(Form2, Qt::LeftButton, {}, QPoint(400, 300));
        QVERIFY(!Form2->holdsSticker());
        QVERIFY(!Form2->keyboardPlay().ringRect());
        QCOMPARE(window.form->sceneState().stickers.back(), QPoint(252, 509 - 16));
        window.form->History->undoStep();
        QCOMPARE(window.form->sceneState(), SceneState::start(1));
    }

    // With the setting on, a click picks a sticker up; it follows the pointer, no button held, and the next
    // press of any button puts it down. Esc puts it back. A drag still drags.
    void aClickCarriesAStickerWhenTheSettingIsOn_data()
    {
        QTest::addColumn<bool>("setting");
        QTest::addColumn<QString>("then");
        QTest::addColumn<QPoint>("moved");
        QTest::addColumn<bool>("stepRecorded");
        QTest::newRow("on: click, move, click") << true << "right click" << QPoint(100, -50) << true;
        QTest::newRow("on: click, move, Esc") << true << "escape" << QPoint(0, 0) << false;
        QTest::newRow("off: a click moves nothing") << false << "right click" << QPoint(0, 0) << false;
    }

    void aClickCarriesAStickerWhenTheSettingIsOn()
    {
        QFETCH(bool, setting);
        QFETCH(QString, then);
        QFETCH(QPoint, moved);
        QFETCH(bool, stepRecorded);
        WindowWithScene window = showWindowWithScene();
        Form2->setClickToCarry(setting);
        PictureControl *nose = Form2->Image(47);
        const QRect start = nose->geometry();
        const QPoint grab = start.center();
        testsupport::replay(Form2, testsupport::recordedGesture(QStringLiteral("click")), Qt::LeftButton, grab);
        testsupport::sendMouseMove(Form2, grab + moved / 2, Qt::NoButton);
        testsupport::sendMouseMove(Form2, grab + QPoint(100, -50), Qt::NoButton);
        QCOMPARE(Form2->holdsSticker(), setting);
        if (then == QLatin1String("escape"))
            press(window.form.get(), Qt::Key_Escape);
        else
            testsupport::replay(Form2, testsupport::recordedGesture(QStringLiteral("click")), Qt::RightButton,
                                grab + QPoint(100, -50));
        QVERIFY(!Form2->holdsSticker());
        QCOMPARE(nose->geometry(), start.translated(moved));
        testsupport::sendMouseMove(Form2, QPoint(300, 300), Qt::NoButton);
        QCOMPARE(nose->geometry(), start.translated(moved));
        const SceneState beforeUndo = window.form->sceneState();
        window.form->History->undoStep();
        QCOMPARE(window.form->sceneState() != beforeUndo, stepRecorded);
        QCOMPARE(nose->geometry(), start);
    }

    void aDragStillDragsWithTheSettingOn()
    {
        WindowWithScene window = showWindowWithScene();
        Form2->setClickToCarry(true);
        PictureControl *nose = Form2->Image(47);
        const QRect start = nose->geometry();
        QTest::mousePress(Form2, Qt::LeftButton, {}, start.center());
        QTest::mouseMove(Form2, start.center() + QPoint(10, 4));
        QTest::mouseMove(Form2, start.center() + QPoint(25, 12));
        QTest::mouseRelease(Form2, Qt::LeftButton, {}, start.center() + QPoint(25, 12));
        QVERIFY(!Form2->holdsSticker());
        QCOMPARE(nose->geometry(), start.translated(25, 12));
    }
};

int main(int argc, char *argv[])
{
    return runTestInPictavoApplication<KeyboardAndCarryingTest>(argc, argv);
}

#include "tst_keyboard_and_carrying.moc"
