// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Switch scanning in the main window: nothing of it without the setting; with it, Space and Enter drive the
// highlight wherever the keyboard's focus is (a focused button never takes them), the rings and the back arrow
// show on the scene and the toolbar, a placement is one undo step, the toolbar group presses its buttons, one
// switch moves on with the clock, and the mouse still drags.
#include "PictavoTestMain.h"
#include "Unit1.h"
#include "Unit2.h"
#include "WindowWithScene.h"
#include "catalogue/StickerLayout.h"
#include "history/PictureHistory.h"
#include "play/Ring.h"
#include "scanning/BackArrow.h"
#include "scanning/ToolbarHighlight.h"
#include "scanning/WindowScanning.h"

#include <QPushButton>
#include <QTest>

using namespace pictavo;

namespace {

const QRgb RingYellow = qRgb(0xFF, 0xD4, 0x00);
const QRgb ArrowBlue = qRgb(0x3A, 0x8E, 0xE6);

// The window of showWindowWithScene() with scanning as given.
WindowWithScene shownWindow(ScanMode scan)
{
    WindowWithScene window = showWindowWithScene();
    Settings settings;
    settings.scan = scan;
    window.form->Scanning->applySettings(settings);
    return window;
}

QWidget *focused(const WindowWithScene &window)
{
    return QApplication::focusWidget() ? QApplication::focusWidget() : window.form.get();
}

// "s" for Space, "e" for Enter, "sN" for N Spaces; to whatever has the focus, as the keyboard sends them.
void press(const WindowWithScene &window, const QString &keys)
{
    for (const QString &key : keys.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const Qt::Key which = key == QLatin1String("e") ? Qt::Key_Return : Qt::Key_Space;
        const int times = key.size() > 1 ? key.mid(1).toInt() : 1;
        for (int i = 0; i < times; ++i)
            QTest::keyClick(focused(window), which);
    }
}

int countColour(const QImage &image, const QRect &area, QRgb colour)
{
    int count = 0;
    const QRect inside = area.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x)
            count += image.pixel(x, y) == colour;
    }
    return count;
}

QImage sceneShown()
{
    QCoreApplication::processEvents();
    return Form2->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

QRect expectedRing(const QRect &area)
{
    const int width = RingWidth;
    return area.adjusted(-width, -width, width, width);
}

// The left eye (Image20) on the apple's left eye spot, from the start of the groups.
const QString LeftEyeOnItsSpot = QStringLiteral("s3 e e e");

} // namespace

class ScanningInTheWindowTest : public QObject
{
    Q_OBJECT

private slots:
    // Without the setting Space presses the focused button as ever, and scanning leaves no trace.
    void withoutTheSettingNothingChanges()
    {
        WindowWithScene window = shownWindow(ScanMode::Off);
        QVERIFY(!window.form->Scanning->switchScanning());
        QVERIFY(window.form->findChildren<ToolbarHighlight *>().isEmpty());
        const QImage shown = sceneShown();
        QCOMPARE(countColour(shown, expectedRing(BackArrowBounds), ArrowBlue), 0);
        QCOMPARE(countColour(shown, shown.rect(), RingYellow), 0);
        press(window, QStringLiteral("s"));
        QCOMPARE(window.form->sceneState().background, 2);
    }

    // Space and Enter go to scanning from a focused button, the focused scene or the window itself; the button
    // is not pressed and the scene picks nothing up.
    void spaceAndEnterDriveScanningWhereverTheFocusIs_data()
    {
        QTest::addColumn<QString>("focus");
        QTest::newRow("a toolbar button") << "button";
        QTest::newRow("the scene") << "scene";
        QTest::newRow("nothing") << "nothing";
    }

    void spaceAndEnterDriveScanningWhereverTheFocusIs()
    {
        QFETCH(QString, focus);
        WindowWithScene window = shownWindow(ScanMode::TwoSwitch);
        if (focus == QLatin1String("scene"))
            Form2->setFocus(Qt::TabFocusReason);
        else if (focus == QLatin1String("nothing"))
            QApplication::focusWidget()->clearFocus();
        press(window, QStringLiteral("s3 e"));
        QCOMPARE(window.form->Scanning->switchScanning()->step(), SwitchScanning::Step::Stickers);
        QCOMPARE(window.form->sceneState(), SceneState::start(1));
        QVERIFY(!Form2->holdsSticker());
        press(window, QStringLiteral("e e"));
        QCOMPARE(window.form->Scanning->switchScanning()->step(), SwitchScanning::Step::Groups);
        QVERIFY(window.form->sceneState() != SceneState::start(1));
    }

