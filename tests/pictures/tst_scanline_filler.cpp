// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The filler behind the vector pictures: each edge pixel covered in proportion to its area, holes by fill rule,
// colours laid over what is there, nothing written outside the clip, and every shape as Qt's own antialiased
// filler would draw it, give or take rounding at the edges.
#include "DrawingPainter.h"
#include "PixelComparison.h"
#include "ScanlineFiller.h"

#include <QImage>
#include <QPainter>
#include <QTest>

#include <algorithm>
#include <cmath>

using namespace pictavo;
using testsupport::largestChannelDifference;
using testsupport::stripedCanvas;

namespace {

// Qt works in 1/256 of a pixel where the filler computes areas in floating point; they part by a few levels at most.
constexpr int EdgeTolerance = 6;

using Contours = QList<QPolygonF>;

// Joins the contours into one point list. contourEnds holds the index just past each contour's
// last point, so two rectangles of 4 points give 4 and 8. With no contours, value(0) yields an
// empty polygon where at(0) would be out of range, and the bounds stay empty.
FilledShape shapeOf(const Contours &contours, Qt::FillRule fillRule)
{
    FilledShape shape;
    shape.fillRule = fillRule;
    for (const QPolygonF &contour : contours) {
        shape.points.insert(shape.points.end(), contour.cbegin(), contour.cend());
        shape.contourEnds.push_back(static_cast<int>(shape.points.size()));
    }
    QRectF bounds = contours.value(0).boundingRect();
    for (const QPolygonF &contour : contours)
        bounds |= contour.boundingRect();
    shape.bounds = bounds;
    return shape;
}

// Takes the image by value and returns it filled, so one background can serve several fills. The
// clip is in image pixels and is not affected by toPixels.
QImage filledByUs(QImage image, const FilledShape &shape, const QTransform &toPixels, QColor colour,
                  const QRegion &clip)
{
    ScanlineFiller filler(image, clip);
    filler.fill(shape, toPixels, colour.rgba());
    return image;
}

QImage filledByQt(QImage image, const FilledShape &shape, const QTransform &toPixels, QColor colour,
                  const QRegion &clip)
{
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // The clip has to be set before the transform: QPainter reads it in the coordinates in force
    // at that moment, and here it must be in pixels, as the filler takes it.
    painter.setClipRegion(clip);
    painter.setTransform(toPixels);
    painter.fillPath(shape.path(), colour);
    return image;
}

// Steps of 144 degrees visit every second corner of a pentagon, so the edges cross and the middle
// is enclosed twice: even-odd leaves it empty, winding fills it. The first corner, at -90 degrees,
// is at the top because y grows downwards: centre (20, 21) with radius 18 starts at (20, 3).
QPolygonF star(QPointF centre, qreal radius)
{
    QPolygonF points;
    for (int i = 0; i < 5; ++i) {
        const qreal angle = qDegreesToRadians(-90.0 + i * 144.0);
        points << centre + radius * QPointF(std::cos(angle), std::sin(angle));
    }
    return points;
}

// Gives the four corners without repeating the first; the closing edge is implied.
QPolygonF rectangle(qreal left, qreal top, qreal right, qreal bottom)
{
    return QPolygonF({{left, top}, {right, top}, {right, bottom}, {left, bottom}});
}

// The same outline walked the other way, which turns its winding from +1 to -1 or back.
QPolygonF reversed(QPolygonF polygon)
{
    std::reverse(polygon.begin(), polygon.end());
    return polygon;
}

} // namespace

