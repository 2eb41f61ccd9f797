// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The pictures built into the program agree with the catalogue: each loads with its natural size and Box, uses
// only the stored format's record subset, and the pictures that should match each other do.
#include "MetafileWalker.h"
#include "PictureStore.h"
#include "ShippedArtwork.h"
#include "StoredPictureRecord.h"

#include <QImage>
#include <QTest>

using namespace pictavo;
using pictavo::artwork::CatalogueEntry;

namespace {

QByteArray storedRecord(const QString &key)
{
    const auto record = pictureStore().record(key);
    if (!record)
        qFatal("the program carries no picture %s", qPrintable(key));
    return *record;
}

// The placeable metafile inside a "TMetafile" record: tag length, tag, length field, then the file.
QByteArray metafileOf(const QString &key)
{
    const QByteArray record = storedRecord(key);
    return record.mid(1 + static_cast<unsigned char>(record[0]) + 4);
}

std::unique_ptr<Picture> pictureOf(const QString &key)
{
    return readStoredPicture(storedRecord(key));
}

// Largest difference of any channel, and the share of pixels that differ by more than a faint edge would.
struct Difference
{
    int largest = 0;
    double shareOfStrongDifferences = 0;
};

Difference compare(const QImage &a, const QImage &b, const QRect &area)
{
    Difference difference;
    int strong = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            const int d = std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                    std::abs(qBlue(p) - qBlue(q)), std::abs(qAlpha(p) - qAlpha(q))});
            difference.largest = std::max(difference.largest, d);
            strong += d > 64;
        }
    }
    difference.shareOfStrongDifferences = double(strong) / (area.width() * area.height());
    return difference;
}

void addVectorRows()
{
    QTest::addColumn<QString>("key");
    for (const CatalogueEntry &entry : artworktest::shippedCatalogue().entries()) {
        if (entry.isVector())
            QTest::newRow(qPrintable(entry.key)) << entry.key;
    }
}

} // namespace

class CataloguePicturesTest : public QObject
{
    Q_OBJECT

private slots:
    void catalogueListsFiftySevenVectorPicturesAndTheBanner()
    {
        int vectors = 0;
        for (const CatalogueEntry &entry : artworktest::shippedCatalogue().entries())
            vectors += entry.isVector();
        QCOMPARE(vectors, 57);
        QCOMPARE(artworktest::shippedCatalogue().entries().size(), 58);
    }

    void everyPictureLoadsWithItsCatalogueSizeAndBox_data() { addVectorRows(); }

    void everyPictureLoadsWithItsCatalogueSizeAndBox()
    {
        QFETCH(QString, key);
        const CatalogueEntry &entry = *artworktest::shippedCatalogue().find(key);
        const auto picture = pictureOf(key);
        QVERIFY(picture && !picture->isEmpty() && picture->isTransparent());
        QCOMPARE(picture->naturalSize(), entry.natural);
        const artworktest::WalkedMetafile file = artworktest::walkMetafile(metafileOf(key));
        QCOMPARE(QSize(file.right, file.bottom), entry.box);
        QCOMPARE(file.left, 0);
        QCOMPARE(file.top, 0);
        QCOMPARE(file.inch, 1000);
    }

    // Every record of every picture is one of the eleven of the stored format, and played as the format says
    // (null pen and a solid brush at each shape, nothing deleted while current).
    void everyPictureUsesOnlyTheRecordSubset_data() { addVectorRows(); }

    void everyPictureUsesOnlyTheRecordSubset()
    {
        QFETCH(QString, key);
        const CatalogueEntry &entry = *artworktest::shippedCatalogue().find(key);
        const artworktest::WalkedMetafile file = artworktest::walkMetafile(metafileOf(key));
        QVERIFY2(file.fault.isEmpty(), qPrintable(file.fault));
        for (const artworktest::WalkedRecord &record : file.records)
            QVERIFY(artworktest::allowedFunctions().contains(record.function));
        QCOMPARE(file.records.last().function, artworktest::function::Eof);
        const artworktest::Playback playback = artworktest::playMetafile(file);
        QVERIFY2(playback.faults.isEmpty(), qPrintable(playback.faults.join(QLatin1String("; "))));
        QVERIFY(!playback.shapes.isEmpty());
        // The window: 16000 on the longer side, the shorter in proportion to the Box within 0.4 %.
        const artworktest::WalkedRecord &extent = file.records.at(6);
        QCOMPARE(extent.function, artworktest::function::SetWindowExt);
        const double height = qint16(extent.parameters.at(0));
        const double width = qint16(extent.parameters.at(1));
        QCOMPARE(std::max(width, height), 16000.0);
        const double boxRatio = double(entry.box.width()) / entry.box.height();
        QVERIFY(std::abs(width / height / boxRatio - 1) < 0.004);
    }

