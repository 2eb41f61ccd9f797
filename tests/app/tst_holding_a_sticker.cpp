// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Holding a sticker, in the main window: whatever holds it (a mouse button, a click that carries it, the
// keyboard) and however the hold ends (a release, a press, Esc, a lost mouse, the setting switched off, a toolbar
// command, undo, a switch's placement, a saved picture opened), nobody holds it afterwards, every move is one undo
// step and the history's picture is the one on the screen. A seeded run of mixed input checks the same rules on input
// nobody planned.
#include "MouseMoves.h"
#include "PictavoTestMain.h"
#include "Unit1.h"
#include "Unit2.h"
#include "WindowWithScene.h"
#include "history/PictureHistory.h"
#include "opening/PictureOpening.h"
#include "play/CarryingByClick.h"
#include "state/SavedPictureFile.h"
#include "web/WebControls.h"

#include <QFile>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

using namespace pictavo;
using Holder = StickerHold::Holder;

namespace {

// The last sticker of the trays, the orange bulb nose: End reaches it from the keyboard.
constexpr std::size_t Nose = StickerCount - 1;

// A mouse as the X server drives one. Recorded with Qt 6.4's xcb platform under Xvfb from xdotool's "mousedown 1",
// "mousedown 3", "mouseup 3", "mousemove", "mouseup 1" (and the same with 3 and 1 swapped): every press and release
// names its button and carries the buttons held after it, a second button's press is a plain press, and moves
// name no button. A second press of the button pressed last, with no move between, arrives as a double click.
class Mouse
{
public:
    explicit Mouse(QWidget *widget) : m_widget(widget) {}

    void press(Qt::MouseButton button, QPoint at)
    {
        const bool doubleClick = button == m_lastPressed && at == m_lastPressAt && !m_movedSincePress;
        m_held |= button;
        send(doubleClick ? QEvent::MouseButtonDblClick : QEvent::MouseButtonPress, button, at);
        m_lastPressed = doubleClick ? Qt::NoButton : button;
        m_lastPressAt = at;
        m_movedSincePress = false;
    }
    void release(Qt::MouseButton button, QPoint at)
    {
        m_held &= ~Qt::MouseButtons(button);
        send(QEvent::MouseButtonRelease, button, at);
    }
    void move(QPoint to)
    {
        m_movedSincePress = true;
        send(QEvent::MouseMove, Qt::NoButton, to);
    }
    void click(Qt::MouseButton button, QPoint at)
    {
        press(button, at);
        release(button, at);
    }
    Qt::MouseButtons held() const { return m_held; }
    void releaseAll(QPoint at)
    {
        for (const Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
            if (m_held & button)
                release(button, at);
        }
    }

private:
    void send(QEvent::Type type, Qt::MouseButton button, QPoint at)
    {
        // The scene this mouse played on may be gone with a clean up.
        if (!m_widget)
            return;
        QMouseEvent event(type, QPointF(at), QPointF(m_widget->mapToGlobal(at)), button, m_held, Qt::NoModifier);
        QApplication::sendEvent(m_widget, &event);
    }

    QPointer<QWidget> m_widget;
    Qt::MouseButtons m_held;
    Qt::MouseButton m_lastPressed = Qt::NoButton;
    QPoint m_lastPressAt;
    bool m_movedSincePress = true;
};

void key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QWidget *target = QApplication::focusWidget() ? QApplication::focusWidget() : Form1;
    QTest::keyClick(target, key, modifiers);
}

QPoint noseCentre()
{
    return Form2->sticker(Nose).geometry().center();
}

// Undoes every step there is; how many there were.
int undoAll(TForm1 &window)
{
    int steps = 0;
    for (;;) {
        const SceneState before = window.History->recordedState();
        window.History->undoStep();
        if (window.History->recordedState() == before)
            return steps;
        ++steps;
        if (steps > 100000)
            qFatal("undo never comes to an end");
    }
}

// The history holds what the screen shows whenever nobody holds a sticker.
bool historyMatchesScreen(const TForm1 &window)
{
    return (Form2 && Form2->holdsSticker()) || window.History->recordedState() == window.sceneState();
}

} // namespace