// Fills shapes on small canvases and compares the pixels. filledByUs and filledByQt take the same
// arguments, so a case can run through both and be compared channel by channel within
// EdgeTolerance. The tests that set the filler against itself, for clipping, degenerate input and
// leftovers from earlier fills, demand exact equality. shapeOf builds the input for all of them.
class ScanlineFillerTest : public QObject
{
    Q_OBJECT

private slots:
    void agreesWithQtsAntialiasedFill_data()
    {
        QTest::addColumn<Contours>("contours");
        QTest::addColumn<Qt::FillRule>("fillRule");
        QTest::addColumn<QTransform>("toPixels");
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<int>("format");

        const QTransform unit;
        const auto argb = int(QImage::Format_ARGB32_Premultiplied);
        const QColor red(220, 20, 40);
        QTest::newRow("rectangle on pixel borders") << Contours{rectangle(5, 6, 30, 21)} << Qt::WindingFill << unit
                                                   << red << argb;
        QTest::newRow("rectangle between pixels") << Contours{rectangle(5.3, 6.7, 30.5, 21.25)} << Qt::WindingFill
                                                 << unit << red << argb;
        QTest::newRow("slanted triangle") << Contours{{{3.2, 40}, {37.9, 2.5}, {38, 33.3}}} << Qt::WindingFill << unit
                                         << red << argb;
        QTest::newRow("nearly flat sliver") << Contours{{{1, 10}, {39, 11.5}, {39, 12.1}}} << Qt::WindingFill << unit
                                           << red << argb;
        // The rectangle lies wholly within pixel column 10 and covers 0.4 of its width, so no
        // pixel is ever full.
        QTest::newRow("thinner than a pixel") << Contours{rectangle(10.2, 3, 10.6, 37)} << Qt::WindingFill << unit
                                             << red << argb;
        QTest::newRow("star, even-odd") << Contours{star({20, 21}, 18)} << Qt::OddEvenFill << unit << red << argb;
        QTest::newRow("star, winding") << Contours{star({20, 21}, 18)} << Qt::WindingFill << unit << red << argb;
        QTest::newRow("ring turning one way, even-odd")
            << Contours{rectangle(2, 2, 38, 38), rectangle(12.5, 12.5, 27.5, 27.5)} << Qt::OddEvenFill << unit << red
            << argb;
        // Both outlines turn the same way, so the inner square has winding 2 and is filled; under
        // even-odd, in the row above, it is a hole.
        QTest::newRow("ring turning one way, winding")
            << Contours{rectangle(2, 2, 38, 38), rectangle(12.5, 12.5, 27.5, 27.5)} << Qt::WindingFill << unit << red
            << argb;
        // Reversing the inner outline brings the winding there to 1 - 1 = 0, which opens the hole
        // under the winding rule too.
        QTest::newRow("ring turning both ways, winding")
            << Contours{rectangle(2, 2, 38, 38), reversed(rectangle(12.5, 12.5, 27.5, 27.5))} << Qt::WindingFill
            << unit << red << argb;
        QTest::newRow("partly off every side") << Contours{{{-15.5, 20}, {20, -9.3}, {61.2, 21}, {18, 55.5}}}
                                              << Qt::WindingFill << unit << red << argb;
        // These coordinates lie beyond the 16-bit range, while the visible part still has to be
        // exact to a fraction of a pixel.
        QTest::newRow("points far away") << Contours{{{-40000, 19.5}, {30.5, 4.2}, {35, 90000}}} << Qt::WindingFill
                                        << unit << red << argb;
        // The first edge starts far above and to the left, yet enters through the top at about x =
        // 15. The edge from (10, 35) leaves through the right side at about y = 32.75.
        QTest::newRow("long edges crossing the sides from far above")
            << Contours{{{-30000, -40000}, {30, 20}, {10, 35}, {40500, -3000}}} << Qt::WindingFill << unit << red
            << argb;
        QTest::newRow("wholly off the image") << Contours{rectangle(45, 3, 60, 30)} << Qt::WindingFill << unit << red
                                             << argb;
        // The transform scales first and then moves: (0.1, 0.05) lands on (0.1 * 37.5 + 1.25, 0.05
        // * 33.3 + 2.5) = (5, 4.165).
        QTest::newRow("scaled unit square") << Contours{{{0.1, 0.05}, {0.9, 0.3}, {0.45, 0.95}}} << Qt::WindingFill
                                           << QTransform(37.5, 0, 0, 33.3, 1.25, 2.5) << red << argb;
        // The negative scale turns x = 0.1 into 39 - 3.75 = 35.25 and reverses the direction of
        // the outline. The winding rule asks only for a nonzero count, so the triangle is still
        // filled.
        QTest::newRow("mirrored by the transform") << Contours{{{0.1, 0.05}, {0.9, 0.3}, {0.45, 0.95}}}
                                                  << Qt::WindingFill << QTransform(-37.5, 0, 0, 33.3, 39, 2.5) << red
                                                  << argb;
        QTest::newRow("opaque target") << Contours{star({20, 21}, 18)} << Qt::OddEvenFill << unit << red
                                      << int(QImage::Format_RGB32);
    }