    // A switch held down repeats like a key: only the first press moves the highlight.
    void aHeldSwitchMovesOnce()
    {
        WindowWithScene window = shownWindow(ScanMode::TwoSwitch);
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
        QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "), true);
        QApplication::sendEvent(focused(window), &press);
        QApplication::sendEvent(focused(window), &repeat);
        QApplication::sendEvent(focused(window), &repeat);
        const auto ears = window.form->Scanning->switchScanning()->highlight().stickers;
        QCOMPARE(ears.size(), std::size_t(2));
        QCOMPARE(stickerPlaces()[ears.front()].number, 10);
        QCOMPARE(window.form->sceneState().background, 1);
    }

    // A sticker placed by scanning is one step: undo takes it back to its tray, redo puts it on the spot again.
    void aPlacementIsOneUndoStep()
    {
        WindowWithScene window = shownWindow(ScanMode::TwoSwitch);
        window.form->Button1->click();  // a step before, which undoing the placement must leave alone
        const SceneState before = window.form->sceneState();
        press(window, LeftEyeOnItsSpot);
        const SceneState placed = window.form->sceneState();
        QCOMPARE(placed.background, 2);
        const QPoint leftEye = *FigureSpots::builtIn().spot(2, SpotName::LeftEye);
        QCOMPARE(Form2->Image(20)->geometry().topLeft(), leftEye - *StickerCatalogue::builtIn().anchor(20));
        window.form->History->undoStep();
        QCOMPARE(window.form->sceneState(), before);
        window.form->History->redoStep();
        QCOMPARE(window.form->sceneState(), placed);
    }