class HoldingAStickerTest : public QObject
{
    Q_OBJECT

private slots:
    // One button held, another clicked on the same sticker, a move, the first released; then a press on another
    // sticker, Esc, or the setting switched off. Each event in the order X delivers it.
    void twoButtonsOnOneSticker_data()
    {
        QTest::addColumn<bool>("clickToCarry");
        QTest::addColumn<Qt::MouseButton>("held");
        QTest::addColumn<Qt::MouseButton>("clicked");
        QTest::addColumn<QString>("then");
        QTest::addColumn<QPoint>("noseMoved");
        QTest::addColumn<int>("steps");
        QTest::addColumn<Holder>("holderAfter");
        const QPoint moved(100, -60);
        for (const bool carry : {false, true}) {
            // Without the setting the click's release ends the drag before the move; with it, the click turns
            // the drag into a carry that the held button's release puts down.
            const QPoint noseMoved = carry ? moved : QPoint();
            const int steps = carry ? 1 : 0;
            for (const auto &[held, clicked] : {std::pair(Qt::LeftButton, Qt::RightButton),
                                                std::pair(Qt::RightButton, Qt::LeftButton),
                                                std::pair(Qt::MiddleButton, Qt::LeftButton)}) {
                const QString name = QStringLiteral("%1, %2 held, %3 clicked, ")
                                         .arg(carry ? "click-to-carry" : "plain")
                                         .arg(held == Qt::LeftButton ? "left" : held == Qt::RightButton ? "right" : "middle")
                                         .arg(clicked == Qt::LeftButton ? "left" : "right");
                QTest::newRow(qPrintable(name + "then a click on another sticker"))
                    << carry << held << clicked << "click" << noseMoved << steps
                    << (carry ? Holder::ClickCarry : Holder::Nobody);
                QTest::newRow(qPrintable(name + "then Esc"))
                    << carry << held << clicked << "escape" << noseMoved << steps << Holder::Nobody;
                QTest::newRow(qPrintable(name + "then the setting off"))
                    << carry << held << clicked << "setting off" << noseMoved << steps << Holder::Nobody;
            }
        }
    }

    void twoButtonsOnOneSticker()
    {
        QFETCH(bool, clickToCarry);
        QFETCH(Qt::MouseButton, held);
        QFETCH(Qt::MouseButton, clicked);
        QFETCH(QString, then);
        QFETCH(QPoint, noseMoved);
        QFETCH(int, steps);
        QFETCH(Holder, holderAfter);
        WindowWithScene window = newWindowWithScene();
        Form2->setClickToCarry(clickToCarry);
        const SceneState start = window.form->sceneState();
        const QRect nose = Form2->sticker(Nose).geometry();
        Mouse mouse(Form2);
        const QPoint grab = nose.center();
        mouse.press(held, grab);
        mouse.press(clicked, grab);
        mouse.release(clicked, grab);
        mouse.move(grab + noseMoved / 2);
        mouse.move(grab + QPoint(100, -60));
        mouse.release(held, grab + QPoint(100, -60));
        QCOMPARE(Form2->heldBy(), Holder::Nobody);
        QCOMPARE(Form2->sticker(Nose).geometry(), nose.translated(noseMoved));
        QVERIFY(historyMatchesScreen(*window.form));

        const QPoint mouth = Form2->sticker(Nose - 5).geometry().center();
        if (then == QLatin1String("click"))
            mouse.click(Qt::LeftButton, mouth);
        else if (then == QLatin1String("escape"))
            key(Qt::Key_Escape);
        else
            Form2->setClickToCarry(false);
        QCOMPARE(Form2->heldBy(), holderAfter);
        mouse.move(QPoint(20, 500));
        QCOMPARE(Form2->sticker(Nose).geometry(), nose.translated(noseMoved));
        QVERIFY(historyMatchesScreen(*window.form));
        Form2->putDownHeld();
        QVERIFY(historyMatchesScreen(*window.form));
        QCOMPARE(undoAll(*window.form), steps + (then == QLatin1String("click") && clickToCarry ? 1 : 0));
        QCOMPARE(window.form->sceneState(), start);
    }

