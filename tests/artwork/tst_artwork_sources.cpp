// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Which SVG sources compile, and to what: every element of the source vocabulary lands where a browser would
// draw it; anything a stored picture cannot hold is refused with a message naming it.
#include "FixtureCompiler.h"
#include "MetafileWalker.h"

#include <QtTest>

using namespace artworktest;

namespace {

// 40 x 30 pixels onto a 400 x 300 Box: 400 window units to the pixel on both axes.
const QSize Box(400, 300);
// The longer side of the picture's window is 16000 units, so 16000 / 40 and 12000 / 30 both give
// 400. The factor holds only while frame() keeps its 40 x 30 size and Box keeps the same 4:3
// proportion.
constexpr double UnitsPerPixel = 400;

QString frame(const QString &body)
{
    return svgDocument(QSizeF(40, 30), body);
}

// The union of all shapes' points, in pixels.
QRectF pixelBounds(const Compiled &compiled)
{
    // Starting from a null QRect is safe for the union, because united() with a null rectangle
    // returns the other one and does not pull in the origin. With no shapes it stays null, its
    // right and bottom are -1, and the result ends at -0.0025 pixels, which still matches an empty
    // QRectF within the tolerance.
    QRect bounds;
    for (const FilledShape &shape : compiled.playback.shapes)
        bounds = bounds.united(shape.bounds());
    return QRectF(QPointF(bounds.left(), bounds.top()) / UnitsPerPixel,
                  QPointF(bounds.right(), bounds.bottom()) / UnitsPerPixel);
}

} // namespace

