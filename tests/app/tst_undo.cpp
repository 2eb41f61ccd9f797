// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Undo and redo over the whole picture: one step per finished drag, "Change cartoon" and "Clean Up", in any order,
// with Clean Up's scene rebuilt on the next tick; a sticker still held when undo or redo comes is put down first.
#include "MouseMoves.h"
#include "PictavoTestMain.h"
#include "Picture.h"
#include "Unit1.h"
#include "Unit2.h"
#include "WindowWithScene.h"
#include "history/PictureHistory.h"

#include <QPainter>
#include <QPushButton>
#include <QTest>

using namespace pictavo;

namespace {

// Reads "-100,-60" as QPoint(-100, -60). Both numbers are required, with a comma between them.
QPoint offsetNamed(const QString &text)
{
    const QStringList xy = text.split(QLatin1Char(','));
    return QPoint(xy.at(0).toInt(), xy.at(1).toInt());
}

// A point just inside the sticker's top left corner, worked out from where the sticker is now. A
// second drag of the same sticker therefore takes hold of it at its new place.
QPoint grabPoint(int sticker)
{
    return Form2->Image(sticker)->geometry().topLeft() + QPoint(3, 3);
}

// "drag N DX,DY" (left button, several moves), "lost N DX,DY" (a drag whose window loses the mouse), "held N DX,DY"
// (a drag whose button is still down), "hold N",
// "release", "click N", "change", "clean", "tick", "undo", "redo".
void play(WindowWithScene &window, const QStringList &events)
{
    // Events run strictly in order, and the words of one are separated by single spaces, since
    // each space starts a new part.
    for (const QString &event : events) {
        const QStringList parts = event.split(QLatin1Char(' '));
        const QString &verb = parts.at(0);
        // The three verbs share the press and the moves and differ only in the ending. "held"
        // matches neither branch below, so its button stays down for the events that follow.
        if (verb == QLatin1String("drag") || verb == QLatin1String("lost") || verb == QLatin1String("held")) {
            const QPoint grab = grabPoint(parts.at(1).toInt());
            const QPoint offset = offsetNamed(parts.at(2));
            QTest::mousePress(Form2, Qt::LeftButton, {}, grab);
            // For 120,40 the moves reach 30,10, then 60,20, 90,30 and 120,40. Multiplying before
            // dividing makes the last move land exactly on the full offset.
            for (int step = 1; step <= 4; ++step)
                QTest::mouseMove(Form2, grab + offset * step / 4);
            if (verb == QLatin1String("drag")) {
                QTest::mouseRelease(Form2, Qt::LeftButton, {}, grab + offset);
            } else if (verb == QLatin1String("lost")) {
                // sendEvent delivers at once, so the scene has handled the loss before the release
                // below. That release goes to the main window instead of Form2, as the scene would
                // not receive it.
                QEvent deactivate(QEvent::WindowDeactivate);
                QCoreApplication::sendEvent(Form2, &deactivate);
                QTest::mouseRelease(window.form.get(), Qt::LeftButton, {}, QPoint(-5, -5));  // elsewhere
            }
        } else if (verb == QLatin1String("hold")) {
            QTest::mousePress(Form2, Qt::LeftButton, {}, grabPoint(parts.at(1).toInt()));
        } else if (verb == QLatin1String("release")) {
            // A fixed place, far from where a held sticker was left. In the rows that use it, undo
            // or redo has already put the sticker down, so the expected positions also prove that
            // this late release moves nothing.
            QTest::mouseRelease(Form2, Qt::LeftButton, {}, QPoint(400, 300));
        } else if (verb == QLatin1String("click")) {
            QTest::mouseClick(Form2, Qt::LeftButton, {}, grabPoint(parts.at(1).toInt()));
        } else if (verb == QLatin1String("change")) {
            window.form->Button1->click();
        } else if (verb == QLatin1String("clean")) {
            window.form->Button2->click();
        } else if (verb == QLatin1String("tick")) {
            // The script decides when the tick comes, so a row can place "undo" either before or
            // after Clean Up's scene is rebuilt.
            window.timer->tickFromEventLoop();
        } else if (verb == QLatin1String("undo")) {
            // Calls the history directly; the keyboard's way to it is tested in
            // theKeysUndoAndRedo.
            window.form->History->undoStep();
        } else if (verb == QLatin1String("redo")) {
            window.form->History->redoStep();
        } else {
            // Stops the run, so a misspelt event in a row cannot pass as one that did nothing.
            qFatal("unknown event %s", qPrintable(event));
        }
    }
}

// Paints a picture at its natural size so that two pictures can be compared by their pixels. The
// image is cleared first because a new QImage holds uninitialised memory, which would show
// wherever the picture paints nothing.
QImage drawn(const Picture &picture)
{
    QImage image(picture.naturalSize(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    picture.draw(painter, image.rect());
    return image;
}

// "background B index I" then "N DX,DY" for each sticker off its start place.
SceneState stateNamed(const QStringList &description)
{
    const QStringList head = description.first().split(QLatin1Char(' '));
    // The start state for this index is the base, and the background is then set separately
    // because the two can differ: a redone Clean Up gives "background 1 index 2".
    SceneState state = SceneState::start(static_cast<std::uint8_t>(head.at(3).toInt()));
    state.background = head.at(1).toInt();
    for (const QString &moved : description.mid(1)) {
        const QStringList parts = moved.split(QLatin1Char(' '));
        const int number = parts.at(0).toInt();
        // A description names a sticker by its number, while the state keeps positions by index,
        // so the table of places is searched. The offset is added to the start position: "20
        // 120,40" means 120 right and 40 down from there.
        for (std::size_t index = 0; index < stickerPlaces().size(); ++index) {
            if (stickerPlaces()[index].number == number)
                state.stickers[index] += offsetNamed(parts.at(1));
        }
    }
    return state;
}

} // namespace

class UndoTest : public QObject
{
    Q_OBJECT

private slots:
    // Each row gives a script for play and the picture expected after it, in the form stateNamed
    // reads. Stickers that are not mentioned must be at their start places.
    void undoAndRedoRestoreTheWholePicture_data()
    {
        QTest::addColumn<QStringList>("events");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("a drag is undone as one step")
            << QStringList{"drag 20 120,40", "undo"} << QStringList{"background 1 index 1"};
        QTest::newRow("and redone")
            << QStringList{"drag 20 120,40", "undo", "redo"} << QStringList{"background 1 index 1", "20 120,40"};
        QTest::newRow("each finished drag is a step")
            << QStringList{"drag 20 120,40", "drag 49 -100,-60", "undo"}
            << QStringList{"background 1 index 1", "20 120,40"};
        // Had the click on 49 counted as a step, undo would have taken back that one and left
        // sticker 20 moved.
        QTest::newRow("a press and release in place is no step")
            << QStringList{"drag 20 120,40", "click 49", "undo"} << QStringList{"background 1 index 1"};
        QTest::newRow("a drag ended by the window losing the mouse is a step")
            << QStringList{"drag 20 120,40", "lost 49 -100,-60", "undo"}
            << QStringList{"background 1 index 1", "20 120,40"};
        QTest::newRow("change cartoon twice, undo once")
            << QStringList{"change", "change", "undo"} << QStringList{"background 2 index 2"};
        // The two changes reach 3, undo returns to 2, and the next change gives 3 again. Counting
        // on from the undone change would give 4.
        QTest::newRow("change cartoon after an undo continues from what the child sees")
            << QStringList{"change", "change", "undo", "change"} << QStringList{"background 3 index 3"};
        QTest::newRow("clean up is undone once the new scene is there")
            << QStringList{"drag 49 -100,-60", "change", "clean", "tick", "undo"}
            << QStringList{"background 2 index 2", "49 -100,-60"};
        // The undo comes while the rebuild is still due, so the later tick must not wipe out the
        // restored background and the moved sticker.
        QTest::newRow("clean up undone before the tick applies to the new scene")
            << QStringList{"drag 49 -100,-60", "change", "clean", "undo", "tick"}
            << QStringList{"background 2 index 2", "49 -100,-60"};
        QTest::newRow("clean up redone")
            << QStringList{"drag 49 -100,-60", "change", "clean", "tick", "undo", "redo"}
            << QStringList{"background 1 index 2"};
        // The changes reach background 3 with index 3, Clean Up returns to background 1 but keeps
        // index 3, and the next change moves on. The first undo takes back that change, the second
        // the Clean Up.
        QTest::newRow("after a clean up the index goes on, and undo walks back over it")
            << QStringList{"change", "change", "clean", "tick", "change", "undo", "undo"}
            << QStringList{"background 3 index 3"};
        QTest::newRow("a drag still running when the scene is cleaned up is a step of its own")
            << QStringList{"hold 20", "clean", "tick", "undo"} << QStringList{"background 1 index 1"};
        QTest::newRow("a new step after an undo drops the redo steps")
            << QStringList{"drag 20 120,40", "undo", "drag 49 -100,-60", "redo"}
            << QStringList{"background 1 index 1", "49 -100,-60"};
        QTest::newRow("nothing to undo or redo")
            << QStringList{"undo", "redo"} << QStringList{"background 1 index 1"};
        // The held drag becomes the second step when it is put down, and undo takes back just that
        // one, so sticker 20 keeps its offset.
        QTest::newRow("undo while a button holds a sticker puts it down first, a step of its own")
            << QStringList{"drag 20 120,40", "held 49 -100,-60", "undo", "release"}
            << QStringList{"background 1 index 1", "20 120,40"};
        QTest::newRow("which redo brings back")
            << QStringList{"drag 20 120,40", "held 49 -100,-60", "undo", "release", "redo"}
            << QStringList{"background 1 index 1", "20 120,40", "49 -100,-60"};
        // Undo leaves the drag of 20 to be redone, but putting down 49 records a new step, which
        // drops it. Redo then finds nothing, and 20 stays at its start place.
        QTest::newRow("redo while a button holds a sticker puts it down, and the new step leaves nothing to redo")
            << QStringList{"drag 20 120,40", "undo", "held 49 -100,-60", "redo", "release"}
            << QStringList{"background 1 index 1", "49 -100,-60"};
    }

    void undoAndRedoRestoreTheWholePicture()
    {
        QFETCH(QStringList, events);
        QFETCH(QStringList, expected);
        WindowWithScene window = newWindowWithScene();
        play(window, events);
        const SceneState state = window.form->sceneState();
        QCOMPARE(state, stateNamed(expected));
        // What the value says is what the scene shows.
        QCOMPARE(Form2->stickerPositions(), state.stickers);
        // The state's own figures are checked against the form, and the background against the
        // pixels on show, so a state that was restored without redrawing the scene would fail.
        QCOMPARE(window.form->CartoonIndex, state.cartoonIndex);
        QCOMPARE(drawn(*Form2->EcranTImage->picture().graphic()),
                 drawn(*window.form->BackgroundHolder(state.background).picture().graphic()));
        // No script may end with a sticker still in hand, not even those where the button came up
        // after the undo or redo.
        QVERIFY(!Form2->Dragging());
        // Destroys the form here, before the rest of the window's helper object goes out of scope.
        window.form.reset();
    }

    void theKeysUndoAndRedo_data()
    {
        // Both key combinations for redo run through the same test; undo is Ctrl+Z in each.
        QTest::addColumn<QKeyCombination>("redoKey");
        QTest::newRow("Ctrl+Shift+Z") << QKeyCombination(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_Z);
        QTest::newRow("Ctrl+Y") << QKeyCombination(Qt::ControlModifier, Qt::Key_Y);
    }

    void theKeysUndoAndRedo()
    {
        QFETCH(QKeyCombination, redoKey);
        WindowWithScene window = newWindowWithScene();
        window.form->show();
        window.form->activateWindow();
        // Activation comes from the window system a little later, and keyboard shortcuts need an
        // active window, so the keys are sent only after this wait.
        QVERIFY(QTest::qWaitForWindowActive(window.form.get()));
        play(window, {"drag 20 120,40"});
        // Kept from before the undo, so redo is measured against the exact state the drag
        // produced.
        const SceneState moved = window.form->sceneState();
        QTest::keyClick(window.form.get(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(window.form->sceneState(), SceneState::start(1));
        QTest::keyClick(window.form.get(), redoKey.key(), redoKey.keyboardModifiers());
        QCOMPARE(window.form->sceneState(), moved);
        window.form.reset();
    }
};

int main(int argc, char *argv[])
{
    return runTestInPictavoApplication<UndoTest>(argc, argv);
}

#include "tst_undo.moc"