    // A command that changes the picture during a hold puts the sticker down first, as a click would: the move is
    // a step of its own, then the command acts.
    void aCommandDuringAHoldPutsTheStickerDownFirst_data()
    {
        QTest::addColumn<Holder>("holder");
        QTest::addColumn<QString>("command");
        const QList<std::pair<Holder, QString>> holders{{Holder::MouseDrag, "a held button"},
                                                        {Holder::ClickCarry, "a click"},
                                                        {Holder::Keyboard, "the keyboard"}};
        for (const auto &[holder, name] : holders) {
            for (const QString command :
                 {"Change cartoon", "Clean Up", "undo", "redo", "a switch's placement", "a saved picture opened"})
                QTest::newRow(qPrintable(command + ", held by " + name)) << holder << command;
        }
    }

    void aCommandDuringAHoldPutsTheStickerDownFirst()
    {
        QFETCH(Holder, holder);
        QFETCH(QString, command);
        WindowWithScene window = showWindowWithScene();
        Form2->setClickToCarry(holder == Holder::ClickCarry);
        const SceneState start = window.form->sceneState();
        Mouse mouse(Form2);
        const QPoint grab = noseCentre();
        const QPoint by(-48, -32);
        switch (holder) {
        case Holder::MouseDrag:
            mouse.press(Qt::LeftButton, grab);
            mouse.move(grab + by);
            break;
        case Holder::ClickCarry:
            mouse.click(Qt::LeftButton, grab);
            mouse.move(grab + by);
            break;
        default:
            key(Qt::Key_Tab);
            key(Qt::Key_Tab);
            key(Qt::Key_Tab);
            key(Qt::Key_End);
            key(Qt::Key_Return);
            for (int i = 0; i < 3; ++i)
                key(Qt::Key_Left, Qt::ShiftModifier);
            key(Qt::Key_Up, Qt::ShiftModifier);
            key(Qt::Key_Up, Qt::ShiftModifier);
            break;
        }
        QCOMPARE(Form2->heldBy(), holder);
        SceneState moved = start;
        moved.stickers[Nose] += by;
        QCOMPARE(window.form->sceneState(), moved);

        SceneState expected = moved;
        int steps = 2;
        if (command == QLatin1String("Change cartoon")) {
            window.form->Button1->click();
            expected.background = expected.cartoonIndex = 2;
        } else if (command == QLatin1String("Clean Up")) {
            window.form->Button2->click();
            window.timer->tickFromEventLoop();
            expected = SceneState::start(1);
        } else if (command == QLatin1String("undo")) {
            window.form->History->undoStep();
            expected = start;
            steps = 0;
        } else if (command == QLatin1String("redo")) {
            window.form->History->redoStep();   // the put-down left nothing to redo
            steps = 1;
        } else if (command == QLatin1String("a switch's placement")) {
            Form2->placeScannedSticker(0, QPoint(200, 300));
            expected.stickers[0] = QPoint(200, 300);
        } else {
            expected = SceneState::start(3);
            expected.background = 3;
            expected.stickers[0] = QPoint(200, 300);
            QTemporaryDir folder;
            const QString path = folder.filePath(QStringLiteral("saved.png"));
            QImage(8, 8, QImage::Format_RGB32).save(path);
            QFile png(path);
            QVERIFY(png.open(QIODevice::ReadWrite));
            const QByteArray saved = withSavedPicture(png.readAll(), expected, QDateTime::currentDateTimeUtc());
            QVERIFY(png.seek(0) && png.write(saved) == saved.size());
            png.close();
            QVERIFY(!window.form->Opening->open(path));
        }
        QVERIFY(Form2);
        QCOMPARE(Form2->heldBy(), Holder::Nobody);
        QCOMPARE(window.form->sceneState(), expected);
        QCOMPARE(window.form->History->recordedState(), expected);
        // The button still held, or the carry's next click, changes nothing any more.
        mouse.move(QPoint(30, 520));
        mouse.releaseAll(QPoint(30, 520));
        QCOMPARE(window.form->sceneState(), expected);
        QCOMPARE(undoAll(*window.form), steps);
        QCOMPARE(window.form->sceneState(), start);
        if (command == QLatin1String("undo")) {
            window.form->History->redoStep();
            QCOMPARE(window.form->sceneState(), moved);
        }
    }

