// The built program in a real X window, driven as a person would with xdotool and judged on screenshots.
// Runs under its own X server (xvfb-run), 1280 x 1024 and no window manager.
#include <QImage>
#include <QProcess>
#include <QTest>

namespace {

const QSize ScreenSize(1280, 1024);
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
        m_program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_program.start(QStringLiteral(PICTAVO_PROGRAM), {});
        QVERIFY(m_program.waitForStarted());
        m_window = xdotool({"search", "--sync", "--onlyvisible", "--name", "^Mimbaloo - "});
        QVERIFY2(!m_window.isEmpty(), "the main window never appeared");
        // The scene appears on the first tick; wait until the figure is drawn.
        QTRY_VERIFY_WITH_TIMEOUT(qGray(screenshot().pixel(190, 300)) < 80, 10000);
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
        QTRY_COMPARE_WITH_TIMEOUT(screenshot().pixel(drop), grabbed, 5000);
        QCOMPARE(screenshot().pixel(grab), qRgb(255, 255, 255));
        // No menu or other window opened by a right-button release: the toy is still the only window.
        QCOMPARE(xdotool({"search", "--onlyvisible", "--name", "."}).split('\n').size(), 1);
    }

private:
    QImage screenshot() const
    {
        return QImage::fromData(run(QStringLiteral("import"), {"-window", QString::fromLatin1(m_window), "png:-"}), "PNG")
            .convertToFormat(QImage::Format_RGB32);
    }

    QProcess m_program;
    QByteArray m_window;
};

QTEST_GUILESS_MAIN(RealWindowTest)
#include "tst_real_window.moc"
