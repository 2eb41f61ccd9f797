// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Drawing a vector picture: its window fills the destination, each axis on its own, colours come out as stored,
// fill rules decide holes, every pixel without a shape keeps what lay beneath, and the painter's state (transform,
// resolution, clips, opacity) is honoured the same whether the picture's own filler or Qt's draws it.
#include "MetafileBuilder.h"
#include "PixelComparison.h"
#include "StoredPictureRecord.h"
#include "VectorPicture.h"

#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QTest>

using namespace pictavo;
using testsupport::MetafileBuilder;
using testsupport::largestChannelDifference;
using testsupport::stripedCanvas;

namespace {

std::unique_ptr<Picture> load(const MetafileBuilder &builder)
{
    return readStoredPicture(builder.buildRecord());
}

QImage canvas(QSize size, QColor fill = Qt::transparent)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(fill);
    return image;
}

QImage drawn(const Picture &picture, QSize canvasSize, QRect destination, QColor fill = Qt::transparent)
{
    QImage image = canvas(canvasSize, fill);
    QPainter painter(&image);
    picture.draw(painter, destination);
    return image;
}

// A square ring: outer contour and inner contour running the same way round.
MetafileBuilder squareRing(std::uint16_t fillMode)
{
    MetafileBuilder builder;
    builder.standardOpening(100, 100).pens().polyFillMode(fillMode).solidBrush(0x0000FF00).select(2);
    builder.polyPolygon({{{0, 0}, {100, 0}, {100, 100}, {0, 100}}, {{30, 30}, {70, 30}, {70, 70}, {30, 70}}});
    return builder.endOfFile();
}

// Slanted edges, a hole, overlapping colours: enough to show any misplaced or misclipped pixel.
MetafileBuilder overlappingShapes()
{
    MetafileBuilder builder;
    builder.standardOpening(100, 80).pens().polyFillMode(1).solidBrush(0x0030A0F0).select(2);
    builder.polyPolygon({{{5, 5}, {95, 12}, {60, 75}, {8, 60}}, {{30, 25}, {60, 28}, {45, 50}}});
    builder.solidBrush(0x002020C0).select(3).remove(2).polyFillMode(2);
    builder.polygon({{50, 0}, {100, 40}, {70, 80}, {20, 45}});
    return builder.endOfFile();
}

} // namespace

class VectorDrawingTest : public QObject
{
    Q_OBJECT

private slots:
    // Pure red stored as COLORREF 0x000000FF, pure blue as 0x00FF0000; a 10 x 10 window drawn into a 40 x 20
    // rectangle puts red in the top-left quarter and blue in the bottom-right one.
    void windowMapsOntoDestinationPerAxisWithStoredColours()
    {
        const auto picture = load(testsupport::redAndBlueSquares());
        const QImage image = drawn(*picture, QSize(60, 40), QRect(10, 10, 40, 20));
        QCOMPARE(image.pixel(15, 14), qRgb(255, 0, 0));
        QCOMPARE(image.pixel(28, 18), qRgb(255, 0, 0));
        QCOMPARE(image.pixel(32, 22), qRgb(0, 0, 255));
        QCOMPARE(image.pixel(48, 28), qRgb(0, 0, 255));
        QCOMPARE(qAlpha(image.pixel(40, 14)), 0);  // top-right quarter: no shape
        QCOMPARE(qAlpha(image.pixel(15, 26)), 0);  // bottom-left quarter
        QCOMPARE(qAlpha(image.pixel(5, 5)), 0);    // outside the destination
        QCOMPARE(qAlpha(image.pixel(52, 32)), 0);
    }

    // A non-square window (20 wide, 10 high) with a shape in its right half.
    void nonSquareWindowScalesEachAxisOnItsOwn()
    {
        MetafileBuilder builder;
        builder.standardOpening(20, 10).pens().solidBrush(0x00FF0000).select(2);
        builder.polygon({{10, 0}, {20, 0}, {20, 10}, {10, 10}}).endOfFile();
        const QImage image = drawn(*load(builder), QSize(100, 100), QRect(0, 0, 100, 100));
        QCOMPARE(qAlpha(image.pixel(48, 50)), 0);
        QCOMPARE(image.pixel(52, 50), qRgb(0, 0, 255));
        QCOMPARE(image.pixel(99, 99), qRgb(0, 0, 255));
    }

