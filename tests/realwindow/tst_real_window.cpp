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
        // Settings files of an account of its own, never those of whoever runs the tests.
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), m_fakeDesktop.filePath(QStringLiteral("config")));
        environment.insert(QStringLiteral("XDG_CONFIG_DIRS"), m_fakeDesktop.filePath(QStringLiteral("xdg")));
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

    // --web=gate: a click on "More games" opens nothing but the grown-ups' question; the answer, typed as a
    // person would, opens the site once.
    void webGateAsksBeforeTheSiteOpens()
    {
        QProcess toy;
        const QString window = startToy(toy, {"--web=gate"});
        QVERIFY(!window.isEmpty());
        QTRY_VERIFY_WITH_TIMEOUT(showsTheFigure(window), 30000);
        QVERIFY(bluePixels(screenshotOf(window), MoreGamesCaption) > 20);
        const QByteArray before = openedLog();
        clickIn(window, MoreGames);
        const QString question = waitForWindow(QStringLiteral("^Grown-ups: what is "));
        QVERIFY(!question.isEmpty());
        clickIn(window, MoreGames);  // a second click asks no second question
        QCOMPARE(xdotool({"search", "--onlyvisible", "--name", "^Grown-ups: "}).split('\n').size(), 1);
        QTest::qWait(500);
        QCOMPARE(openedLog(), before);
        answer(question);
        const QByteArray page("http://" PICTAVO_SITE_ADDRESS "\n");
        QTRY_COMPARE_WITH_TIMEOUT(openedLog(), before + page, 30000);
        QTest::qWait(500);
        QCOMPARE(openedLog(), before + page);
        QCOMPARE(xdotool({"search", "--onlyvisible", "--name", "^Grown-ups: "}), QByteArray());
        stopToy(toy);
    }

    // --web=off: "More games" is greyed and the three controls do nothing; the link does not light up.
    void webOffLeavesTheControlsInert()
    {
        QProcess toy;
        const QString window = startToy(toy, {"--web=off"});
        QVERIFY(!window.isEmpty());
        QTRY_VERIFY_WITH_TIMEOUT(showsTheFigure(window), 30000);
        QCOMPARE(bluePixels(screenshotOf(window), MoreGamesCaption), 0);
        const QByteArray before = openedLog();
        clickIn(window, MoreGames);
        clickIn(window, Banner);
        clickIn(window, Link);
        xdotool({"mousemove", "--window", window, "362", "567"});
        // F1 comes after the clicks: once its page shows, they have all been handled.
        xdotool({"windowfocus", "--sync", window});
        xdotool({"key", "F1"});
        QVERIFY(!waitForWindow(QStringLiteral("^Pictavo help$")).isEmpty());
        QCOMPARE(violetPixels(screenshotOf(window), LinkArea), 0);
        QTest::qWait(500);
        QCOMPARE(openedLog(), before);
        QCOMPARE(xdotool({"search", "--onlyvisible", "--name", "^Grown-ups: "}), QByteArray());
        stopToy(toy);
    }

    // Ctrl+, asks the grown-ups' question; the answer opens the settings window, where a choice made with the
    // keyboard is saved in the account's own file and applies at once.
    void ctrlCommaOpensTheSettingsBehindTheGate()
    {
        QProcess toy;
        const QString window = startToy(toy, {});
        QVERIFY(!window.isEmpty());
        QTRY_VERIFY_WITH_TIMEOUT(showsTheFigure(window), 30000);
        xdotool({"windowfocus", "--sync", window});
        xdotool({"key", "ctrl+comma"});
        const QString question = waitForWindow(QStringLiteral("^Grown-ups: what is "));
        QVERIFY(!question.isEmpty());
        answer(question);
        const QString settings = waitForWindow(QStringLiteral("^Settings for grown-ups$"));
        QVERIFY(!settings.isEmpty());
        // The choice in use, "Open the web site", has the focus; the next one is "Ask a grown-up first".
        xdotool({"windowfocus", "--sync", settings});
        xdotool({"key", "Right"});
        QFile file(m_fakeDesktop.filePath(QStringLiteral("config/Pictavo/pictavo.conf")));
        QTRY_VERIFY_WITH_TIMEOUT(file.exists(), 15000);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("[General]\nweb=gate\n"));
        QTRY_VERIFY_WITH_TIMEOUT(bluePixels(screenshotOf(window), MoreGamesCaption) > 20, 15000);
        clickIn(window, Link);
        QVERIFY(!waitForWindow(QStringLiteral("^Grown-ups: what is ")).isEmpty());
        file.remove();
        stopToy(toy);
    }

    // pictavo --settings asks the question at start; Esc closes it and the toy plays on.
    void theSettingsOptionAsksAtStart()
    {
        QProcess toy;
        const QString window = startToy(toy, {"--settings"});
        QVERIFY(!window.isEmpty());
        QTRY_VERIFY_WITH_TIMEOUT(showsTheFigure(window), 30000);
        const QString question = waitForWindow(QStringLiteral("^Grown-ups: what is "));
        QVERIFY(!question.isEmpty());
        xdotool({"key", "Escape"});
        QTRY_COMPARE_WITH_TIMEOUT(xdotool({"search", "--onlyvisible", "--name", "^Grown-ups: "}), QByteArray(), 15000);
        QCOMPARE(xdotool({"search", "--onlyvisible", "--name", "^Settings for grown-ups$"}), QByteArray());
        QCOMPARE(toy.state(), QProcess::Running);
        stopToy(toy);
    }