    // The highlight is the keyboard's ring: round every arm at the start, round the one sticker, round the place
    // the sticker would take, round the back arrow; the arrow shows the whole time.
    void theRingsShowWhereTheHighlightIs_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QList<QRect>>("rings");
        QList<QRect> arms;
        for (const int number : {1, 3, 4, 5, 6, 7, 8, 9})
            arms << expectedRing(QRect(stickerPlaces()[number == 1 ? 0 : number - 2].topLeft,
                                     stickerPlaces()[number == 1 ? 0 : number - 2].size));
        const StickerPlace &leftEye = stickerPlaces()[20 - 2];
        const QPoint spot = *FigureSpots::builtIn().spot(1, SpotName::LeftEye) - *StickerCatalogue::builtIn().anchor(20);
        QTest::newRow("every arm") << "" << arms;
        QTest::newRow("the first eye") << "s3 e" << QList<QRect>{expectedRing(QRect(leftEye.topLeft, leftEye.size))};
        QTest::newRow("the left eye's spot") << "s3 e e" << QList<QRect>{expectedRing(QRect(spot, leftEye.size))};
        QTest::newRow("back") << "s7" << QList<QRect>{expectedRing(BackArrowBounds)};
    }

    void theRingsShowWhereTheHighlightIs()
    {
        QFETCH(QString, keys);
        QFETCH(QList<QRect>, rings);
        WindowWithScene window = shownWindow(ScanMode::TwoSwitch);
        press(window, keys);
        const QImage shown = sceneShown();
        QVERIFY(countColour(shown, BackArrowBounds, ArrowBlue) > 100);
        QRegion ringed;
        for (const QRect &ring : rings) {
            QVERIFY(countColour(shown, ring, RingYellow) > ring.width() + ring.height());
            ringed += ring;
        }
        if (rings.size() == 1) {
            // A ring on its own is yellow all round, one pixel inside its outer edge.
            const QRect band = rings.front().adjusted(1, 1, -1, -1);
            QCOMPARE(countColour(shown, QRect(band.topLeft(), QSize(band.width(), 1)), RingYellow), band.width());
            QCOMPARE(countColour(shown, QRect(band.topLeft(), QSize(1, band.height())), RingYellow), band.height());
        }
        // No ring anywhere else.
        int elsewhere = 0;
        for (int y = 0; y < shown.height(); ++y) {
            for (int x = 0; x < shown.width(); ++x)
                elsewhere += shown.pixel(x, y) == RingYellow && !ringed.contains(QPoint(x, y));
        }
        QCOMPARE(elsewhere, 0);
    }

    // The toolbar group rings the buttons, the gallery's fourth among them, the toolbar's step one button;
    // choosing presses it.
    void theToolbarGroupRingsAndPressesTheButtons()
    {
        WindowWithScene window = shownWindow(ScanMode::TwoSwitch);
        auto *highlight = window.form->findChild<ToolbarHighlight *>();
        QVERIFY(highlight);
        QVERIFY(!highlight->ring());
        const QPushButton *pictures = window.form->Scanning->picturesButton();
        QVERIFY(pictures && pictures->isVisible());
        // The four share the place of the three, which is 3 x 85 wide with two gaps of 3.
        QCOMPARE(window.form->Button1->geometry().united(pictures->geometry()), QRect(8, 8, 261, 61));
        QCOMPARE(pictures->accessibleName(), QStringLiteral("My pictures"));
        press(window, QStringLiteral("s6"));
        QCOMPARE(highlight->ring(), expectedRing(window.form->Button1->geometry().united(pictures->geometry())));
        press(window, QStringLiteral("e"));
        QCOMPARE(highlight->ring(), expectedRing(window.form->Button1->geometry()));
        press(window, QStringLiteral("e"));
        QVERIFY(!highlight->ring());
        QTRY_COMPARE(window.form->sceneState().background, 2);
        // Clean Up takes the scene away; the next one shows the scanning again.
        press(window, LeftEyeOnItsSpot);
        press(window, QStringLiteral("s6 e s e"));
        QTRY_VERIFY(!Form2);
        window.timer->tickFromEventLoop();
        QVERIFY(Form2);
        QCOMPARE(window.form->sceneState(), SceneState::start(2));
        QVERIFY(countColour(sceneShown(), BackArrowBounds, ArrowBlue) > 100);
        QCOMPARE(window.form->Scanning->switchScanning()->step(), SwitchScanning::Step::Groups);
    }

    // One switch: the clock moves the highlight on by the interval set, Space chooses.
    void oneSwitchMovesOnWithTheClock()
    {
        WindowWithScene window = shownWindow(ScanMode::OneSwitch);
        Settings settings;
        settings.scan = ScanMode::OneSwitch;
        settings.scanInterval = std::chrono::milliseconds(3500);
        window.form->Scanning->applySettings(settings);
        for (int i = 0; i < 3; ++i)
            window.scanClock->runOut();
        QCOMPARE(window.scanClock->limit, std::chrono::milliseconds(3500));
        press(window, QStringLiteral("s"));
        QCOMPARE(window.form->Scanning->switchScanning()->step(), SwitchScanning::Step::Stickers);
        QCOMPARE(window.form->Scanning->switchScanning()->highlight().stickers, std::vector<std::size_t>{20 - 2});
        press(window, QStringLiteral("s s"));
        QVERIFY(window.form->sceneState() != SceneState::start(1));
        QCOMPARE(window.form->Scanning->switchScanning()->step(), SwitchScanning::Step::Groups);
    }

    // Switched off by a grown-up, the rings and the arrow go and Space presses the focused button again.
    void switchedOffEverythingIsAsBefore()
    {
        WindowWithScene window = shownWindow(ScanMode::TwoSwitch);
        press(window, QStringLiteral("s6"));
        window.form->Scanning->applySettings(Settings{});
        const QImage shown = sceneShown();
        QCOMPARE(countColour(shown, expectedRing(BackArrowBounds), ArrowBlue), 0);
        QCOMPARE(countColour(shown, shown.rect(), RingYellow), 0);
        QVERIFY(!window.form->findChild<ToolbarHighlight *>()->ring());
        QVERIFY(!window.scanClock->isRunning());
        press(window, QStringLiteral("s"));
        QCOMPARE(window.form->sceneState().background, 2);
    }

    // The mouse still drags while scanning, each drop one step; a sticker the highlight rings takes its ring along.
    void theMouseStillDrags()
    {
        WindowWithScene window = shownWindow(ScanMode::TwoSwitch);
        PictureControl *arm = Form2->Image(1);
        const QRect start = arm->geometry();
        QTest::mousePress(Form2, Qt::LeftButton, {}, start.center());
        QTest::mouseMove(Form2, start.center() + QPoint(100, 20));
        QTest::mouseMove(Form2, start.center() + QPoint(200, 40));
        QTest::mouseRelease(Form2, Qt::LeftButton, {}, start.center() + QPoint(200, 40));
        QCOMPARE(arm->geometry(), start.translated(200, 40));
        const QImage shown = sceneShown();
        const QRect band = expectedRing(arm->geometry()).adjusted(1, 1, -1, -1);
        QCOMPARE(countColour(shown, QRect(band.topLeft(), QSize(band.width(), 1)), RingYellow), band.width());
        window.form->History->undoStep();
        QCOMPARE(window.form->sceneState(), SceneState::start(1));
    }
};

int main(int argc, char *argv[])
{
    return runTestInPictavoApplication<ScanningInTheWindowTest>(argc, argv);
}

#include "tst_scanning_in_the_window.moc"