// Qt Test calls each slot ending in _data first, then runs the slot of the same name once per row.
// One pair measures where accepted sources land, the other looks for a fragment of the message for
// refused ones.
class SourcesTest : public QObject
{
    Q_OBJECT

private:
    FixtureCompiler m_compiler;

private slots:
    // Bounds are in pixels of the 40 x 30 frame and include the stroke. A fill and a stroke on one
    // element count as two shapes.
    void everyElementLandsWhereItIsDrawn_data()
    {
        QTest::addColumn<QString>("body");
        QTest::addColumn<int>("shapes");
        QTest::addColumn<QRectF>("bounds");
        QTest::newRow("rect") << "<rect x=\"4\" y=\"6\" width=\"20\" height=\"10\" fill=\"#E0382B\"/>" << 1
                              << QRectF(4, 6, 20, 10);
        QTest::newRow("rounded rect") << "<rect x=\"4\" y=\"6\" width=\"20\" height=\"10\" rx=\"3\" fill=\"#E0382B\"/>"
                                      << 1 << QRectF(4, 6, 20, 10);
        QTest::newRow("circle") << "<circle cx=\"20\" cy=\"15\" r=\"8\" fill=\"#E0382B\"/>" << 1 << QRectF(12, 7, 16, 16);
        QTest::newRow("ellipse") << "<ellipse cx=\"20\" cy=\"15\" rx=\"10\" ry=\"5\" fill=\"#E0382B\"/>" << 1
                                 << QRectF(10, 10, 20, 10);
        // The half circle of radius 10 has its centre at 20,20 and sweeps over the top, so it
        // reaches up to y = 10 while the closing line stays at y = 20.
        QTest::newRow("path with arc") << "<path d=\"M 10 20 A 10 10 0 0 1 30 20 Z\" fill=\"#E0382B\"/>" << 1
                                       << QRectF(10, 10, 20, 10);
        // The cubic peaks halfway at y = (25 + 3*5 + 3*5 + 25) / 8 = 10, well short of its control
        // points at 5. The quadratic bends up into the shape and adds nothing to the bounds.
        QTest::newRow("path with curves") << "<path d=\"M 5 25 C 5 5 35 5 35 25 Q 20 15 5 25 Z\" fill=\"#E0382B\"/>"
                                          << 1 << QRectF(5, 10, 30, 15);
        QTest::newRow("polygon") << "<polygon points=\"5,5 35,10 20,25\" fill=\"#E0382B\"/>" << 1 << QRectF(5, 5, 30, 20);
        // Half of the width lies on each side of the line, giving y 3 to 7. The default butt caps
        // add no length, so x stays at 5 to 35.
        QTest::newRow("polyline stroke") << "<polyline points=\"5,5 35,5\" fill=\"none\" stroke=\"#1F1A17\" "
                                            "stroke-width=\"4\"/>" << 1 << QRectF(5, 3, 30, 4);
        // The mitred corner reaches 36,4, one pixel beyond the point at 35,5, while the butt ends
        // stop at x = 5 and y = 25.
        QTest::newRow("polyline fill and stroke")
            << "<polyline points=\"5,5 35,5 35,25\" fill=\"#E0382B\" stroke=\"#1F1A17\" stroke-width=\"2\" "
               "stroke-linejoin=\"miter\"/>" << 2 << QRectF(5, 4, 31, 21);
        // Square caps lengthen both ends by half the width, to x = 4 and y = 26. The bevel cuts
        // off only the corner, so the edges of the two segments still reach y = 4 and x = 36.
        QTest::newRow("square caps and bevel join")
            << "<polyline points=\"5,5 35,5 35,25\" fill=\"none\" stroke=\"#1F1A17\" stroke-width=\"2\" "
               "stroke-linecap=\"square\" stroke-linejoin=\"bevel\"/>" << 1 << QRectF(4, 4, 32, 22);
        QTest::newRow("line") << "<line x1=\"10\" y1=\"5\" x2=\"10\" y2=\"25\" stroke=\"#1F1A17\" stroke-width=\"2\"/>"
                              << 1 << QRectF(9, 5, 2, 20);
        // The inner scale applies before the outer translation: 5 x 4 becomes 10 x 8 and then
        // moves to 10,5. The opposite order would put it at 20,10.
        QTest::newRow("nested transforms")
            << "<g transform=\"translate(10,5)\"><g transform=\"scale(2)\"><rect width=\"5\" height=\"4\" "
               "fill=\"#E0382B\"/></g></g>" << 1 << QRectF(10, 5, 10, 8);
        // The turn is about the rectangle's own centre, 20,15, so its width and height just change
        // places.
        QTest::newRow("rotation") << "<g transform=\"rotate(90 20 15)\"><rect x=\"10\" y=\"13\" width=\"20\" "
                                     "height=\"4\" fill=\"#E0382B\"/></g>" << 1 << QRectF(18, 5, 4, 20);
        // With no stroke-width the default of 1 applies, and the group doubles it: the line at y =
        // 10 covers 9 to 11.
        QTest::newRow("stroke scaled with its group")
            << "<g transform=\"scale(2)\"><line x1=\"5\" y1=\"5\" x2=\"15\" y2=\"5\" stroke=\"#1F1A17\"/></g>" << 1
            << QRectF(10, 9, 20, 2);
        QTest::newRow("fill then stroke") << "<circle cx=\"20\" cy=\"15\" r=\"8\" fill=\"#FFFFFF\" stroke=\"#1F1A17\" "
                                             "stroke-width=\"2\"/>" << 2 << QRectF(11, 6, 18, 18);
        QTest::newRow("style attribute") << "<rect x=\"4\" y=\"6\" width=\"20\" height=\"10\" "
                                            "style=\"fill:#E0382B;fill-opacity:1;stroke:none\"/>" << 1
                                         << QRectF(4, 6, 20, 10);
        // The metadata and the element from an editor's namespace must neither be refused nor add
        // a shape.
        QTest::newRow("editor bookkeeping")
            << "<metadata><rdf:RDF xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\"/></metadata>"
               "<namedview xmlns=\"http://sodipodi.sourceforge.net/DTD/sodipodi-0.dtd\" pagecolor=\"#ffffff\"/>"
               "<rect x=\"4\" y=\"6\" width=\"20\" height=\"10\" fill=\"#E0382B\"/>" << 1 << QRectF(4, 6, 20, 10);
        // A drawing without paint is accepted and gives a well-formed picture with no shapes.
        QTest::newRow("nothing painted") << "<rect x=\"4\" y=\"6\" width=\"20\" height=\"10\" fill=\"none\"/>" << 0
                                         << QRectF();
    }

    void everyElementLandsWhereItIsDrawn()
    {
        QFETCH(QString, body);
        QFETCH(int, shapes);
        QFETCH(QRectF, bounds);
        const Compiled compiled = walkAndPlay(m_compiler.compileSvg(frame(body), Box));
        VERIFY_WELL_FORMED(compiled);
        QCOMPARE(compiled.playback.shapes.size(), shapes);
        const QRectF landed = pixelBounds(compiled);
        constexpr double Tolerance = 0.1;  // pixels: the flattening of curves
        // Comparing the four edges, not position and size, holds each edge to the tolerance on its
        // own; 0.1 pixels is 40 window units.
        QVERIFY2(std::abs(landed.left() - bounds.left()) <= Tolerance && std::abs(landed.top() - bounds.top()) <= Tolerance
                     && std::abs(landed.right() - bounds.right()) <= Tolerance
                     && std::abs(landed.bottom() - bounds.bottom()) <= Tolerance,
                 qPrintable(QStringLiteral("landed at x %1..%2, y %3..%4")
                                .arg(landed.left()).arg(landed.right()).arg(landed.top()).arg(landed.bottom())));
    }

