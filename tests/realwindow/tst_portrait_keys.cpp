// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Ctrl+S, Ctrl+C and Ctrl+P in the real program, pressed with xdotool: pictures saved into the account's
// ~/Pictures/Pictavo, the clipboard pasted by another program, and the print dialog or the grown-ups' question.
#include "ToyProcess.h"

#include <QDir>
#include <QTest>

using namespace realwindow;

namespace {

const QRect Frame(189, 85, 451, 408);
const QPoint Nose(576, 531);

QStringList picturesIn(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files, QDir::Name);
}

QByteArray contentOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// What another program gets when it pastes an image, or nothing while the clipboard holds none.
QImage pastedImage()
{
    QProcess xclip;
    xclip.start(QStringLiteral(PICTAVO_XCLIP), {"-o", "-selection", "clipboard", "-t", "image/png"});
    if (!xclip.waitForFinished(30000) || xclip.exitCode() != 0)
        return {};
    return QImage::fromData(xclip.readAllStandardOutput(), "PNG");
}

bool windowShows(const QString &name)
{
    return !xdotool({"search", "--onlyvisible", "--name", name}).isEmpty();
}

// Starts the toy with its home in the account's "home" folder, so that its pictures folder is the account's own.
bool startAtHome(ToyProcess &toy, const QStringList &arguments = {})
{
    QProcessEnvironment home;
    home.insert(QStringLiteral("HOME"), toy.accountPath(QStringLiteral("home")));
    return toy.start(arguments, home);
}

} // namespace

class PortraitKeysTest : public QObject
{
    Q_OBJECT

private slots:
    // Ctrl+S saves; again, with nothing changed, saves nothing; after a drag, a second file beside the first.
    // Ctrl+C puts that picture on the clipboard, where another program can paste it.
    void savedPicturesAndTheClipboard()
    {
        ToyProcess toy;
        QVERIFY(startAtHome(toy));
        const QString folder = toy.accountPath(QStringLiteral("home/Pictures/Pictavo"));
        toy.pressKey(QStringLiteral("ctrl+s"));
        QTRY_COMPARE_WITH_TIMEOUT(picturesIn(folder).size(), 1, 15000);
        const QString first = QDir(folder).filePath(picturesIn(folder).constFirst());
        QTRY_COMPARE_WITH_TIMEOUT(QImage(first).size(), QSize(902, 816), 15000);
        const QByteArray firstContent = contentOf(first);

        // Keys are handled in order: once the clipboard holds the picture, the second Ctrl+S has been handled.
        toy.pressKey(QStringLiteral("ctrl+s"));
        toy.pressKey(QStringLiteral("ctrl+c"));
        QTRY_VERIFY_WITH_TIMEOUT(!pastedImage().isNull(), 15000);
        QCOMPARE(picturesIn(folder).size(), 1);
        QCOMPARE(pastedImage(), QImage(first).convertToFormat(pastedImage().format()));

        const QPoint drop = Frame.center();
        const QRgb red = toy.screenshot().pixel(Nose);
        toy.drag(Nose, drop);
        QTRY_COMPARE_WITH_TIMEOUT(toy.screenshot().pixel(drop), red, 15000);
        toy.pressKey(QStringLiteral("ctrl+s"));
        QTRY_COMPARE_WITH_TIMEOUT(picturesIn(folder).size(), 2, 15000);
        QCOMPARE(contentOf(first), firstContent);
        QStringList both = picturesIn(folder);
        both.removeOne(QFileInfo(first).fileName());
        const QString second = QDir(folder).filePath(both.constFirst());
        QTRY_COMPARE_WITH_TIMEOUT(QImage(second).size(), QSize(902, 816), 15000);
        // The nose where the child sees it, at twice the size.
        QCOMPARE(QImage(second).pixel((drop - Frame.topLeft()) * 2), red);
        QVERIFY(QImage(first).pixel((drop - Frame.topLeft()) * 2) != red);
        toy.pressKey(QStringLiteral("ctrl+c"));
        QTRY_COMPARE_WITH_TIMEOUT(pastedImage(), QImage(second).convertToFormat(pastedImage().format()), 15000);
    }

    // Ctrl+P opens the system's print dialog over the toy; Esc closes it and nothing is printed or saved.
    void ctrlPOpensThePrintDialog()
    {
        ToyProcess toy;
        QVERIFY(startAtHome(toy));
        toy.pressKey(QStringLiteral("ctrl+p"));
        QTRY_VERIFY_WITH_TIMEOUT(windowShows(QStringLiteral("^Print$")), 30000);
        xdotool({"key", "Escape"});
        QTRY_VERIFY_WITH_TIMEOUT(!windowShows(QStringLiteral("^Print$")), 15000);
        QCOMPARE(toy.process().state(), QProcess::Running);
        QVERIFY(!QFileInfo::exists(toy.accountPath(QStringLiteral("home/Pictures"))));
    }

    // --print=gate: the grown-ups' question comes first; --print=off: nothing at all.
    void thePrintSettingGuardsCtrlP_data()
    {
        QTest::addColumn<QString>("print");
        QTest::addColumn<bool>("asks");
        QTest::newRow("gate") << "gate" << true;
        QTest::newRow("off") << "off" << false;
    }

    void thePrintSettingGuardsCtrlP()
    {
        QFETCH(QString, print);
        QFETCH(bool, asks);
        ToyProcess toy;
        QVERIFY(startAtHome(toy, {QStringLiteral("--print=") + print}));
        toy.pressKey(QStringLiteral("ctrl+p"));
        // F1 comes after: once its page shows, Ctrl+P has been handled.
        if (!asks) {
            toy.pressKey(QStringLiteral("F1"));
            QTRY_VERIFY_WITH_TIMEOUT(windowShows(QStringLiteral("^Pictavo help$")), 30000);
        }
        QTRY_COMPARE_WITH_TIMEOUT(windowShows(QStringLiteral("^Grown-ups: what is ")), asks, 30000);
        QVERIFY(!windowShows(QStringLiteral("^Print$")));
    }
};

QTEST_GUILESS_MAIN(PortraitKeysTest)
#include "tst_portrait_keys.moc"
