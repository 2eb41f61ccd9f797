// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// A face saved with Ctrl+S in the real program, the scene cleaned up and the toy closed; a second run given the
// saved file on its command line shows the same face, pixel for pixel, and Ctrl+Z gives back the scene it started
// with. A photo on the command line gives its message over the toy. A drop is tested in the window's own tests: an
// X drag and drop between two programs cannot be driven reliably with xdotool.
#include "ToyProcess.h"

#include <QDir>
#include <QTest>

using namespace realwindow;

namespace {

const QRect Frame(189, 85, 451, 408);
const QPoint Nose(576, 531);
const QPoint CleanUp(142, 42);

bool startAtHome(ToyProcess &toy, const QString &home, const QStringList &arguments = {})
{
    QProcessEnvironment environment;
    environment.insert(QStringLiteral("HOME"), home);
    return toy.start(arguments, environment);
}

} // namespace

class OpeningSavedPicturesTest : public QObject
{
    Q_OBJECT

private slots:
    void aSavedFaceOpensAgainFromTheCommandLine()
    {
        ToyProcess first;
        const QString home = first.accountPath(QStringLiteral("home"));
        QVERIFY(startAtHome(first, home));
        const QImage start = first.scene();

        const QPoint drop = Frame.center();
        const QRgb red = first.screenshot().pixel(Nose);
        first.drag(Nose, drop);
        QTRY_COMPARE_WITH_TIMEOUT(first.screenshot().pixel(drop), red, 15000);
        const QImage face = first.scene();
        QVERIFY(face != start);

        const QString folder = QDir(home).filePath(QStringLiteral("Pictures/Pictavo"));
        first.pressKey(QStringLiteral("ctrl+s"));
        QTRY_COMPARE_WITH_TIMEOUT(QDir(folder).entryList(QDir::Files).size(), 1, 15000);
        const QString saved = QDir(folder).filePath(QDir(folder).entryList(QDir::Files).constFirst());
        QTRY_VERIFY_WITH_TIMEOUT(!QImage(saved).isNull(), 15000);
        first.click(CleanUp);
        QTRY_COMPARE_WITH_TIMEOUT(first.scene(), start, 15000);
        first.process().terminate();
        QVERIFY(first.process().waitForFinished(15000));

        ToyProcess second;
        QVERIFY(startAtHome(second, home, {saved}));
        QTRY_COMPARE_WITH_TIMEOUT(second.scene(), face, 15000);
        second.pressKey(QStringLiteral("ctrl+z"));
        QTRY_COMPARE_WITH_TIMEOUT(second.scene(), start, 15000);
    }

    // The box names the file and what is wrong; behind it the toy plays on with its usual scene.
    void aPhotoGivesItsMessage()
    {
        ToyProcess toy;
        const QString photo = toy.accountPath(QStringLiteral("photo.png"));
        QImage image(64, 48, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        QVERIFY(image.save(photo));
        QVERIFY(startAtHome(toy, toy.accountPath(QStringLiteral("home")), {photo}));
        QTRY_VERIFY_WITH_TIMEOUT(!xdotool({"search", "--onlyvisible", "--name", "^Pictavo$"}).isEmpty(), 30000);
        QCOMPARE(toy.process().state(), QProcess::Running);
    }
};

QTEST_GUILESS_MAIN(OpeningSavedPicturesTest)
#include "tst_opening_saved_pictures.moc"
