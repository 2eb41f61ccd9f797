// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// What a catalogue row asks of the compiler beyond one plain source: several sources in one frame, a
// recolouring variant, and the same bytes every time for the same row.
#include "FixtureCompiler.h"
#include "MetafileWalker.h"

#include <QtTest>

using namespace artworktest;

namespace {

// The same 4:3 proportions as the 40 x 30 frame, for the tests that do not depend on a particular
// size.
const QSize Box(400, 300);

QString frame(const QString &body)
{
    return svgDocument(QSizeF(40, 30), body);
}

// One entry per shape in drawing order, repeats included, so comparing lists checks the order and
// the number of shapes as well as the colours.
QList<QRgb> coloursOf(const Compiled &compiled)
{
    QList<QRgb> colours;
    for (const FilledShape &shape : compiled.playback.shapes)
        colours.append(shape.colour());
    return colours;
}

// Orange, Outline and White are the paints of nose.svg in drawing order; Red is what the red
// variant puts in place of Orange.
const QRgb Orange = qRgb(0xF0, 0x8A, 0x1C);
const QRgb Red = qRgb(0xD0, 0x30, 0x20);
const QRgb Outline = qRgb(0x1F, 0x1A, 0x17);
const QRgb White = qRgb(0xFF, 0xFF, 0xFF);

} // namespace

// The tests build catalogue rows from named sources, compile them and either play the result back
// or look for a fragment of the reported problem.
class RowsTest : public QObject
{
    Q_OBJECT

private:
    // Shared by the tests, so the sources written once in initTestCase() serve them all; a test
    // that needs a different set of files makes its own compiler.
    FixtureCompiler m_compiler;

private slots:
    // Qt Test runs this once before the other slots. The frame, legs and fruit sources hold one
    // filled shape each, in distinct colours, so a played-back shape can be traced to its source.
    void initTestCase()
    {
        m_compiler.writeSource(QStringLiteral("frame.svg"),
                              frame(QStringLiteral("<rect x=\"0\" y=\"0\" width=\"40\" height=\"30\" fill=\"#1F1A17\"/>")));
        m_compiler.writeSource(QStringLiteral("legs.svg"),
                              frame(QStringLiteral("<rect x=\"18\" y=\"20\" width=\"4\" height=\"10\" fill=\"#8B5A2B\"/>")));
        m_compiler.writeSource(QStringLiteral("fruit.svg"),
                              frame(QStringLiteral("<circle cx=\"20\" cy=\"12\" r=\"9\" fill=\"#7CBF3A\"/>")));
        // Its body is empty because only its width, 20 against 40, matters to the test that joins
        // it.
        m_compiler.writeSource(QStringLiteral("small.svg"), svgDocument(QSizeF(20, 30), QString()));
        // The stroked circle gives two shapes, fill then outline, and the small circle a third.
        m_compiler.writeSource(QStringLiteral("nose.svg"),
                              frame(QStringLiteral("<circle cx=\"20\" cy=\"15\" r=\"12\" fill=\"#F08A1C\" "
                                                   "stroke=\"#1F1A17\" stroke-width=\"2\"/>"
                                                   "<circle cx=\"16\" cy=\"11\" r=\"3\" fill=\"#FFFFFF\"/>")));
    }

    // Joined sources are drawn in the order the row names them, into one frame, as one picture.
    void joinedSourcesAreDrawnInOrder_data()
    {
        QTest::addColumn<QStringList>("sources");
        QTest::addColumn<QList<QRgb>>("colours");
        const QRgb frameColour = qRgb(0x1F, 0x1A, 0x17), legs = qRgb(0x8B, 0x5A, 0x2B), fruit = qRgb(0x7C, 0xBF, 0x3A);
        QTest::newRow("frame, legs, fruit") << QStringList{"frame.svg", "legs.svg", "fruit.svg"}
                                            << QList<QRgb>{frameColour, legs, fruit};
        QTest::newRow("fruit, frame") << QStringList{"fruit.svg", "frame.svg"} << QList<QRgb>{fruit, frameColour};
    }

    void joinedSourcesAreDrawnInOrder()
    {
        QFETCH(QStringList, sources);
        QFETCH(QList<QRgb>, colours);
        // The Box is not 4:3 like the sources, so the drawing is stretched to fit it.
        const Compiled compiled = walkAndPlay(m_compiler.compile(FixtureCompiler::entry(sources, QSize(4702, 4251))));
        VERIFY_WELL_FORMED(compiled);
        QCOMPARE(coloursOf(compiled), colours);
        // The frame source covers the whole viewBox, and so the whole window, whatever its place in the row.
        const qsizetype frameIndex = sources.indexOf(QStringLiteral("frame.svg"));
        // A source's place in the row serves as its shape's index because each source draws one
        // shape. The longer side of the window is 16000, the other 16000 * 4251 / 4702 = 14465.3,
        // rounded to 14465. QRect takes the two points as inclusive corners, so right() is 16000
        // itself.
        QCOMPARE(compiled.playback.shapes[frameIndex].bounds(), QRect(QPoint(0, 0), QPoint(16000, 14465)));
    }

