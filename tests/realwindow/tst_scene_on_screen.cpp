// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// What the X server shows after a drag, or after undo moved the sticker the keyboard's ring is on, equals what a
// freshly opened window shows with the sticker in the same place: every area the move uncovered or covered, the
// ring's included, was repainted. Runs in-process on the xcb platform under its own
// X server, reading the main window's pixels back from the server.
#include "PictavoApplication.h"
#include "Unit1.h"
#include "Unit2.h"
#include "history/PictureHistory.h"

#include <QPushButton>
#include <QScreen>
#include <QTest>

namespace {

// The window's pixels once painting has come to rest: two reads in a row that agree.
QImage shownByTheServer(TForm1 &window)
{
    QImage previous;
    QImage current;
    const bool settled = QTest::qWaitFor([&] {
        previous = current;
        QCoreApplication::processEvents();
        current = window.screen()->grabWindow(window.winId()).toImage().convertToFormat(QImage::Format_RGB32);
        return !previous.isNull() && current == previous;
    }, 5000);
    return settled ? current.copy(Form2->geometry()) : QImage();
}

std::unique_ptr<TForm1> openWindow()
{
    auto window = std::make_unique<TForm1>();
    Form1 = window.get();
    window->show();
    if (!QTest::qWaitForWindowExposed(window.get()) || !QTest::qWaitFor([] { return Form2 != nullptr; }, 10000))
        return nullptr;
    return window;
}

// The window's keyboard focus on the last sticker of the trays, its ring shown.
bool focusOnTheLastSticker(TForm1 &window)
{
    window.activateWindow();
    if (!QTest::qWaitForWindowActive(&window))
        return false;
    window.Button1->setFocus(Qt::TabFocusReason);
    for (const Qt::Key key : {Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Tab, Qt::Key_End})
        QTest::keyClick(QApplication::focusWidget(), key);
    return QApplication::focusWidget() == Form2 && Form2->keyboardPlay().ringRect();
}

} // namespace

class SceneOnScreenTest : public QObject
{
    Q_OBJECT

private slots:
    void dragLeavesNothingStaleOnScreen_data()
    {
        QTest::addColumn<int>("sticker");
        QTest::addColumn<QPoint>("step");
        QTest::newRow("frog arm across the figure and other stickers") << 6 << QPoint(7, 3);
        QTest::newRow("ear under the link and off the bottom edge") << 10 << QPoint(-9, 4);
        QTest::newRow("eye under the toolbar") << 20 << QPoint(-12, 1);
    }

    void dragLeavesNothingStaleOnScreen()
    {
        QFETCH(int, sticker);
        QFETCH(QPoint, step);
        QPoint finalPlace;
        QImage afterDrag;
        {
            const auto window = openWindow();
            QVERIFY(window);
            const QRect start = Form2->Image(sticker)->geometry();
            const QPoint grab = start.center();
            QTest::mousePress(Form2, Qt::LeftButton, {}, grab);
            for (int move = 1; move <= 40; ++move) {
                QTest::mouseMove(Form2, grab + step * move);
                // Let each step reach the screen, as it does while a child drags.
                QCoreApplication::processEvents();
            }
            QTest::mouseRelease(Form2, Qt::LeftButton, {}, grab + step * 40);
            finalPlace = Form2->Image(sticker)->geometry().topLeft();
            QCOMPARE(finalPlace, start.topLeft() + step * 40);
            afterDrag = shownByTheServer(*window);
            QVERIFY(!afterDrag.isNull());
        }
        const auto fresh = openWindow();
        QVERIFY(fresh);
        Form2->Image(sticker)->setLeft(finalPlace.x());
        Form2->Image(sticker)->setTop(finalPlace.y());
        QCOMPARE(afterDrag, shownByTheServer(*fresh));
    }

    void undoTakesTheKeyboardsRingAlong()
    {
        QImage afterUndo;
        {
            const auto window = openWindow();
            QVERIFY(window);
            QVERIFY(focusOnTheLastSticker(*window));
            QTest::keyClick(Form2, Qt::Key_Return);
            for (int step = 0; step < 8; ++step)
                QTest::keyClick(Form2, Qt::Key_Up, Qt::ShiftModifier);
            QTest::keyClick(Form2, Qt::Key_Return);
            QCoreApplication::processEvents();
            window->History->undoStep();
            afterUndo = shownByTheServer(*window);
            QVERIFY(!afterUndo.isNull());
        }
        const auto fresh = openWindow();
        QVERIFY(fresh);
        QVERIFY(focusOnTheLastSticker(*fresh));
        QCOMPARE(afterUndo, shownByTheServer(*fresh));
    }
};

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "xcb");
    PictavoApplication application(argc, argv);
    PictavoApplication::installTahoma();
    SceneOnScreenTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_scene_on_screen.moc"
