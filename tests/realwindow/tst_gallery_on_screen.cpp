// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The gallery in the real program: three faces saved with Ctrl+S a second apart, the scene cleaned up, Ctrl+O and
// Enter bring back the newest face pixel for pixel, and Ctrl+Z gives back the empty scene. The gallery is kept as a
// screenshot at the screen's own size, at twice it and in Arabic, right to left, for a person to look at.
#include "ToyProcess.h"
#include "catalogue/StickerLayout.h"

#include <QDir>
#include <QTest>

using namespace realwindow;

namespace {

const QPoint CleanUp(142, 42);
// The stickers the faces are made of, by their place in stacking order, and where each is dropped on the figure.
const std::array<std::pair<std::size_t, QPoint>, 3> FaceParts{{{46, {410, 260}}, {47, {410, 340}}, {20, {350, 220}}}};


bool startAtHome(ToyProcess &toy, const QString &home, const QProcessEnvironment &extra = {},
                 const QStringList &arguments = {})
{
    QProcessEnvironment environment = extra;
    environment.insert(QStringLiteral("HOME"), home);
    return toy.start(arguments, environment);
}

// The gallery shows with its first thumbnail drawn: the selection's blue ring stands at the thumbnail's left edge,
// where the scene has no such blue, and its middle shows the fruit, not the page's white. Right to left the first
// is the rightmost.
bool firstThumbnailShown(const ToyProcess &toy, qreal scale, bool rightToLeft = false)
{
    const QImage shot = toy.screenshot();
    if (shot.isNull())
        return false;
    const QRgb ring = shot.pixel((QPointF(rightToLeft ? 796 : 30, 160) * scale).toPoint());
    const QRgb middle = shot.pixel((QPointF(rightToLeft ? 829 - 143 : 143, 160) * scale).toPoint());
    return qBlue(ring) > 200 && qRed(ring) < 60 && qGreen(ring) < 60 && middle != qRgb(255, 255, 255);
}

void keepScreenshot(const QImage &shot, const QString &name)
{
    QVERIFY(QDir().mkpath(QStringLiteral(PICTAVO_SCREENSHOTS)));
    QVERIFY(shot.save(QStringLiteral(PICTAVO_SCREENSHOTS "/%1.png").arg(name)));
}

} // namespace

class GalleryOnScreenTest : public QObject
{
    Q_OBJECT

private slots:
    void theNewestFaceComesBackFromTheGallery()
    {
        ToyProcess toy;
        const QString home = toy.accountPath(QStringLiteral("home"));
        QVERIFY(startAtHome(toy, home));
        const QImage start = toy.scene();
        const QString folder = QDir(home).filePath(QStringLiteral("Pictures/Pictavo"));

        QImage face = start;
        for (std::size_t saved = 0; saved < FaceParts.size(); ++saved) {
            const pictavo::StickerPlace &sticker = pictavo::stickerPlaces()[FaceParts[saved].first];
            toy.drag(QRect(sticker.topLeft, sticker.size).center(), FaceParts[saved].second);
            const QImage before = face;
            QTRY_VERIFY_WITH_TIMEOUT((face = toy.scene()) != before, 15000);
            // A second apart, so that each picture has a time of its own.
            if (saved > 0)
                QTest::qWait(1100);
            toy.pressKey(QStringLiteral("ctrl+s"));
            QTRY_COMPARE_WITH_TIMEOUT(QDir(folder).entryList(QDir::Files).size(), int(saved + 1), 15000);
        }
        toy.click(CleanUp);
        QTRY_COMPARE_WITH_TIMEOUT(toy.scene(), start, 15000);

        toy.pressKey(QStringLiteral("ctrl+o"));
        QTRY_VERIFY_WITH_TIMEOUT(firstThumbnailShown(toy, 1), 15000);
        keepScreenshot(toy.screenshot(), QStringLiteral("gallery-1x"));
        toy.pressKey(QStringLiteral("Return"));
        QTRY_COMPARE_WITH_TIMEOUT(toy.scene(), face, 15000);
        toy.pressKey(QStringLiteral("ctrl+z"));
        QTRY_COMPARE_WITH_TIMEOUT(toy.scene(), start, 15000);
        toy.process().terminate();
        QVERIFY(toy.process().waitForFinished(15000));

        // The same gallery on a screen that shows everything twice as large: Esc goes back to the scene.
        ToyProcess twice;
        QProcessEnvironment scaled;
        scaled.insert(QStringLiteral("QT_SCALE_FACTOR"), QStringLiteral("2"));
        QVERIFY(startAtHome(twice, home, scaled));
        const QImage scene = twice.screenshot();
        twice.pressKey(QStringLiteral("ctrl+o"));
        QTRY_VERIFY_WITH_TIMEOUT(firstThumbnailShown(twice, 2), 15000);
        keepScreenshot(twice.screenshot(), QStringLiteral("gallery-2x"));
        twice.pressKey(QStringLiteral("Escape"));
        QTRY_COMPARE_WITH_TIMEOUT(twice.screenshot(), scene, 15000);
        twice.process().terminate();
        QVERIFY(twice.process().waitForFinished(15000));

        ToyProcess arabic;
        QVERIFY(startAtHome(arabic, home, {}, {QStringLiteral("--language=ar")}));
        arabic.pressKey(QStringLiteral("ctrl+o"));
        QTRY_VERIFY_WITH_TIMEOUT(firstThumbnailShown(arabic, 1, true), 15000);
        keepScreenshot(arabic.screenshot(), QStringLiteral("gallery-ar"));
    }
};

QTEST_GUILESS_MAIN(GalleryOnScreenTest)
#include "tst_gallery_on_screen.moc"