    void agreesWithQtsAntialiasedFill()
    {
        QFETCH(Contours, contours);
        QFETCH(Qt::FillRule, fillRule);
        QFETCH(QTransform, toPixels);
        QFETCH(QColor, colour);
        QFETCH(int, format);
        const FilledShape shape = shapeOf(contours, fillRule);
        const QImage background = stripedCanvas(QSize(40, 40), QImage::Format(format));
        const QRegion whole(background.rect());
        const QImage ours = filledByUs(background, shape, toPixels, colour, whole);
        // The filler must work in the format it is given; a silent conversion would otherwise pass
        // the colour comparison.
        QCOMPARE(ours.format(), QImage::Format(format));
        const QImage qts = filledByQt(background, shape, toPixels, colour, whole);
        QCOMPARE_LE(largestChannelDifference(ours, qts), EdgeTolerance);
    }

    // The filler takes opaque colours only: a picture drawn by a translucent painter goes to Qt's filler, and lies
    // over what is there as Qt lays the same shape in a translucent colour.
    void translucentPaintingLooksAsQtsTranslucentFill()
    {
        Drawing drawing;
        drawing.shapes.push_back(shapeOf({star({20, 21}, 18)}, Qt::WindingFill));
        drawing.shapes.back().colour = qRgb(0, 160, 60);
        const QImage background = stripedCanvas(QSize(40, 40));
        QImage ours = background;
        {
            QPainter painter(&ours);
            // An opacity of 120 / 255 matches the alpha of 120 in the colour given to Qt's filler
            // below.
            painter.setOpacity(120 / 255.0);
            // A destination of one unit keeps the shape's points in pixels.
            paintDrawing(drawing, painter, QRectF(0, 0, 1, 1));
        }
        const QRegion whole(background.rect());
        const QImage qts =
            filledByQt(background, drawing.shapes.back(), QTransform(), QColor(0, 160, 60, 120), whole);
        // Makes sure something was drawn at all, so that the tolerance is not judging an untouched
        // canvas.
        QVERIFY(ours != background);
        QCOMPARE_LE(largestChannelDifference(ours, qts), EdgeTolerance);
    }

