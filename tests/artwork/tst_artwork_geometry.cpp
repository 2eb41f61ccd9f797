// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Where the shapes land: the viewBox stretched onto the window, mirroring, strokes as filled outlines, curve
// flattening, points and contours that add nothing, and the limits of the stored coordinates.
#include "FixtureCompiler.h"
#include "MetafileWalker.h"

#include <QtTest>

#include <cmath>

using namespace artworktest;

namespace {

// 40 x 30 pixels onto a 400 x 300 Box: a window of 16000 x 12000, 400 units to the pixel on both axes.
const QSize Box(400, 300);
constexpr double UnitsPerPixel = 400;

QString frame(const QString &body)
{
    return svgDocument(QSizeF(40, 30), body);
}

QPoint window(double x, double y)
{
    return QPoint(int(std::lround(x * UnitsPerPixel)), int(std::lround(y * UnitsPerPixel)));
}

// The contour's points starting from its smallest, so that contours can be compared whatever their start.
QList<QPoint> fromSmallest(const QPolygon &contour)
{
    const auto smallest = std::min_element(contour.cbegin(), contour.cend(), [](const QPoint &a, const QPoint &b) {
        return std::pair(a.y(), a.x()) < std::pair(b.y(), b.x());
    });
    QList<QPoint> points(smallest, contour.cend());
    points.append(QList<QPoint>(contour.cbegin(), smallest));
    return points;
}

} // namespace

class GeometryTest : public QObject
{
    Q_OBJECT

private:
    FixtureCompiler m_compiler;