    void windowOriginShiftsTheShapes()
    {
        MetafileBuilder builder;
        builder.standardOpening(10, 10).record(0x020B, {static_cast<std::uint16_t>(-5), static_cast<std::uint16_t>(-5)});
        builder.pens().solidBrush(0x000000FF).select(2).polygon({{-5, -5}, {0, -5}, {0, 0}, {-5, 0}}).endOfFile();
        const QImage image = drawn(*load(builder), QSize(20, 20), QRect(0, 0, 20, 20));
        QCOMPARE(image.pixel(5, 5), qRgb(255, 0, 0));
        QCOMPARE(qAlpha(image.pixel(15, 15)), 0);
    }

    void fillRuleDecidesWhetherAnInnerContourIsAHole_data()
    {
        QTest::addColumn<int>("fillMode");
        QTest::addColumn<bool>("hole");
        QTest::newRow("alternate") << 1 << true;
        QTest::newRow("winding") << 2 << false;
    }

    void fillRuleDecidesWhetherAnInnerContourIsAHole()
    {
        QFETCH(int, fillMode);
        QFETCH(bool, hole);
        const auto picture = load(squareRing(static_cast<std::uint16_t>(fillMode)));
        const QImage image = drawn(*picture, QSize(100, 100), QRect(0, 0, 100, 100), Qt::white);
        QCOMPARE(image.pixel(10, 10), qRgb(0, 255, 0));
        QCOMPARE(image.pixel(50, 50), hole ? qRgb(255, 255, 255) : qRgb(0, 255, 0));
    }

    // Later shapes cover earlier ones, with no blending.
    void shapesArePaintedInStoredOrder()
    {
        MetafileBuilder builder;
        builder.standardOpening(10, 10).pens().solidBrush(0x000000FF).select(2);
        builder.polygon({{0, 0}, {10, 0}, {10, 10}, {0, 10}});
        builder.solidBrush(0x00FF0000).select(3).remove(2).polygon({{0, 0}, {5, 0}, {5, 10}, {0, 10}}).endOfFile();
        const QImage image = drawn(*load(builder), QSize(10, 10), QRect(0, 0, 10, 10));
        QCOMPARE(image.pixel(2, 5), qRgb(0, 0, 255));
        QCOMPARE(image.pixel(7, 5), qRgb(255, 0, 0));
    }

    void pixelsWithoutShapesKeepWhatLayBeneath()
    {
        const auto picture = load(testsupport::redAndBlueSquares());
        const QImage image = drawn(*picture, QSize(20, 20), QRect(0, 0, 20, 20), QColor(10, 200, 30));
        QCOMPARE(image.pixel(15, 3), qRgb(10, 200, 30));
        QCOMPARE(image.pixel(3, 15), qRgb(10, 200, 30));
    }

    void emptyPictureDrawsNothing()
    {
        const auto picture = readStoredPicture(testsupport::storedRecord("TMetafile", 4, {}));
        const QImage image = drawn(*picture, QSize(10, 10), QRect(0, 0, 10, 10), Qt::white);
        QCOMPARE(image, canvas(QSize(10, 10), Qt::white));
    }

