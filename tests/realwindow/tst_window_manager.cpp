// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The toy under a real window manager (openbox, started inside the same private X server): its frame centred on
// the screen, its title, no way to maximise or resize it, minimising and restoring, a drag cut short by
// minimising, and closing it from the frame's keys.
#include "ToyProcess.h"

#include <QRegularExpression>
#include <QTest>

using namespace realwindow;

namespace {

const QSize ScreenSize(1920, 1280);
const QSize ClientSize(829, 578);

QByteArray windowProperty(const QString &window, const char *name)
{
    return run(QStringLiteral("xprop"), {"-id", window, QString::fromLatin1(name)});
}

bool isMapped(const QString &window)
{
    return run(QStringLiteral("xwininfo"), {"-id", window}).contains("Map State: IsViewable");
}

QPoint clientPosition(const QString &window)
{
    const QByteArray info = run(QStringLiteral("xwininfo"), {"-id", window});
    const QRegularExpression absolute(QStringLiteral("Absolute upper-left X:\\s+(-?\\d+)\\s+Absolute upper-left Y:\\s+(-?\\d+)"));
    const QRegularExpressionMatch match = absolute.match(QString::fromLatin1(info));
    return match.hasMatch() ? QPoint(match.captured(1).toInt(), match.captured(2).toInt()) : QPoint(-1, -1);
}

} // namespace

class WindowManagerTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        m_windowManager.start(QStringLiteral("openbox"), {"--sm-disable"});
        QVERIFY(m_windowManager.waitForStarted());
        // A window manager announces itself on the root window once it manages the screen.
        QTRY_VERIFY_WITH_TIMEOUT(run(QStringLiteral("xprop"), {"-root", "_NET_SUPPORTING_WM_CHECK"}).contains("window id"),
                                 15000);
        QVERIFY2(m_toy.start(), "the main window or its scene never appeared");
    }

    void cleanupTestCase()
    {
        m_windowManager.terminate();
        m_windowManager.waitForFinished(10000);
    }

    void titleIsTheToysNameAndTheSite()
    {
        QCOMPARE(windowProperty(m_toy.window(), "_NET_WM_NAME"),
                 QByteArray("_NET_WM_NAME(UTF8_STRING) = \"Mimbaloo - " PICTAVO_SITE_ADDRESS "\""));
    }

    // The outer window, title bar and borders included, sits in the middle of the screen.
    void frameIsCentredWithinOnePixel()
    {
        const QRegularExpression numbers(QStringLiteral("= (\\d+), (\\d+), (\\d+), (\\d+)"));
        const QRegularExpressionMatch extents =
            numbers.match(QString::fromLatin1(windowProperty(m_toy.window(), "_NET_FRAME_EXTENTS")));
        QVERIFY(extents.hasMatch());
        const int left = extents.captured(1).toInt();
        const int right = extents.captured(2).toInt();
        const int top = extents.captured(3).toInt();
        const int bottom = extents.captured(4).toInt();
        QVERIFY2(top > 0, "openbox gives the window a title bar");
        const QPoint client = clientPosition(m_toy.window());
        const QRect frame(client - QPoint(left, top), ClientSize.grownBy(QMargins(left, top, right, bottom)));
        const QPointF offCentre = QRectF(frame).center() - QRectF(QPoint(0, 0), ScreenSize).center();
        QVERIFY2(std::abs(offCentre.x()) <= 1 && std::abs(offCentre.y()) <= 1,
                 qPrintable(QStringLiteral("frame at %1,%2 %3x%4").arg(frame.x()).arg(frame.y()).arg(frame.width()).arg(frame.height())));
    }

    void windowCannotBeMaximisedOrResized()
    {
        const QByteArray actions = windowProperty(m_toy.window(), "_NET_WM_ALLOWED_ACTIONS");
        QVERIFY2(actions.contains("_NET_WM_ACTION_MINIMIZE") && actions.contains("_NET_WM_ACTION_CLOSE"),
                 actions.constData());
        QVERIFY2(!actions.contains("MAXIMIZE") && !actions.contains("_NET_WM_ACTION_RESIZE"), actions.constData());
    }

    void minimisedAndRestoredItShowsTheSameScene()
    {
        const QImage before = m_toy.screenshot();
        xdotool({"windowminimize", m_toy.window()});
        QTRY_VERIFY_WITH_TIMEOUT(!isMapped(m_toy.window()), 10000);
        xdotool({"windowactivate", m_toy.window()});
        QTRY_VERIFY_WITH_TIMEOUT(isMapped(m_toy.window()), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(m_toy.screenshot(), before, 10000);
    }

    // Minimised with the button held, the sticker's release goes nowhere: once the window is back, the sticker
    // lies where it was last drawn and the pointer moving over the scene carries nothing.
    void dragCutShortByMinimisingEndsCleanly()
    {
        const QPoint grab(576, 531);   // the red triangular nose
        const QPoint leftAt(420, 300); // over the apple
        const QPoint afterwards(300, 420);
        const QImage before = m_toy.screenshot();
        const QRgb nose = before.pixel(grab);
        m_toy.hover(grab);
        xdotool({"mousedown", "1"});
        for (int step = 1; step <= 8; ++step)
            m_toy.hover(grab + (leftAt - grab) * step / 8);
        QTRY_COMPARE_WITH_TIMEOUT(m_toy.screenshot().pixel(leftAt), nose, 10000);
        xdotool({"windowminimize", m_toy.window()});
        QTRY_VERIFY_WITH_TIMEOUT(!isMapped(m_toy.window()), 10000);
        xdotool({"mouseup", "1"});
        xdotool({"windowactivate", m_toy.window()});
        QTRY_VERIFY_WITH_TIMEOUT(isMapped(m_toy.window()), 10000);
        for (int step = 1; step <= 8; ++step)
            m_toy.hover(leftAt + (afterwards - leftAt) * step / 8);
        QTest::qWait(500);
        const QImage shot = m_toy.screenshot();
        QCOMPARE(shot.pixel(leftAt), nose);
        QCOMPARE(shot.pixel(afterwards), before.pixel(afterwards));
    }

    // Last: the window manager's close key ends the toy normally.
    void closingTheWindowEndsTheToy()
    {
        xdotool({"windowactivate", "--sync", m_toy.window()});
        xdotool({"key", "--clearmodifiers", "alt+F4"});
        QVERIFY(m_toy.process().waitForFinished(10000));
        QCOMPARE(m_toy.process().exitStatus(), QProcess::NormalExit);
        QCOMPARE(m_toy.process().exitCode(), 0);
    }

private:
    QProcess m_windowManager;
    ToyProcess m_toy;
};

QTEST_GUILESS_MAIN(WindowManagerTest)
#include "tst_window_manager.moc"