    void initialBackgroundIsByteForByteBackgroundOne()
    {
        QCOMPARE(storedRecord(QStringLiteral("Form2.EcranTImage")), storedRecord(QStringLiteral("Form1.Image1")));
    }

    // The frame and the legs lie in the same place in all four, so cycling them never moves either.
    void legsAndFrameAreTheSameInAllFourBackgrounds_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("tolerance");
        QTest::newRow("background 2") << QStringLiteral("Form1.Image2") << 0;
        // Background 3's Box is one unit shorter, which moves its edges by a tenth of a pixel at most.
        QTest::newRow("background 3") << QStringLiteral("Form1.Image3") << 12;
        QTest::newRow("background 4") << QStringLiteral("Form1.Image4") << 0;
    }

    void legsAndFrameAreTheSameInAllFourBackgrounds()
    {
        QFETCH(QString, key);
        QFETCH(int, tolerance);
        const QSize size(451, 408);
        const QImage first = artworktest::renderedPicture(QStringLiteral("Form1.Image1"), size);
        const QImage other = artworktest::renderedPicture(key, size);
        const QRect legs(0, 345, 451, 63);
        const QList<QRect> frame{QRect(0, 0, 451, 4), QRect(0, 0, 4, 408), QRect(447, 0, 4, 408), QRect(0, 404, 451, 4)};
        QVERIFY(compare(first, other, legs).largest <= tolerance);
        for (const QRect &edge : frame)
            QVERIFY(compare(first, other, edge).largest <= tolerance);
    }

    // The second of a pair draws the first's shapes flipped left to right, scaled where it is larger; the two
    // halves of a same-drawing pair are equal.
    void pairsMirrorEachOther_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<bool>("mirrored");
        const QList<std::tuple<int, int, bool>> pairs{
            {1, 3, true},   {4, 5, true},   {6, 7, true},   {8, 9, true},   {10, 11, true}, {12, 13, true},
            {14, 15, true}, {16, 17, true}, {18, 19, true}, {20, 21, true}, {22, 23, true}, {26, 27, true},
            {30, 31, true}, {32, 33, true}, {28, 29, false}, {24, 25, true}, {35, 36, true}, {37, 38, true}};
        for (const auto &[first, second, mirrored] : pairs) {
            QTest::addRow("Image%d and Image%d", first, second)
                << QStringLiteral("Form2.Image%1").arg(first) << QStringLiteral("Form2.Image%1").arg(second) << mirrored;
        }
    }

    void pairsMirrorEachOther()
    {
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(bool, mirrored);
        const QSize size = pictureOf(second)->naturalSize() * 4;  // at 4x the comparison sees the shapes, not pixels
        QImage expected = artworktest::renderedPicture(first, size);
        if (mirrored)
            expected = expected.mirrored(true, false);
        const QImage drawn = artworktest::renderedPicture(second, size);
        const Difference difference = compare(expected, drawn, QRect(QPoint(0, 0), size));
        QVERIFY2(difference.shareOfStrongDifferences < 0.01,
                 qPrintable(QStringLiteral("%1 % of pixels differ").arg(difference.shareOfStrongDifferences * 100)));
        if (!mirrored)
            QCOMPARE(difference.largest, 0);
    }

    // The three ball noses are one drawing: same shapes, other colours.
    void ballNosesAreOneDrawingInThreeColours()
    {
        const QSize size(51 * 4, 39 * 4);
        const QImage orange = artworktest::renderedPicture(QStringLiteral("Form2.Image49"), size);
        for (const QString &key : {QStringLiteral("Form2.Image50"), QStringLiteral("Form2.Image51")}) {
            const QImage other = artworktest::renderedPicture(key, size);
            int sameCoverage = 0;
            int differentColour = 0;
            for (int y = 0; y < size.height(); ++y) {
                for (int x = 0; x < size.width(); ++x) {
                    sameCoverage += qAlpha(orange.pixel(x, y)) == qAlpha(other.pixel(x, y));
                    differentColour += qAlpha(orange.pixel(x, y)) == 255 && orange.pixel(x, y) != other.pixel(x, y);
                }
            }
            QVERIFY(sameCoverage > size.width() * size.height() * 97 / 100);
            QVERIFY(differentColour > size.width() * size.height() / 3);
        }
    }
};

QTEST_MAIN(CataloguePicturesTest)
#include "tst_catalogue_pictures.moc"
