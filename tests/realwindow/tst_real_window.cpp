// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The built program in a real X window, driven as a person would with xdotool and judged on screenshots.
// Runs under its own X server (xvfb-run), 1920 x 1280 and no window manager.
#include "ToyProcess.h"

#include <QTest>

using namespace realwindow;

namespace {

const QSize ScreenSize(1920, 1280);
const QSize ClientSize(829, 578);
const QByteArray Page("http://" PICTAVO_SITE_ADDRESS "\n");
// Qt's double-click time where no desktop sets one; waiting longer makes the next click a new gesture.
constexpr int DoubleClickInterval = 400;

} // namespace

class RealWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY2(m_toy.start(), "the main window or its scene never appeared");
        m_startScreen = m_toy.screenshot();
    }

    void cleanupTestCase()
    {
        // Still running after everything above; with no window manager to close it, end it here.
        QCOMPARE(m_toy.process().state(), QProcess::Running);
        m_toy.process().terminate();
        QVERIFY(m_toy.process().waitForFinished(10000));
    }

    void titleSizeAndPlaceAreThoseOfTheToy()
    {
        QCOMPARE(xdotool({"getwindowname", m_toy.window()}), QByteArray("Mimbaloo - " PICTAVO_SITE_ADDRESS));
        const QByteArray geometry = xdotool({"getwindowgeometry", "--shell", m_toy.window()});
        QVERIFY2(geometry.contains("WIDTH=829\nHEIGHT=578"), geometry.constData());
        // Centred on the desktop, each half truncated; with no window manager the frame is the client area.
        const QPoint expected(ScreenSize.width() / 2 - ClientSize.width() / 2,
                              ScreenSize.height() / 2 - ClientSize.height() / 2);
        QVERIFY2(geometry.contains(QStringLiteral("X=%1\nY=%2").arg(expected.x()).arg(expected.y()).toLatin1()),
                 geometry.constData());
    }

    void sceneShowsTheFigureStickersAndToolbar()
    {
        const QImage shot = m_toy.screenshot();
        QCOMPARE(shot.size(), ClientSize);
        QCOMPARE(shot.pixel(186, 300), qRgb(255, 255, 255));     // white scene left of the frame
        QVERIFY(qGray(shot.pixel(190, 300)) < 80);               // the frame
        QVERIFY(qGray(shot.pixel(576, 535)) < 200);              // the red nose below the figure
        QCOMPARE(shot.pixel(6, 6), qRgb(255, 255, 255));         // the toolbar panel, white
        QVERIFY(shot.pixel(50, 40) != qRgb(255, 255, 255));      // a button
    }

    // Each button drags a sticker: the grabbed point stays under the pointer and the old place shows what lay
    // below it. A quick child clicks first: the press that follows within the double-click time drags as well.
    void stickerFollowsThePointerWithEachButton_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<bool>("clickFirst");
        QTest::addColumn<QPoint>("grab");
        QTest::addColumn<QPoint>("drop");
        QTest::newRow("left") << 1 << false << QPoint(576, 531) << QPoint(330, 250);
        QTest::newRow("middle") << 2 << false << QPoint(480, 536) << QPoint(420, 330);
        QTest::newRow("right") << 3 << false << QPoint(420, 530) << QPoint(500, 220);
        QTest::newRow("left, right after a click") << 1 << true << QPoint(273, 531) << QPoint(300, 400);
        QTest::newRow("middle, right after a click") << 2 << true << QPoint(527, 539) << QPoint(560, 400);
        QTest::newRow("right, right after a click") << 3 << true << QPoint(369, 541) << QPoint(440, 420);
    }

    void stickerFollowsThePointerWithEachButton()
    {
        QFETCH(int, button);
        QFETCH(bool, clickFirst);
        QFETCH(QPoint, grab);
        QFETCH(QPoint, drop);
        const QImage before = m_toy.screenshot();
        const QRgb grabbed = before.pixel(grab);
        QVERIFY(grabbed != qRgb(255, 255, 255));
        if (clickFirst)
            m_toy.click(grab, button);
        m_toy.drag(grab, drop, button);
        QTRY_COMPARE_WITH_TIMEOUT(m_toy.screenshot().pixel(drop), grabbed, 15000);
        QCOMPARE(m_toy.screenshot().pixel(grab), qRgb(255, 255, 255));
        // No menu or other window opened by a right-button release: the toy is still the only window.
        QCOMPARE(xdotool({"search", "--onlyvisible", "--name", "."}).split('\n').size(), 1);
    }

    void cleanUpBringsBackExactlyTheStartScreen()
    {
        QVERIFY(m_toy.screenshot() != m_startScreen);  // the drags above moved stickers
        m_toy.click(QPoint(4 + 96 + 42, 4 + 8 + 30));
        QTRY_COMPARE_WITH_TIMEOUT(m_toy.screenshot(), m_startScreen, 15000);
    }

    void changeCartoonCyclesTheFourBackgroundsAndComesBack()
    {
        const QRect figure(189, 85, 451, 408);
        QList<QImage> seen{m_startScreen.copy(figure)};
        for (int press = 1; press <= 4; ++press) {
            m_toy.click(QPoint(4 + 8 + 42, 4 + 8 + 30));
            QTRY_VERIFY_WITH_TIMEOUT(m_toy.screenshot().copy(figure) != seen.last(), 15000);
            seen << m_toy.screenshot().copy(figure);
        }
        for (int i = 0; i < 4; ++i) {
            for (int j = i + 1; j < 4; ++j)
                QVERIFY2(seen[i] != seen[j], "two backgrounds look the same");
        }
        QCOMPARE(seen[4], seen[0]);
    }

    // Start: blue and underlined; hover: violet and underlined; rest: blue, not underlined.
    void linkShowsItsThreeLooks()
    {
        const QRect link(352, 560, 150, 15);
        const auto colours = [this, link] {
            const QImage area = m_toy.screenshot().copy(link);
            int blue = 0;
            int violet = 0;
            int underline = 0;
            for (int y = 0; y < area.height(); ++y) {
                int inRow = 0;
                for (int x = 0; x < area.width(); ++x) {
                    const QRgb p = area.pixel(x, y);
                    if (qBlue(p) > 200 && qGreen(p) < 60) {
                        blue += qRed(p) < 40;
                        violet += qRed(p) > 110;
                        ++inRow;
                    }
                }
                underline = std::max(underline, inRow);
            }
            return std::tuple{blue, violet, underline > 60};
        };
        const auto [startBlue, startViolet, startUnderlined] = colours();
        QVERIFY(startBlue > 50 && startViolet == 0 && startUnderlined);
        m_toy.hover(QPoint(360, 566));
        QTRY_VERIFY_WITH_TIMEOUT(std::get<1>(colours()) > 50, 15000);
        QVERIFY(std::get<2>(colours()));
        m_toy.hover(QPoint(420, 300));
        QTRY_VERIFY_WITH_TIMEOUT(std::get<1>(colours()) == 0, 15000);
        const auto [restBlue, restViolet, restUnderlined] = colours();
        QVERIFY(restBlue > 50 && !restUnderlined);
    }

    // One gesture, one visit: a click or a double click on each web control opens the page once.
    void moreGamesBannerAndLinkEachOpenTheSiteOncePerGesture()
    {
        const QList<QPoint> controls{QPoint(4 + 184 + 42, 4 + 8 + 30), QPoint(4 + 271 + 100, 4 + 4 + 30),
                                     QPoint(360, 566)};
        for (const QPoint at : controls) {
            m_toy.click(at);
            QTest::qWait(DoubleClickInterval + 200);
            m_toy.doubleClick(at);
            QTest::qWait(DoubleClickInterval + 200);
        }
        const QByteArray sixVisits = Page.repeated(6);
        QTRY_COMPARE_WITH_TIMEOUT(m_toy.openedLog(), sixVisits, 30000);
        QTest::qWait(500);
        QCOMPARE(m_toy.openedLog(), sixVisits);
    }

    // At 200 % everything doubles and the pictures are drawn at the screen's resolution, not blown up from 1x:
    // the frame, 95/16000 of 451 px wide, shows 5 fully dark device pixels where a doubled 1x raster shows 4.
    void twiceTheScaleIsTwiceTheSizeAndSharp()
    {
        ToyProcess scaled;
        QProcessEnvironment twice;
        twice.insert(QStringLiteral("QT_SCALE_FACTOR"), QStringLiteral("2"));
        QVERIFY(scaled.start({}, twice));
        const QImage shot = scaled.screenshot();
        QCOMPARE(shot.size(), ClientSize * 2);
        int dark = 0;
        for (int x = 2 * 186; x < 2 * 196; ++x)
            dark += qGray(shot.pixel(x, 2 * 300)) < 60;
        QCOMPARE(dark, 5);
    }

private:
    ToyProcess m_toy;
    QImage m_startScreen;
};

QTEST_GUILESS_MAIN(RealWindowTest)
#include "tst_real_window.moc"