    // Replayed at the device's resolution: at ratio 2 the shape edge is resolved to half a logical pixel.
    void drawsAtTheDevicesResolution()
    {
        MetafileBuilder builder;
        builder.standardOpening(40, 10).pens().solidBrush(0x000000FF).select(2);
        builder.polygon({{0, 0}, {1, 0}, {1, 10}, {0, 10}}).endOfFile();  // 1/40 of 20 px = half a pixel
        QImage image(QSize(40, 20), QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(2);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        load(builder)->draw(painter, QRect(0, 0, 20, 10));
        painter.end();
        QCOMPARE(image.pixel(0, 10), qRgb(255, 0, 0));
        QCOMPARE(qAlpha(image.pixel(1, 10)), 0);
    }

    // The program's windows and pixmaps are 32-bit premultiplied images, which the picture fills itself; any
    // other device is left to Qt's painter (here a non-premultiplied image). Both must agree under every state
    // the painter can be in, up to the rounding of edge pixels.
    void painterStateIsHonouredByEitherFiller_data()
    {
        QTest::addColumn<qreal>("ratio");
        QTest::addColumn<QTransform>("transform");
        QTest::addColumn<QRegion>("clip");
        QTest::addColumn<QRegion>("systemClip");
        QTest::addColumn<qreal>("opacity");
        QTest::addColumn<int>("composition");

        const QTransform none;
        const auto over = int(QPainter::CompositionMode_SourceOver);
        QTest::newRow("plain") << 1.0 << none << QRegion() << QRegion() << 1.0 << over;
        QTest::newRow("moved by a fraction") << 1.0 << QTransform::fromTranslate(3.3, 2.6) << QRegion() << QRegion()
                                            << 1.0 << over;
        QTest::newRow("scaled") << 1.0 << QTransform::fromScale(1.7, 0.8) << QRegion() << QRegion() << 1.0 << over;
        QTest::newRow("mirrored") << 1.0 << QTransform(-1, 0, 0, 1, 110, 0) << QRegion() << QRegion() << 1.0 << over;
        QTest::newRow("ratio 2") << 2.0 << none << QRegion() << QRegion() << 1.0 << over;
        QTest::newRow("ratio 1.5, moved") << 1.5 << QTransform::fromTranslate(1.5, 4) << QRegion() << QRegion() << 1.0
                                         << over;
        QTest::newRow("clipped to two rectangles") << 1.0 << none << (QRegion(3, 4, 30, 50) | QRegion(50, 20, 40, 30))
                                                  << QRegion() << 1.0 << over;
        QTest::newRow("clipped at ratio 2") << 2.0 << QTransform::fromTranslate(2, 1) << QRegion(10, 10, 45, 40)
                                           << QRegion() << 1.0 << over;
        QTest::newRow("system clip") << 1.0 << none << QRegion() << (QRegion(0, 0, 40, 90) | QRegion(60, 30, 30, 30))
                                    << 1.0 << over;
        QTest::newRow("system clip and own clip") << 2.0 << none << QRegion(20, 0, 60, 35)
                                                 << QRegion(30, 10, 100, 100) << 1.0 << over;
        QTest::newRow("half opacity") << 1.0 << none << QRegion() << QRegion() << 0.5 << over;
        QTest::newRow("rotated") << 1.0 << QTransform().translate(50, -10).rotate(30) << QRegion() << QRegion() << 1.0
                                << over;
        QTest::newRow("another composition") << 1.0 << none << QRegion() << QRegion() << 1.0
                                            << int(QPainter::CompositionMode_Multiply);
    }

    void painterStateIsHonouredByEitherFiller()
    {
        QFETCH(qreal, ratio);
        QFETCH(QTransform, transform);
        QFETCH(QRegion, clip);
        QFETCH(QRegion, systemClip);
        QFETCH(qreal, opacity);
        QFETCH(int, composition);
        const auto picture = load(overlappingShapes());
        const auto drawnOn = [&](QImage::Format format) {
            QImage image = stripedCanvas(QSize(110, 90) * ratio, format);
            image.setDevicePixelRatio(ratio);
            image.paintEngine()->setSystemClip(systemClip);
            QPainter painter(&image);
            painter.setTransform(transform);
            if (!clip.isEmpty())
                painter.setClipRegion(clip);
            painter.setOpacity(opacity);
            painter.setCompositionMode(QPainter::CompositionMode(composition));
            picture->draw(painter, QRect(4, 3, 100, 80));
            return image;
        };
        const QImage ours = drawnOn(QImage::Format_ARGB32_Premultiplied);
        const QImage qts = drawnOn(QImage::Format_ARGB32);
        QVERIFY(ours != stripedCanvas(ours.size(), ours.format()));
        QCOMPARE_LE(largestChannelDifference(ours, qts), 6);
    }
};

QTEST_MAIN(VectorDrawingTest)
#include "tst_vector_drawing.moc"