    // Every way input can come, in a seeded random order: after each event the history holds what the screen
    // shows whenever nobody holds a sticker, and undoing every step gives the start back. PICTAVO_MIXED_INPUT_STEPS
    // makes a longer run by hand.
    void mixedInputAlwaysLeavesAHistoryOfTheScreen_data()
    {
        QTest::addColumn<bool>("clickToCarry");
        QTest::addColumn<quint32>("seed");
        for (const quint32 seed : {1u, 2u, 3u}) {
            QTest::newRow(qPrintable(QStringLiteral("plain, seed %1").arg(seed))) << false << seed;
            QTest::newRow(qPrintable(QStringLiteral("click-to-carry, seed %1").arg(seed))) << true << seed;
        }
    }

    void mixedInputAlwaysLeavesAHistoryOfTheScreen()
    {
        QFETCH(bool, clickToCarry);
        QFETCH(quint32, seed);
        const int events = qEnvironmentVariableIsSet("PICTAVO_MIXED_INPUT_STEPS")
                               ? qEnvironmentVariableIntValue("PICTAVO_MIXED_INPUT_STEPS")
                               : 3000;
        QRandomGenerator random(seed);
        WindowWithScene window = showWindowWithScene();
        // Nothing here may open a browser: the web controls are switched off, so Space on "More games" does nothing.
        Settings settings;
        settings.web = WebAccess::Off;
        settings.clickToCarry = clickToCarry;
        window.form->Web->applySettings(settings);
        window.form->Carrying->applySettings(settings);
        const SceneState start = window.form->sceneState();
        auto mouse = std::make_unique<Mouse>(Form2);
        QPoint pointer(400, 300);
        const auto anywhere = [&random] { return QPoint(random.bounded(-40, 870), random.bounded(-40, 620)); };
        const auto onASticker = [&random] {
            return Form2->sticker(static_cast<std::size_t>(random.bounded(int(StickerCount)))).geometry().center();
        };
        const Qt::MouseButton buttons[] = {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton};
        const Qt::Key keys[] = {Qt::Key_Tab, Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down, Qt::Key_End,
                                Qt::Key_Home, Qt::Key_PageDown, Qt::Key_Return, Qt::Key_Space, Qt::Key_Escape};
        for (int event = 0; event < events; ++event) {
            // A new scene after Clean Up comes with the timer's tick, and the mouse plays on it.
            if (!Form2) {
                window.timer->tickFromEventLoop();
                mouse = std::make_unique<Mouse>(Form2);
            }
            const int what = random.bounded(100);
            const Qt::MouseButton button = buttons[random.bounded(3)];
            if (what < 25) {
                pointer = random.bounded(2) ? onASticker() : anywhere();
                mouse->press(button, pointer);
            } else if (what < 45) {
                mouse->release(button, pointer);
            } else if (what < 70) {
                pointer += QPoint(random.bounded(-60, 61), random.bounded(-60, 61));
                mouse->move(pointer);
            } else if (what < 88) {
                key(keys[random.bounded(int(std::size(keys)))],
                    random.bounded(4) == 0 ? Qt::ShiftModifier : Qt::NoModifier);
            } else if (what < 92) {
                key(Qt::Key_Z, Qt::ControlModifier);
            } else if (what < 95) {
                key(Qt::Key_Y, Qt::ControlModifier);
            } else if (what < 98) {
                window.form->Button1->click();
            } else {
                window.form->Button2->click();
            }
            if (!historyMatchesScreen(*window.form))
                QFAIL(qPrintable(QStringLiteral("after event %1 the history differs from the screen").arg(event)));
        }
        if (!Form2)
            window.timer->tickFromEventLoop();
        mouse->releaseAll(pointer);
        key(Qt::Key_Escape);
        Form2->putDownHeld();
        QCOMPARE(Form2->heldBy(), Holder::Nobody);
        QCOMPARE(window.form->History->recordedState(), window.form->sceneState());
        // The input did make a picture, so coming back to the start means something.
        QVERIFY(undoAll(*window.form) > 0);
        QCOMPARE(window.form->sceneState(), start);
    }
};

int main(int argc, char *argv[])
{
    return runTestInPictavoApplication<HoldingAStickerTest>(argc, argv);
}

#include "tst_holding_a_sticker.moc"