    // Inside a shape every pixel is the colour; a pixel it half covers gets half; outside, nothing changes.
    void edgePixelsAreCoveredByTheirArea()
    {
        // The right edge covers half of column 6 and the bottom edge a quarter of row 5. White on
        // transparent makes alpha equal to coverage * 255: 127.5 gives 128, 63.75 gives 64, and
        // the corner's 0.5 * 0.25 gives 31.875, so 32.
        const FilledShape shape = shapeOf({rectangle(2, 2, 6.5, 5.25)}, Qt::WindingFill);
        QImage image(8, 8, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        const QImage filled = filledByUs(image, shape, QTransform(), QColor(255, 255, 255), QRegion(image.rect()));
        QCOMPARE(filled.pixel(3, 3), qRgba(255, 255, 255, 255));
        QCOMPARE(qAlpha(filled.pixel(6, 3)), 128);       // half of the column
        QCOMPARE(qAlpha(filled.pixel(3, 5)), 64);        // a quarter of the row
        QCOMPARE(qAlpha(filled.pixel(6, 5)), 32);        // half of a quarter
        QCOMPARE(qAlpha(filled.pixel(1, 3)), 0);
        QCOMPARE(qAlpha(filled.pixel(7, 3)), 0);
        QCOMPARE(qAlpha(filled.pixel(3, 6)), 0);
    }

    // The clip may be any region: pixels outside it keep what they had, pixels inside are as without a clip.
    void writesOnlyInsideTheClip_data()
    {
        QTest::addColumn<QRegion>("clip");
        QTest::newRow("one rectangle") << QRegion(7, 9, 20, 13);
        // In rows 12 to 21 both rectangles are present with a gap between them, so a single row
        // has two separate stretches to write.
        QTest::newRow("two side by side") << (QRegion(2, 5, 10, 30) | QRegion(20, 12, 9, 10));
        QTest::newRow("a frame") << (QRegion(0, 0, 40, 40) - QRegion(10, 10, 20, 20));
        // Only rows 30 to 39 of this region lie on the image; the rest must not lead to writes
        // past its edges.
        QTest::newRow("reaching past the image") << QRegion(-20, 30, 100, 30);
        QTest::newRow("nothing") << QRegion();
    }

    void writesOnlyInsideTheClip()
    {
        QFETCH(QRegion, clip);
        // The band runs past both sides of the image and has half-covered rows at 17 and 24. Under
        // even-odd it also cuts holes where it crosses the star, so the clip meets full, partial
        // and empty pixels.
        const FilledShape shape = shapeOf({star({20, 21}, 19), rectangle(-3.5, 17.5, 43.5, 24.5)}, Qt::OddEvenFill);
        const QImage background = stripedCanvas(QSize(40, 40));
        const QImage unclipped = filledByUs(background, shape, QTransform(), Qt::darkMagenta, background.rect());
        const QImage clipped = filledByUs(background, shape, QTransform(), Qt::darkMagenta, clip);
        for (int y = 0; y < background.height(); ++y) {
            for (int x = 0; x < background.width(); ++x) {
                const QImage &expected = clip.contains(QPoint(x, y)) ? unclipped : background;
                QVERIFY2(clipped.pixel(x, y) == expected.pixel(x, y),
                         qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
            }
        }
    }

    // Shapes no reader would make, and transforms no window uses, leave the image as it was.
    void drawsNothingForDegenerateInput_data()
    {
        QTest::addColumn<Contours>("contours");
        QTest::addColumn<QTransform>("toPixels");
        // 2 * 1e308 is more than a double can hold, so the corners become infinite.
        QTest::newRow("scaled past the largest number") << Contours{rectangle(-2, -2, 2, 2)}
                                                       << QTransform(1e308, 0, 0, 1e308, 20, 20);
        // All three points lie on the line y = x, so the outline goes out and back over itself and
        // encloses nothing.
        QTest::newRow("no area") << Contours{{{3, 3}, {30, 30}, {12, 12}}} << QTransform();
        QTest::newRow("no contours") << Contours{} << QTransform();
    }

    void drawsNothingForDegenerateInput()
    {
        QFETCH(Contours, contours);
        QFETCH(QTransform, toPixels);
        const QImage background = stripedCanvas(QSize(40, 40));
        const QImage filled = filledByUs(background, shapeOf(contours, Qt::WindingFill), toPixels, Qt::red,
                                         background.rect());
        // Exact equality, without tolerance: not even a faint edge may appear.
        QCOMPARE(filled, background);
    }

    // The working memory is shared between fills; whatever one fill leaves must not show in the next.
    void everyFillStartsAfresh()
    {
        const FilledShape large = shapeOf({{{-30, 2}, {70, 9}, {5, 80}}}, Qt::WindingFill);
        const FilledShape small = shapeOf({star({12, 12}, 9)}, Qt::OddEvenFill);
        const QImage background = stripedCanvas(QSize(40, 40));
        // The reference has to be taken before the two large fills, so that the same small fill
        // can be repeated after them.
        const QImage alone = filledByUs(background, small, QTransform(), Qt::blue, background.rect());
        QImage scratch = stripedCanvas(QSize(90, 90));
        // The results of these two fills are thrown away. They are there to leave behind as much
        // as possible: a wider canvas, a shape reaching past its sides, once clipped and once at
        // double size.
        filledByUs(scratch, large, QTransform(), Qt::red, QRegion(10, 10, 30, 30));
        filledByUs(scratch, large, QTransform(2, 0, 0, 2, 0, 0), Qt::red, scratch.rect());
        QCOMPARE(filledByUs(background, small, QTransform(), Qt::blue, background.rect()), alone);
    }
};

// Unlike QTEST_APPLESS_MAIN, this creates an application object before the tests run.
QTEST_MAIN(ScanlineFillerTest)
#include "tst_scanline_filler.moc"