private:
    static inline const QPoint MoreGames{4 + 184 + 42, 4 + 8 + 30};
    static inline const QPoint Banner{4 + 271 + 100, 4 + 4 + 30};
    static inline const QPoint Link{360, 566};
    static inline const QRect MoreGamesCaption{4 + 184 + 4, 4 + 8 + 20, 77, 20};
    static inline const QRect LinkArea{352, 560, 150, 15};

    // Another toy with its own options, in the same environment as the first; its main window, once it shows.
    QString startToy(QProcess &toy, const QStringList &arguments) const
    {
        toy.setProcessEnvironment(m_program.processEnvironment());
        toy.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        toy.start(QStringLiteral(PICTAVO_PROGRAM), arguments);
        if (!toy.waitForStarted())
            return {};
        const QString pid = QString::number(toy.processId());
        return QString::fromLatin1(xdotool({"search", "--sync", "--all", "--onlyvisible", "--pid", pid, "--name",
                                            "^Mimbaloo - "})
                                       .split('\n')
                                       .first());
    }

    static bool showsTheFigure(const QString &window)
    {
        return qGray(screenshotOf(window).pixel(190, 300)) < 80;
    }

    static void stopToy(QProcess &toy)
    {
        toy.terminate();
        QVERIFY(toy.waitForFinished(10000));
    }

    static void clickIn(const QString &window, QPoint at)
    {
        xdotool({"mousemove", "--window", window, QString::number(at.x()), QString::number(at.y())});
        xdotool({"click", "1"});
    }

    static QString waitForWindow(const QString &name)
    {
        return QString::fromLatin1(xdotool({"search", "--sync", "--onlyvisible", "--name", name}).split('\n').first());
    }

    // Reads the question off the box's title, as a screen reader would, and types the answer: "Grown-ups: what
    // is seven times eight?" gets 56.
    static void answer(const QString &questionBox)
    {
        const QStringList words{"three", "four", "five", "six", "seven", "eight", "nine"};
        const QStringList parts = QString::fromUtf8(xdotool({"getwindowname", questionBox})).chopped(1).split(' ');
        const int left = words.indexOf(parts.value(parts.size() - 3)) + 3;
        const int right = words.indexOf(parts.value(parts.size() - 1)) + 3;
        QVERIFY2(left >= 3 && right >= 3, qPrintable(parts.join(' ')));
        xdotool({"type", QString::number(left * right)});
        xdotool({"key", "Return"});
    }

    static int countPixels(const QImage &shot, const QRect &area, bool (*matches)(QRgb))
    {
        int count = 0;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x)
                count += matches(shot.pixel(x, y));
        }
        return count;
    }
    static int bluePixels(const QImage &shot, const QRect &area)
    {
        return countPixels(shot, area, [](QRgb p) { return qBlue(p) > 200 && qRed(p) < 60 && qGreen(p) < 60; });
    }
    static int violetPixels(const QImage &shot, const QRect &area)
    {
        return countPixels(shot, area, [](QRgb p) { return qBlue(p) > 200 && qGreen(p) < 60 && qRed(p) > 110; });
    }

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