    Compiled compile(const QString &svg, QSize box = Box, bool mirrored = false)
    {
        return walkAndPlay(m_compiler.compileSvg(svg, box, mirrored));
    }

private slots:
    // A rectangle over the whole viewBox becomes the whole window, whatever the viewBox's origin and the Box.
    void viewBoxIsStretchedOntoTheWholeWindow_data()
    {
        QTest::addColumn<QString>("svg");
        QTest::addColumn<QSize>("box");
        QTest::addColumn<QSize>("window");
        const QString whole = QStringLiteral("<rect x=\"0\" y=\"0\" width=\"43\" height=\"65\" fill=\"#FFFFFF\"/>");
        QTest::newRow("natural size") << svgDocument(QSizeF(43, 65), whole) << QSize(446, 672) << QSize(10619, 16000);
        QTest::newRow("drawn larger") << svgDocument(QSizeF(43, 65), whole) << QSize(569, 862) << QSize(10561, 16000);
        QTest::newRow("moved origin")
            << QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"43\" height=\"65\" viewBox=\"10 20 43 65\">"
                              "<rect x=\"10\" y=\"20\" width=\"43\" height=\"65\" fill=\"#FFFFFF\"/></svg>")
            << QSize(446, 672) << QSize(10619, 16000);
    }

    void viewBoxIsStretchedOntoTheWholeWindow()
    {
        QFETCH(QString, svg);
        QFETCH(QSize, box);
        QFETCH(QSize, window);
        const Compiled compiled = compile(svg, box);
        VERIFY_WELL_FORMED(compiled);
        QCOMPARE(compiled.playback.shapes.size(), 1);
        const QList<QPolygon> &polygons = compiled.playback.shapes.first().polygons;
        QCOMPARE(polygons.size(), 1);
        const QList<QPoint> corners = {QPoint(0, 0), QPoint(window.width(), 0), QPoint(window.width(), window.height()),
                                       QPoint(0, window.height())};
        QCOMPARE(fromSmallest(polygons.first()), corners);
    }

    void mirrorFlipsLeftToRight()
    {
        const QString svg = frame(QStringLiteral("<path d=\"M 2 3 L 12 5 Q 20 20 4 25 Z\" fill=\"#E0382B\"/>"
                                                 "<circle cx=\"30\" cy=\"10\" r=\"4\" fill=\"#1F1A17\"/>"));
        const Compiled plain = compile(svg);
        const Compiled mirrored = compile(svg, Box, true);
        VERIFY_WELL_FORMED(plain);
        VERIFY_WELL_FORMED(mirrored);
        QCOMPARE(mirrored.playback.shapes.size(), plain.playback.shapes.size());
        for (qsizetype s = 0; s < plain.playback.shapes.size(); ++s) {
            const FilledShape &original = plain.playback.shapes[s];
            const FilledShape &flipped = mirrored.playback.shapes[s];
            QCOMPARE(flipped.colourRef, original.colourRef);
            QCOMPARE(flipped.polygons.size(), original.polygons.size());
            for (qsizetype c = 0; c < original.polygons.size(); ++c) {
                QCOMPARE(flipped.polygons[c].size(), original.polygons[c].size());
                for (qsizetype p = 0; p < original.polygons[c].size(); ++p) {
                    const QPoint point = original.polygons[c][p];
                    QCOMPARE(flipped.polygons[c][p], QPoint(16000 - point.x(), point.y()));
                }
            }
        }
        // The triangle-like shape lies on the left; mirrored, on the right.
        QVERIFY(plain.playback.shapes.first().covers(window(5, 8)));
        QVERIFY(mirrored.playback.shapes.first().covers(window(35, 8)));
    }

    // The stroke is centred on the line: as wide as the pen, extended at the ends by the cap.
    void strokeBecomesAFilledOutlineOfThePenWidth_data()
    {
        QTest::addColumn<double>("width");
        QTest::addColumn<QString>("cap");
        QTest::addColumn<double>("capLength");
        QTest::newRow("1.5 butt") << 1.5 << "butt" << 0.0;
        QTest::newRow("2 butt") << 2.0 << "butt" << 0.0;
        QTest::newRow("3 square") << 3.0 << "square" << 1.5;
        QTest::newRow("2.5 round") << 2.5 << "round" << 1.25;
    }

    void strokeBecomesAFilledOutlineOfThePenWidth()
    {
        QFETCH(double, width);
        QFETCH(QString, cap);
        QFETCH(double, capLength);
        const QString svg = frame(QStringLiteral("<line x1=\"10\" y1=\"15\" x2=\"30\" y2=\"15\" stroke=\"#1F1A17\" "
                                                 "stroke-width=\"%1\" stroke-linecap=\"%2\"/>").arg(width).arg(cap));
        const Compiled compiled = compile(svg);
        VERIFY_WELL_FORMED(compiled);
        QCOMPARE(compiled.playback.shapes.size(), 1);
        const FilledShape &stroke = compiled.playback.shapes.first();
        QCOMPARE(stroke.fillMode, 2);
        QCOMPARE(stroke.colour(), qRgb(0x1F, 0x1A, 0x17));
        const QRect bounds = stroke.bounds();
        const QRect expected(window(10 - capLength, 15 - width / 2), window(30 + capLength, 15 + width / 2));
        constexpr int Tolerance = 4;  // window units, a hundredth of a pixel
        QVERIFY2(std::abs(bounds.left() - expected.left()) <= Tolerance
                     && std::abs(bounds.right() - expected.right()) <= Tolerance
                     && std::abs(bounds.top() - expected.top()) <= Tolerance
                     && std::abs(bounds.bottom() - expected.bottom()) <= Tolerance,
                 qPrintable(QStringLiteral("outline (%1,%2)-(%3,%4), expected (%5,%6)-(%7,%8)")
                                .arg(bounds.left()).arg(bounds.top()).arg(bounds.right()).arg(bounds.bottom())
                                .arg(expected.left()).arg(expected.top()).arg(expected.right()).arg(expected.bottom())));
        QVERIFY(stroke.covers(window(20, 15)));
    }

    // A stroked closed outline is a ring: the pen's band is filled, the inside stays empty.
    void strokedCircleIsARingOfThePenWidth_data()
    {
        QTest::addColumn<double>("width");
        QTest::newRow("1.5") << 1.5;
        QTest::newRow("3") << 3.0;
    }

    void strokedCircleIsARingOfThePenWidth()
    {
        QFETCH(double, width);
        const QString svg = frame(QStringLiteral("<circle cx=\"20\" cy=\"15\" r=\"10\" fill=\"none\" stroke=\"#2A2320\" "
                                                 "stroke-width=\"%1\"/>").arg(width));
        const Compiled compiled = compile(svg);
        VERIFY_WELL_FORMED(compiled);
        QCOMPARE(compiled.playback.shapes.size(), 1);
        const FilledShape &ring = compiled.playback.shapes.first();
        const double half = width / 2;
        QVERIFY(!ring.covers(window(20, 15)));
        QVERIFY(!ring.covers(window(30 - half - 0.1, 15)));
        QVERIFY(ring.covers(window(30 - half + 0.1, 15)));
        QVERIFY(ring.covers(window(20, 5 + half - 0.1)));
        QVERIFY(!ring.covers(window(20, 5 - half - 0.1)));
        QVERIFY(!ring.covers(window(10 - half - 0.1, 15)));
    }

    // Vertices lie on the curve; the edges between them stray less than a tenth of a pixel (smooth at 2x),
    // and there are fewer vertices than a flatness of a fiftieth of a pixel would need.
    void curvesAreFlattenedWithinATenthOfAPixelAndNoFiner_data()
    {
        QTest::addColumn<double>("radius");
        QTest::newRow("pupil") << 2.0;
        QTest::newRow("eye") << 12.0;
        QTest::newRow("fruit") << 45.0;
    }

    void curvesAreFlattenedWithinATenthOfAPixelAndNoFiner()
    {
        QFETCH(double, radius);
        constexpr double Side = 100;  // onto a 1000 x 1000 Box: 160 window units to the pixel
        const QString svg = svgDocument(QSizeF(Side, Side), QStringLiteral("<circle cx=\"50\" cy=\"50\" r=\"%1\" "
                                                                           "fill=\"#F08A1C\"/>").arg(radius));
        const Compiled compiled = compile(svg, QSize(1000, 1000));
        VERIFY_WELL_FORMED(compiled);
        QCOMPARE(compiled.playback.shapes.size(), 1);
        const QPolygon contour = compiled.playback.shapes.first().polygons.value(0);
        const auto pixels = [](QPointF p) { return QPointF(p.x() / 160, p.y() / 160) - QPointF(50, 50); };
        double largestGap = 0;
        for (qsizetype i = 0; i < contour.size(); ++i) {
            const QPointF a = pixels(contour[i]);
            const QPointF b = pixels(contour[(i + 1) % contour.size()]);
            QVERIFY(std::abs(std::hypot(a.x(), a.y()) - radius) < 0.02);
            const QPointF middle = (a + b) / 2;
            largestGap = std::max(largestGap, radius - std::hypot(middle.x(), middle.y()));
        }
        QVERIFY2(largestGap < 0.1, qPrintable(QString::number(largestGap)));
        const double finest = std::ceil(M_PI / std::acos(1 - 0.02 / radius));
        QVERIFY2(contour.size() < finest, qPrintable(QStringLiteral("%1 points").arg(contour.size())));
    }

    // Repeated points and points on a straight edge carry nothing and are left out.
    void pointsThatAddNothingAreDropped()
    {
        const QString svg = frame(QStringLiteral("<path d=\"M 10 10 L 20 10 L 20 10 L 30 10 L 30 20 L 30 20 L 20 20 "
                                                 "L 10 20 L 10 15 Z\" fill=\"#7CBF3A\"/>"));
        const Compiled compiled = compile(svg);
        VERIFY_WELL_FORMED(compiled);
        QCOMPARE(compiled.playback.shapes.size(), 1);
        const FilledShape &shape = compiled.playback.shapes.first();
        QCOMPARE(shape.function, function::Polygon);
        QCOMPARE(fromSmallest(shape.polygons.first()),
                 (QList<QPoint>{window(10, 10), window(30, 10), window(30, 20), window(10, 20)}));
    }

    // A contour along a straight line encloses nothing: it is dropped, and a shape left without any contour
    // is not drawn at all (no brush, no record).
    void contoursWithoutAreaAreDropped()
    {
        const QString flatOnly = QStringLiteral("<path d=\"M 5 5 L 15 15 L 25 25 Z\" fill=\"#FF0000\"/>");
        const QString squareAndFlat =
            QStringLiteral("<path d=\"M 5 5 H 15 V 15 H 5 Z M 20 5 L 30 10 L 20 5 Z\" fill=\"#0000FF\"/>");
        const Compiled compiled = compile(frame(flatOnly + squareAndFlat));
        VERIFY_WELL_FORMED(compiled);
        QCOMPARE(compiled.playback.brushesCreated, 1);
        QCOMPARE(compiled.playback.shapes.size(), 1);
        const FilledShape &shape = compiled.playback.shapes.first();
        QCOMPARE(shape.colour(), qRgb(0, 0, 255));
        QCOMPARE(shape.function, function::Polygon);
        QCOMPARE(shape.polygons.first().size(), 4);
    }

    // Points may lie a little outside the window, not beyond what a signed 16-bit word holds.
    void pointsSlightlyOutsideAreKeptFarOutsideRejected_data()
    {
        QTest::addColumn<double>("x");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("a pixel left") << -1.0 << true;
        QTest::newRow("just inside the word") << 80.0 << true;   // 32000 units
        QTest::newRow("beyond the word") << 90.0 << false;       // 36000 units
        QTest::newRow("far left") << -90.0 << false;
    }

    void pointsSlightlyOutsideAreKeptFarOutsideRejected()
    {
        QFETCH(double, x);
        QFETCH(bool, accepted);
        const QString svg = frame(QStringLiteral("<polygon points=\"%1,1 20,1 20,9\" fill=\"#FF0000\"/>").arg(x));
        const QString problem = m_compiler.compileProblem(svg, Box);
        if (!accepted) {
            QVERIFY2(problem.contains(QLatin1String("too far outside")), qPrintable(problem));
            return;
        }
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        const Compiled compiled = compile(svg);
        VERIFY_WELL_FORMED(compiled);
        QVERIFY(compiled.playback.shapes.first().polygons.first().contains(window(x, 1)));
    }

    // A saw-toothed ring of 2100 corners, none of them on a straight line.
    void polygonOfTwoThousandPointsIsRejected()
    {
        QStringList points;
        for (int i = 0; i < 2100; ++i) {
            const double angle = 2 * M_PI * i / 2100;
            const double radius = i % 2 == 0 ? 40 : 38;
            points.append(QStringLiteral("%1,%2").arg(50 + radius * std::cos(angle), 0, 'f', 3)
                              .arg(50 + radius * std::sin(angle), 0, 'f', 3));
        }
        const QString svg = svgDocument(QSizeF(100, 100), QStringLiteral("<polygon points=\"%1\" fill=\"#FF0000\"/>")
                                                              .arg(points.join(QLatin1Char(' '))));
        const QString problem = m_compiler.compileProblem(svg, QSize(1000, 1000));
        QVERIFY2(problem.contains(QLatin1String("more than the 1999")), qPrintable(problem));
    }
};

QTEST_GUILESS_MAIN(GeometryTest)
#include "tst_artwork_geometry.moc"