    // The svg column holds whole documents, because the last rows need a faulty root element that
    // frame() could not give them.
    void whatAPictureCannotHoldIsRefused_data()
    {
        QTest::addColumn<QString>("svg");
        QTest::addColumn<QString>("problem");
        const QString rect = QStringLiteral("<rect x=\"4\" y=\"6\" width=\"20\" height=\"10\" %1/>");
        // The definition itself is what gets named here. The next row leaves it out, so that the
        // fill's reference is reported instead.
        QTest::newRow("gradient") << frame("<defs><linearGradient id=\"g\"><stop offset=\"0\" stop-color=\"#FF0000\"/>"
                                           "</linearGradient></defs>" + rect.arg("fill=\"url(#g)\""))
                                  << "<linearGradient> cannot be compiled";
        QTest::newRow("paint server") << frame(rect.arg("fill=\"url(#g)\"")) << "gradients and patterns";
        QTest::newRow("opacity") << frame(rect.arg("fill=\"#FF0000\" opacity=\"0.5\"")) << "opacity below 1";
        QTest::newRow("group opacity") << frame("<g opacity=\"0.9\">" + rect.arg("fill=\"#FF0000\"") + "</g>")
                                       << "opacity below 1";
        QTest::newRow("fill-opacity") << frame(rect.arg("fill=\"#FF0000\" fill-opacity=\"0.5\"")) << "opacity below 1";
        QTest::newRow("stroke-opacity") << frame(rect.arg("fill=\"none\" stroke=\"#FF0000\" stroke-opacity=\"0.5\""))
                                        << "opacity below 1";
        // Eight digits carry alpha first in Qt's notation and last in CSS; read either way, this
        // colour is not opaque.
        QTest::newRow("colour with alpha") << frame(rect.arg("fill=\"#80FF0000\"")) << "not an opaque colour";
        QTest::newRow("misspelt colour") << frame(rect.arg("fill=\"#GGHHII\"")) << "not an opaque colour";
        QTest::newRow("text") << frame("<text x=\"5\" y=\"20\" fill=\"#1F1A17\">Hi</text>") << "<text>";
        QTest::newRow("image") << frame("<image x=\"0\" y=\"0\" width=\"4\" height=\"4\" href=\"a.png\"/>") << "<image>";
        QTest::newRow("use") << frame("<use href=\"#a\"/>") << "<use>";
        QTest::newRow("nested svg") << frame("<svg viewBox=\"0 0 4 4\"><rect width=\"4\" height=\"4\"/></svg>")
                                    << "an <svg> inside the drawing";
        QTest::newRow("style element") << frame("<style>rect { fill: red }</style>") << "<style>";
        QTest::newRow("clip-path") << frame(rect.arg("fill=\"#FF0000\" clip-path=\"url(#c)\"")) << "clip-path";
        QTest::newRow("clip-path in style") << frame(rect.arg("style=\"fill:#FF0000;clip-path:url(#c)\"")) << "clip-path";
        QTest::newRow("mask") << frame(rect.arg("fill=\"#FF0000\" mask=\"url(#m)\"")) << "mask";
        QTest::newRow("filter") << frame(rect.arg("fill=\"#FF0000\" filter=\"url(#f)\"")) << "filter";
        QTest::newRow("marker") << frame("<path d=\"M 1 1 L 9 9\" stroke=\"#FF0000\" marker-end=\"url(#m)\"/>")
                                << "marker-end";
        QTest::newRow("non-scaling stroke")
            << frame(rect.arg("fill=\"none\" stroke=\"#FF0000\" vector-effect=\"non-scaling-stroke\"")) << "non-scaling";
        QTest::newRow("broken path data") << frame("<path d=\"M 1 1 L 5 x 3 Z\" fill=\"#FF0000\"/>") << "Qt SVG";
        QTest::newRow("not XML") << "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 4 4\"><rect></svg>"
                                 << "not well-formed";
        QTest::newRow("not SVG") << "<html/>" << "not <svg>";
        QTest::newRow("no viewBox") << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"40\" height=\"30\">"
                                       "<rect width=\"4\" height=\"4\"/></svg>" << "no viewBox";
        QTest::newRow("empty viewBox") << "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 0 0\">"
                                          "<rect width=\"4\" height=\"4\"/></svg>" << "no viewBox";
    }

    void whatAPictureCannotHoldIsRefused()
    {
        QFETCH(QString, svg);
        QFETCH(QString, problem);
        const QString reported = m_compiler.compileProblem(svg, Box);
        // The problem is only a fragment, so the rest of the message may change freely. An empty
        // report contains none of the fragments, so a source that raises no problem fails its row.
        QVERIFY2(reported.contains(problem), qPrintable(reported));
    }
};

// This main creates a QCoreApplication only, so code reached from these tests must not need a
// QGuiApplication, as QPixmap does.
QTEST_GUILESS_MAIN(SourcesTest)
#include "tst_artwork_sources.moc"