    void joinedSourcesMustShareTheirFrame()
    {
        const QString problem = m_compiler.compileProblem(
            FixtureCompiler::entry({QStringLiteral("frame.svg"), QStringLiteral("small.svg")}, Box));
        QVERIFY2(problem.contains(QLatin1String("share one frame")), qPrintable(problem));
    }

    // The initial background repeats background 1 under another key: the bytes must be the same, and so must
    // those of a second compilation.
    void sameSourcesAndBoxGiveTheSameBytes()
    {
        pictavo::artwork::CatalogueEntry first =
            FixtureCompiler::entry({"frame.svg", "legs.svg", "fruit.svg"}, QSize(4702, 4251));
        // Copied before the keys are set, so the two rows differ in key and line and in nothing
        // else; neither may leave a trace in the bytes.
        pictavo::artwork::CatalogueEntry second = first;
        first.key = QStringLiteral("Form1.Image1");
        second.key = QStringLiteral("Form2.EcranTImage");
        second.line = first.line + 5;
        const QByteArray bytes = m_compiler.compile(first);
        QCOMPARE(m_compiler.compile(second), bytes);
        // Compiling the first row again after another one also shows that nothing left over from a
        // compilation changes the next.
        QCOMPARE(m_compiler.compile(first), bytes);
    }

    // A variant swaps exactly the colours it names and leaves the rest of the drawing alone.
    void variantRecoloursOnlyTheColoursItNames()
    {
        // Both variants start from the same orange, so the result also shows that the grey line is
        // not applied when red is asked for.
        m_compiler.writeVariants(QStringLiteral("# recolourings\nvariant\tfrom\tto\nred\t#F08A1C\t#D03020\n"
                                               "grey\t#F08A1C\t#9A9A9A\n"));
        const Compiled plain = walkAndPlay(m_compiler.compile(FixtureCompiler::entry({"nose.svg"}, Box)));
        const Compiled red = walkAndPlay(m_compiler.compile(FixtureCompiler::entry({"nose.svg"}, Box, false, "red")));
        VERIFY_WELL_FORMED(plain);
        VERIFY_WELL_FORMED(red);
        QCOMPARE(coloursOf(plain), (QList<QRgb>{Orange, Outline, White}));
        QCOMPARE(coloursOf(red), (QList<QRgb>{Red, Outline, White}));
        // Recolouring must not touch the geometry: shape by shape, the polygons have to match
        // point for point.
        for (qsizetype i = 0; i < plain.playback.shapes.size(); ++i)
            QCOMPARE(red.playback.shapes[i].polygons, plain.playback.shapes[i].polygons);
    }

    void variantProblemsAreReported_data()
    {
        QTest::addColumn<QString>("table");  // empty: no variants.tsv at all
        QTest::addColumn<QString>("variant");
        QTest::addColumn<QString>("problem");
        QTest::newRow("no table") << QString() << "red" << "is missing";
        QTest::newRow("undefined variant") << "variant\tfrom\tto\ngrey\t#F08A1C\t#9A9A9A\n" << "red" << "no variant red";
        // The variant exists and is well formed, but nose.svg has no #123456 to replace; that is
        // reported rather than passed over.
        QTest::newRow("unused colour") << "variant\tfrom\tto\nred\t#123456\t#D03020\n" << "red" << "does not use";
        QTest::newRow("malformed colour") << "variant\tfrom\tto\nred\t#F08A1C\tred\n" << "red" << "#RRGGBB";
    }

    void variantProblemsAreReported()
    {
        QFETCH(QString, table);
        QFETCH(QString, variant);
        QFETCH(QString, problem);
        // A compiler of its own, as m_compiler may already have been given a variants table, which
        // would spoil the row that expects none.
        FixtureCompiler compiler;
        compiler.writeSource(QStringLiteral("nose.svg"),
                             frame(QStringLiteral("<circle cx=\"20\" cy=\"15\" r=\"12\" fill=\"#F08A1C\"/>")));
        if (!table.isEmpty())
            compiler.writeVariants(table);
        const QString reported = compiler.compileProblem(FixtureCompiler::entry({"nose.svg"}, Box, false, variant));
        QVERIFY2(reported.contains(problem), qPrintable(reported));
    }
};

// These tests need no GUI application object, so they can run without a display.
QTEST_GUILESS_MAIN(RowsTest)
#include "tst_artwork_rows.moc"
