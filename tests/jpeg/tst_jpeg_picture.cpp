// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// A JPEG picture knows its size from the headers, decodes on its first draw only, shares that work with the
// pictures assigned from it, and paints every pixel of its rectangle.
#include "ImageControl.h"
#include "JpegFixtures.h"
#include "JpegPicture.h"
#include "StoredPictureRecord.h"

#include <QPainter>
#include <QTest>

using namespace pictavo;

namespace {

// Pictures made from cjpeg's output are painted onto transparent images, where a pixel left
// unpainted can be told by its alpha of 0. The decode is followed through isDecoded() and through
// the cache key of bitmap(), which tells a reused image from an equal one. Tests that depend on a
// decode not having happened yet must check that before they draw or ask for the bitmap. Both
// sides of this size are odd and no multiple of 8, so the JPEG's right and bottom blocks are
// partly padding that must not show.
const QSize PatternSize(45, 29);

std::unique_ptr<JpegPicture> patternPicture()
{
    // "-sample 1x1" keeps the chroma at full resolution. Each call makes a separate picture owned
    // by the caller, so a decode in one test cannot affect another.
    const QByteArray jpeg = jpegtest::cjpeg(jpegtest::testPattern(PatternSize), {"-sample", "1x1"});
    return JpegPicture::fromStoredBytes(jpegtest::lengthAndData(jpeg));
}

QImage canvas(QSize size, qreal devicePixelRatio = 1)
{
    // The size is in logical units: 45 x 29 at a ratio of 2 gives 90 x 58 device pixels, on which
    // a painter still works in 45 x 29 coordinates. The fill is needed because a new QImage has
    // undefined contents.
    QImage image(size * devicePixelRatio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(devicePixelRatio);
    image.fill(Qt::transparent);
    return image;
}

void draw(const Picture &picture, QImage &image, const QRect &destination)
{
    // The painter ends when this function returns, so callers can read the image straight away.
    QPainter painter(&image);
    picture.draw(painter, destination);
}

// Whether every 2 x 2 block of device pixels holds one colour, as a nearest-pixel doubling gives.
bool madeOfDoubledPixels(const QImage &image)
{
    // The "+ 1" in both bounds keeps the reads inside the image and leaves an odd last row or
    // column unchecked. The 90 x 58 images tested here divide into 45 x 29 whole blocks.
    for (int y = 0; y + 1 < image.height(); y += 2) {
        for (int x = 0; x + 1 < image.width(); x += 2) {
            const QRgb colour = image.pixel(x, y);
            if (image.pixel(x + 1, y) != colour || image.pixel(x, y + 1) != colour
                || image.pixel(x + 1, y + 1) != colour)
                return false;
        }
    }
    return true;
}

} // namespace

class JpegPictureTest : public QObject
{
    Q_OBJECT

private slots:
    void naturalSizeIsKnownBeforeTheFirstPaint()
    {
        const QByteArray jpeg = jpegtest::cjpeg(jpegtest::testPattern(PatternSize), {});
        const auto picture = readStoredPicture(jpegtest::storedJpegRecord(jpeg));
        QVERIFY(picture);
        QCOMPARE(picture->naturalSize(), PatternSize);
        QVERIFY(!picture->isEmpty());
        QVERIFY(!picture->isTransparent());
        // Comes last to show that none of the questions above needed the pixels.
        QVERIFY(!dynamic_cast<const JpegPicture &>(*picture).isDecoded());
    }

    void emptyPictureHasNoSizeAndDrawsNothing()
    {
        const JpegPicture empty;
        QVERIFY(empty.isEmpty());
        QCOMPARE(empty.naturalSize(), QSize(0, 0));
        QImage image = canvas(QSize(8, 8));
        draw(empty, image, image.rect());
        // Compared with an untouched canvas, so a single painted pixel would fail.
        QCOMPARE(image, canvas(QSize(8, 8)));
        QVERIFY(empty.bitmap().isNull());
    }

