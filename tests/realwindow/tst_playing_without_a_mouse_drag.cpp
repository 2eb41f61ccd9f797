// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Undo, the kept picture, the keyboard and carrying with a click in the real program, driven with xdotool keys and
// clicks: a face made and cleaned up comes back with Ctrl+Z, also after a restart with --keep; a nose goes onto the
// apple with the keyboard alone; click, move, click carries a sticker.
#include "ToyProcess.h"

#include <QDir>
#include <QTest>

using namespace realwindow;

namespace {

const QPoint CleanUp(4 + 96 + 42, 4 + 8 + 30);
const QPoint Nose(576, 531);   // the red triangular nose, Image47
const QPoint OnTheApple(420, 300);

void keys(const ToyProcess &toy, const QStringList &names)
{
    QStringList arguments{"key", "--window", toy.window(), "--delay", "30"};
    xdotool(arguments + names);
}

} // namespace

class PlayingWithoutAMouseDragTest : public QObject
{
    Q_OBJECT

private slots:
    void undoBringsBackAFaceThatWasCleanedUp()
    {
        ToyProcess toy;
        QVERIFY(toy.start());
        const QImage start = toy.screenshot();
        const QRgb nose = start.pixel(Nose);
        toy.drag(Nose, OnTheApple);
        QTRY_COMPARE_WITH_TIMEOUT(toy.screenshot().pixel(OnTheApple), nose, 15000);
        const QImage face = toy.screenshot();
        toy.click(CleanUp);
        QTRY_COMPARE_WITH_TIMEOUT(toy.screenshot(), start, 15000);
        xdotool({"windowfocus", "--sync", toy.window()});
        keys(toy, {"ctrl+z"});
        QTRY_COMPARE_WITH_TIMEOUT(toy.screenshot(), face, 15000);
        keys(toy, {"ctrl+shift+z"});
        QTRY_COMPARE_WITH_TIMEOUT(toy.screenshot(), start, 15000);
        // Without --keep the toy wrote nothing at all.
        QCOMPARE(QDir(toy.accountPath(QStringLiteral("data"))).exists(), false);
    }

    // With --keep the face outlives the toy: the write follows each step within a second, so a toy ended
    // without any chance to write at the end still leaves it behind.
    void aKeptFaceComesBackAfterARestart()
    {
        QImage face;
        QImage start;
        QString account;
        {
            ToyProcess toy;
            QVERIFY(toy.start({"--keep"}));
            start = toy.screenshot();
            toy.drag(Nose, OnTheApple);
            QTRY_VERIFY_WITH_TIMEOUT(toy.screenshot() != start, 15000);
            face = toy.screenshot();
            QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(toy.accountPath(QStringLiteral("data/Pictavo/last-picture"))), 5000);
            QFile kept(toy.accountPath(QStringLiteral("data/Pictavo/last-picture")));
            QVERIFY(kept.open(QIODevice::ReadOnly));
            QVERIFY(kept.readAll().startsWith("Pictavo picture 1\nbackground 1\n"));
            // A second toy in the same account: the same folders.
            ToyProcess again;
            QProcessEnvironment sameAccount;
            for (const char *folder : {"XDG_CONFIG_HOME", "XDG_DATA_HOME"})
                sameAccount.insert(QString::fromLatin1(folder), toy.process().processEnvironment().value(folder));
            toy.process().kill();
            QVERIFY(toy.process().waitForFinished(10000));
            QVERIFY(again.start({"--keep"}, sameAccount));
            QCOMPARE(again.screenshot(), start);  // it starts as always
            xdotool({"windowfocus", "--sync", again.window()});
            keys(again, {"ctrl+z"});
            QTRY_COMPARE_WITH_TIMEOUT(again.screenshot(), face, 15000);
        }
    }

    // Tab into the scene, End to the last nose, pick it up, carry it onto the apple, put it down, and undo it.
    void aNoseGoesOntoTheAppleWithTheKeyboardAlone()
    {
        ToyProcess toy;
        QVERIFY(toy.start());
        const QImage start = toy.screenshot();
        xdotool({"windowfocus", "--sync", toy.window()});
        keys(toy, {"Tab", "Tab", "Tab", "End", "Return"});  // the focus starts on "Change cartoon"
        QStringList carry(10, QStringLiteral("shift+Up"));
        carry << QStringList(8, QStringLiteral("shift+Right")) << QStringLiteral("Return");
        keys(toy, carry);
        // The orange nose (Image53, from 252,509) now lies 160 px up and 128 px right, on the apple.
        const QPoint noseCentre(252 + 21 + 128, 509 + 22 - 160);
        QTRY_VERIFY_WITH_TIMEOUT(toy.screenshot().pixel(noseCentre) == start.pixel(252 + 21, 509 + 22), 15000);
        keys(toy, {"ctrl+z"});
        // Back in its tray; the ring still shows round it.
        QTRY_VERIFY_WITH_TIMEOUT(toy.screenshot().pixel(252 + 21, 509 + 22) == start.pixel(252 + 21, 509 + 22), 15000);
        QCOMPARE(toy.screenshot().pixel(noseCentre), start.pixel(noseCentre));
    }

    void clickMoveClickCarriesAStickerWithTheSetting()
    {
        ToyProcess toy;
        QVERIFY(toy.start({"--click-to-carry"}));
        const QRgb nose = toy.screenshot().pixel(Nose);
        toy.click(Nose);
        for (int step = 1; step <= 8; ++step)
            toy.hover(Nose + (OnTheApple - Nose) * step / 8);
        QTRY_COMPARE_WITH_TIMEOUT(toy.screenshot().pixel(OnTheApple), nose, 15000);
        xdotool({"click", "1"});
        toy.hover(QPoint(300, 420));
        QTest::qWait(500);
        QCOMPARE(toy.screenshot().pixel(OnTheApple), nose);
        QCOMPARE(toy.screenshot().pixel(QPoint(300, 420)) == nose, false);
    }
};

QTEST_GUILESS_MAIN(PlayingWithoutAMouseDragTest)
#include "tst_playing_without_a_mouse_drag.moc"
