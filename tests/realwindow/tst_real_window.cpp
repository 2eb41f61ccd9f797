// The built program in a real X window, driven as a person would with xdotool and judged on screenshots.
// Runs under its own X server (xvfb-run), 1920 x 1280 and no window manager.
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QSize ScreenSize(1920, 1280);
const QSize ClientSize(829, 578);

QByteArray run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        qWarning("%s %s failed: %s", qPrintable(program), qPrintable(arguments.join(' ')),
                 process.readAllStandardError().constData());
    return process.readAllStandardOutput().trimmed();
}

QByteArray xdotool(const QStringList &arguments)
{
    return run(QStringLiteral("xdotool"), arguments);
}

} // namespace

class RealWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // A recording stand-in for the desktop's URL opener comes first on PATH, so no browser ever starts.
        QVERIFY(m_fakeDesktop.isValid());
        m_openedLog = m_fakeDesktop.filePath(QStringLiteral("opened.log"));
        const QString opener = m_fakeDesktop.filePath(QStringLiteral("xdg-open"));
        QFile script(opener);
        QVERIFY(script.open(QIODevice::WriteOnly));
        script.write(QStringLiteral("#!/bin/sh\nprintf '%s\\n' \"$*\" >> '%1'\n").arg(m_openedLog).toUtf8());
        script.close();
        script.setPermissions(script.permissions() | QFileDevice::ExeOwner);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("PATH"), m_fakeDesktop.path() + QLatin1Char(':') + environment.value("PATH"));
        environment.insert(QStringLiteral("BROWSER"), opener);
        m_program.setProcessEnvironment(environment);
        m_program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_program.start(QStringLiteral(PICTAVO_PROGRAM), {});
        QVERIFY(m_program.waitForStarted());
        m_window = xdotool({"search", "--sync", "--onlyvisible", "--name", "^Mimbaloo - "});
        QVERIFY2(!m_window.isEmpty(), "the main window never appeared");
        // The scene appears on the first tick; wait until the figure is drawn.
        QTRY_VERIFY_WITH_TIMEOUT(qGray(screenshot().pixel(190, 300)) < 80, 30000);
        m_startScreen = screenshot();
    }

    void cleanupTestCase()
    {
        // Still running after everything above; with no window manager to close it, end it here.
        QCOMPARE(m_program.state(), QProcess::Running);
        m_program.terminate();
        QVERIFY(m_program.waitForFinished(10000));
    }

    void titleSizeAndPlaceAreThoseOfTheToy()
    {
        QCOMPARE(xdotool({"getwindowname", QString::fromLatin1(m_window)}),
                 QByteArray("Mimbaloo - " PICTAVO_SITE_ADDRESS));
        const QByteArray geometry = xdotool({"getwindowgeometry", "--shell", QString::fromLatin1(m_window)});
        QVERIFY2(geometry.contains("WIDTH=829\nHEIGHT=578"), geometry.constData());
        // Centred on the desktop, each half truncated; with no window manager the frame is the client area.
        const QPoint expected(ScreenSize.width() / 2 - ClientSize.width() / 2,
                              ScreenSize.height() / 2 - ClientSize.height() / 2);
        QVERIFY2(geometry.contains(QStringLiteral("X=%1\nY=%2").arg(expected.x()).arg(expected.y()).toLatin1()),
                 geometry.constData());
    }

    void sceneShowsTheFigureStickersAndToolbar()
    {
        const QImage shot = screenshot();
        QCOMPARE(shot.size(), ClientSize);
        QCOMPARE(shot.pixel(186, 300), qRgb(255, 255, 255));     // white scene left of the frame
        QVERIFY(qGray(shot.pixel(190, 300)) < 80);               // the frame
        QVERIFY(qGray(shot.pixel(576, 535)) < 200);              // the red nose below the figure
        QCOMPARE(shot.pixel(6, 6), qRgb(255, 255, 255));         // the toolbar panel, white
        QVERIFY(shot.pixel(50, 40) != qRgb(255, 255, 255));      // a button
    }

    // Each button drags a sticker: the grabbed point stays under the pointer and the old place shows what lay
    // below it.
    void stickerFollowsThePointerWithEachButton_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<QPoint>("grab");
        QTest::addColumn<QPoint>("drop");
        QTest::newRow("left") << 1 << QPoint(576, 531) << QPoint(330, 250);
        QTest::newRow("middle") << 2 << QPoint(480, 536) << QPoint(420, 330);
        QTest::newRow("right") << 3 << QPoint(420, 530) << QPoint(500, 220);
    }

    void stickerFollowsThePointerWithEachButton()
    {
        QFETCH(int, button);
        QFETCH(QPoint, grab);
        QFETCH(QPoint, drop);
        const QImage before = screenshot();
        const QRgb grabbed = before.pixel(grab);
        QVERIFY(grabbed != qRgb(255, 255, 255));
        const QString window = QString::fromLatin1(m_window);
        const QString b = QString::number(button);
        xdotool({"mousemove", "--window", window, QString::number(grab.x()), QString::number(grab.y())});
        xdotool({"mousedown", b});
        for (int step = 1; step <= 10; ++step) {
            const QPoint at = grab + (drop - grab) * step / 10;
            xdotool({"mousemove", "--window", window, QString::number(at.x()), QString::number(at.y())});
        }
        xdotool({"mouseup", b});
        QTRY_COMPARE_WITH_TIMEOUT(screenshot().pixel(drop), grabbed, 15000);
        QCOMPARE(screenshot().pixel(grab), qRgb(255, 255, 255));
        // No menu or other window opened by a right-button release: the toy is still the only window.
        QCOMPARE(xdotool({"search", "--onlyvisible", "--name", "."}).split('\n').size(), 1);
    }

    void cleanUpBringsBackExactlyTheStartScreen()
    {
        QVERIFY(screenshot() != m_startScreen);  // the drags above moved stickers
        click(QPoint(4 + 96 + 42, 4 + 8 + 30));
        QTRY_COMPARE_WITH_TIMEOUT(screenshot(), m_startScreen, 15000);
    }

    void changeCartoonCyclesTheFourBackgroundsAndComesBack()
    {
        const QRect figure(189, 85, 451, 408);
        QList<QImage> seen{m_startScreen.copy(figure)};
        for (int press = 1; press <= 4; ++press) {
            click(QPoint(4 + 8 + 42, 4 + 8 + 30));
            QTRY_VERIFY_WITH_TIMEOUT(screenshot().copy(figure) != seen.last(), 15000);
            seen << screenshot().copy(figure);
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
            const QImage area = screenshot().copy(link);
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
        hover(QPoint(360, 566));
        QTRY_VERIFY_WITH_TIMEOUT(std::get<1>(colours()) > 50, 15000);
        QVERIFY(std::get<2>(colours()));
        hover(QPoint(420, 300));
        QTRY_VERIFY_WITH_TIMEOUT(std::get<1>(colours()) == 0, 15000);
        const auto [restBlue, restViolet, restUnderlined] = colours();
        QVERIFY(restBlue > 50 && !restUnderlined);
    }

    void moreGamesBannerAndLinkEachOpenTheSiteOnce()
    {
        click(QPoint(4 + 184 + 42, 4 + 8 + 30));
        click(QPoint(4 + 271 + 100, 4 + 4 + 30));
        click(QPoint(360, 566));
        const QByteArray page("http://" PICTAVO_SITE_ADDRESS "\n");
        QTRY_COMPARE_WITH_TIMEOUT(openedLog(), page + page + page, 30000);
        QTest::qWait(500);
        QCOMPARE(openedLog(), page + page + page);
    }

    // At 200 % everything doubles and the pictures are drawn at the screen's resolution, not blown up from 1x:
    // the frame, 95/16000 of 451 px wide, shows 5 fully dark device pixels where a doubled 1x raster shows 4.
    void twiceTheScaleIsTwiceTheSizeAndSharp()
    {
        QProcess scaled;
        QProcessEnvironment environment = m_program.processEnvironment();
        environment.insert(QStringLiteral("QT_SCALE_FACTOR"), QStringLiteral("2"));
        scaled.setProcessEnvironment(environment);
        scaled.start(QStringLiteral(PICTAVO_PROGRAM), {});
        QVERIFY(scaled.waitForStarted());
        const QString pid = QString::number(scaled.processId());
        const QString window = QString::fromLatin1(xdotool({"search", "--sync", "--onlyvisible", "--pid", pid}).split('\n').first());
        QImage shot;
        QTRY_VERIFY_WITH_TIMEOUT((shot = screenshotOf(window)).size() == ClientSize * 2
                                     && qGray(shot.pixel(2 * 190, 2 * 300)) < 80, 30000);
        int dark = 0;
        for (int x = 2 * 186; x < 2 * 196; ++x)
            dark += qGray(shot.pixel(x, 2 * 300)) < 60;
        QCOMPARE(dark, 5);
        scaled.terminate();
        QVERIFY(scaled.waitForFinished(10000));
    }

private:
    void hover(QPoint at) const
    {
        xdotool({"mousemove", "--window", QString::fromLatin1(m_window), QString::number(at.x()), QString::number(at.y())});
    }

    void click(QPoint at) const
    {
        hover(at);
        xdotool({"click", "1"});
    }

    QByteArray openedLog() const
    {
        QFile log(m_openedLog);
        return log.open(QIODevice::ReadOnly) ? log.readAll() : QByteArray();
    }

    QImage screenshot() const
    {
        return screenshotOf(QString::fromLatin1(m_window));
    }

    static QImage screenshotOf(const QString &window)
    {
        return QImage::fromData(run(QStringLiteral("import"), {"-window", window, "png:-"}), "PNG")
            .convertToFormat(QImage::Format_RGB32);
    }

    QTemporaryDir m_fakeDesktop;
    QString m_openedLog;
    QProcess m_program;
    QByteArray m_window;
    QImage m_startScreen;
};

QTEST_GUILESS_MAIN(RealWindowTest)
#include "tst_real_window.moc"