    void laterPaintsReuseTheBitmapOfTheFirst()
    {
        const auto picture = patternPicture();
        QImage first = canvas(PatternSize);
        draw(*picture, first, first.rect());
        QVERIFY(picture->isDecoded());
        // A new decode would make a new image, with a new cache key.
        const qint64 decoded = picture->bitmap().cacheKey();
        QImage second = canvas(PatternSize);
        draw(*picture, second, second.rect());
        // The key proves the reuse; equal pixels alone could also come from a second decode.
        QCOMPARE(picture->bitmap().cacheKey(), decoded);
        QCOMPARE(second, first);
    }

    void assignedPicturesShareTheDataAndTheDecode()
    {
        const auto source = patternPicture();
        const std::unique_ptr<Picture> assigned = source->share();
        const auto &copy = dynamic_cast<const JpegPicture &>(*assigned);
        QCOMPARE(source->shareCount(), 2);
        QCOMPARE(copy.naturalSize(), PatternSize);
        // Must be checked before the source is drawn, as that draw decodes for both.
        QVERIFY(!copy.isDecoded());
        QImage image = canvas(PatternSize);
        draw(*source, image, image.rect());
        // Only the source was painted, so a decoded copy means that the two hold the same decode
        // state. The equal cache keys below confirm that there is one bitmap and not two alike.
        QVERIFY(copy.isDecoded());
        QCOMPARE(copy.bitmap().cacheKey(), source->bitmap().cacheKey());
    }

    void drawingCoversItsRectangleWithTheBitmap()
    {
        const auto picture = patternPicture();
        QImage image = canvas(QSize(60, 40));
        // The rectangle covers columns 7 to 51 and rows 5 to 33 of the 60 x 40 image, which leaves
        // a margin on all four sides to catch painting outside it.
        const QRect destination(QPoint(7, 5), PatternSize);
        draw(*picture, image, destination);
        const QImage bitmap = picture->bitmap().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QPoint point(x, y);
                // Inside, image pixel (7, 5) must equal bitmap pixel (0, 0), and (51, 33) must
                // equal (44, 28). Outside, the canvas must still be clear.
                if (destination.contains(point))
                    QCOMPARE(image.pixel(point), bitmap.pixel(point - destination.topLeft()));
                else
                    QCOMPARE(qAlpha(image.pixel(point)), 0);
            }
        }
    }

    void drawingScalesToTheRectangle()
    {
        const auto picture = patternPicture();
        QImage image = canvas(PatternSize * 2);
        draw(*picture, image, image.rect());
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x)
                QCOMPARE(qAlpha(image.pixel(x, y)), 255);
        }
        // At a device pixel ratio of 1, doubling repeats pixels without blending them.
        QVERIFY(madeOfDoubledPixels(image));
    }

    void highDensityScreensGetASmoothBitmap()
    {
        const auto picture = patternPicture();
        // The device pixels are as many as in the doubling test above, but here the factor of 2
        // comes from the screen's ratio, and that must switch to smooth scaling.
        QImage image = canvas(PatternSize, 2);
        draw(*picture, image, QRect(QPoint(0, 0), PatternSize));
        // The last device pixel, (89, 57), must be fully opaque: smoothing may not fade the
        // picture out at its edge.
        QCOMPARE(qAlpha(image.pixel(image.width() - 1, image.height() - 1)), 255);
        QVERIFY(!madeOfDoubledPixels(image));
    }

    // An image control showing it at its natural size hides everything beneath it.
    void autoSizedImageControlHidesWhatLiesBeneath()
    {
        ImageControl control(QRect(10, 20, 5, 5), {.autoSize = true, .center = false});
        // Reading the data resizes the control from 5 x 5 to the picture's 45 x 29, with its
        // corner left at (10, 20).
        control.picture().readData(jpegtest::storedJpegRecord(jpegtest::cjpeg(jpegtest::testPattern(PatternSize), {})));
        QCOMPARE(control.geometry(), QRect(QPoint(10, 20), PatternSize));
        QImage image = canvas(PatternSize);
        QPainter painter(&image);
        // paint() works from the control's own top-left corner, so a canvas of the picture's size
        // is enough although the control sits at (10, 20).
        control.paint(painter);
        painter.end();
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x)
                QCOMPARE(qAlpha(image.pixel(x, y)), 255);
        }
    }
};

QTEST_MAIN(JpegPictureTest)
#include "tst_jpeg_picture.moc"
