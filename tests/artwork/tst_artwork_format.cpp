// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The compiled file as a picture reader meets it: the two headers, the opening records, the record subset,
// the object table, brush colours and fill modes.
#include "FixtureCompiler.h"
#include "MetafileWalker.h"

#include <QFile>
#include <QtTest>

using namespace artworktest;

namespace {

// Compiles small drawings in memory and checks the bytes as a metafile reader would see them.
// FixtureCompiler turns SVG text and a box into a file, walkAndPlay splits it into records and
// plays them, and the tests compare header fields, record parameters and played shapes with fixed
// values. VERIFY_WELL_FORMED comes before those comparisons, because values taken from a file with
// faults would say little. The box has the 4:3 shape of the 40 x 30 drawings from frame(), so its
// longer side of 16000 window units makes one drawing unit 400.
const QSize Box(400, 300);

QString frame(const QString &body)
{
    return svgDocument(QSizeF(40, 30), body);
}

QString filledRect(const QString &colour, int x = 5)
{
    return QStringLiteral("<rect x=\"%1\" y=\"5\" width=\"10\" height=\"10\" fill=\"%2\"/>").arg(x).arg(colour);
}

QByteArray readFixture(const QString &name)
{
    QFile file(QStringLiteral(ARTWORK_FIXTURES "/") + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class FormatTest : public QObject
{
    Q_OBJECT

private:
    FixtureCompiler m_compiler;

    // A drawing with strokes, holes, transforms and several colours, to exercise every part of the writer.
    QByteArray compileAllElements(QSize box = QSize(625, 417))
    {
        return m_compiler.compileSvg(QString::fromUtf8(readFixture(QStringLiteral("all-elements.svg"))), box);
    }

private slots:
    void placeableHeaderCarriesTheBoxAndAValidChecksum_data()
    {
        QTest::addColumn<QSize>("box");
        QTest::newRow("background") << QSize(4702, 4251);
        QTest::newRow("third background") << QSize(4702, 4250);
        QTest::newRow("arm") << QSize(1001, 933);
        QTest::newRow("tall eye") << QSize(446, 672);
        QTest::newRow("small eye") << QSize(302, 227);
    }

    void placeableHeaderCarriesTheBoxAndAValidChecksum()
    {
        QFETCH(QSize, box);
        const Compiled compiled = walkAndPlay(compileAllElements(box));
        VERIFY_WELL_FORMED(compiled);
        const WalkedMetafile &file = compiled.file;
        QCOMPARE(file.key, 0x9AC6CDD7u);
        QCOMPARE(file.handle, 0);
        QCOMPARE(file.left, 0);
        QCOMPARE(file.top, 0);
        QCOMPARE(file.right, box.width());
        QCOMPARE(file.bottom, box.height());
        // 1000 units to the inch: the arm's 1001 x 933 is 1.001 x 0.933 inches, which at 96 dots
        // per inch is its natural size of 96 x 90.
        QCOMPARE(file.inch, 1000);
        QCOMPARE(file.reserved, 0u);
        // The checksum covers the ten 16-bit words before it, 20 bytes in all; the walker computes
        // the XOR itself from those bytes.
        QCOMPARE(file.checksum, file.xorOfFirstTenWords);
    }

    // Size, NumberOfObjects and MaxRecord describe the records that follow, whatever the drawing.
    void metafileHeaderDescribesTheRecords_data()
    {
        QTest::addColumn<QString>("svg");
        QTest::newRow("no shape") << frame(QString());
        QTest::newRow("one colour") << frame(filledRect("#FF0000") + filledRect("#FF0000", 20));
        // Changing colour makes the old and the new brush exist together for a moment, which
        // raises the object count the header must give.
        QTest::newRow("two colours") << frame(filledRect("#FF0000") + filledRect("#00FF00", 20));
        QTest::newRow("every element") << QString::fromUtf8(readFixture(QStringLiteral("all-elements.svg")));
    }

    void metafileHeaderDescribesTheRecords()
    {
        QFETCH(QString, svg);
        const QByteArray bytes = m_compiler.compileSvg(svg, Box);
        const Compiled compiled = walkAndPlay(bytes);
        VERIFY_WELL_FORMED(compiled);
        const WalkedMetafile &file = compiled.file;
        QCOMPARE(bytes.size() % 2, 0);
        QCOMPARE(file.type, 1);
        QCOMPARE(file.headerSize, 9);
        QCOMPARE(file.version, 0x0300);
        QCOMPARE(file.numberOfMembers, 0);
        // The size counts 16-bit words and leaves out the 22-byte placeable header, so a file of
        // 122 bytes would say 50.
        QCOMPARE(qsizetype(file.sizeInWords), (bytes.size() - 22) / 2);
        quint32 largest = 0;
        for (const WalkedRecord &record : file.records)
            largest = std::max(largest, record.sizeInWords);
        QCOMPARE(file.maxRecord, largest);
        // A player reserves this many slots, so it is the greatest number of objects alive at once
        // and not the number created.
        QCOMPARE(int(file.numberOfObjects), compiled.playback.mostObjectsAlive);
        QCOMPARE(file.records.last().function, function::Eof);
        // Two words of size and one of function; the end record has no parameters.
        QCOMPARE(file.records.last().sizeInWords, 3u);
    }

    void everyPictureOpensWithTheSameEightRecords_data()
    {
        QTest::addColumn<QSize>("box");
        QTest::addColumn<QSize>("window");
        // The longer side becomes 16000 and the other keeps the proportion: 4251 x 16000 / 4702 is
        // 14465.3, stored as 14465.
        QTest::newRow("background") << QSize(4702, 4251) << QSize(16000, 14465);
        // 4250 x 16000 / 4702 is 14461.9, so the expected 14462 needs rounding to nearest; cutting
        // off would give 14461.
        QTest::newRow("third background") << QSize(4702, 4250) << QSize(16000, 14462);
        QTest::newRow("wide") << QSize(1001, 933) << QSize(16000, 14913);
        QTest::newRow("tall") << QSize(446, 672) << QSize(10619, 16000);
        QTest::newRow("square") << QSize(412, 412) << QSize(16000, 16000);
    }

    void everyPictureOpensWithTheSameEightRecords()
    {
        QFETCH(QSize, box);
        QFETCH(QSize, window);
        const Compiled compiled = walkAndPlay(compileAllElements(box));
        VERIFY_WELL_FORMED(compiled);
        using Opening = QPair<quint16, QList<quint16>>;
        // Records are listed in file order. The first three appear twice with a 1 x 1 window, and
        // the real extent comes after. Metafile parameters are stored last argument first, so the
        // extent has height before width.
        const QList<Opening> expected = {
            {function::SetMapMode, {8}},
            {function::SetWindowOrg, {0, 0}},
            {function::SetWindowExt, {1, 1}},
            {function::SetMapMode, {8}},
            {function::SetWindowOrg, {0, 0}},
            {function::SetWindowExt, {1, 1}},
            {function::SetWindowExt, {quint16(window.height()), quint16(window.width())}},
            {function::SetWindowOrg, {0, 0}},
        };
        QVERIFY(compiled.file.records.size() > expected.size());
        for (qsizetype i = 0; i < expected.size(); ++i) {
            QCOMPARE(compiled.file.records[i].function, expected[i].first);
            QCOMPARE(compiled.file.records[i].parameters, expected[i].second);
        }
        // Shape points are read as window units, so a later change of the window would give one
        // file two scales.
        for (qsizetype i = expected.size(); i < compiled.file.records.size(); ++i) {
            const quint16 function = compiled.file.records[i].function;
            // The local variable named function does not hide the namespace here: a name before ::
            // is looked up among namespaces and types, not variables.
            QVERIFY2(function != function::SetMapMode && function != function::SetWindowOrg
                         && function != function::SetWindowExt,
                     "the window changes after the opening records");
        }
    }

    void onlyTheElevenFunctionsAppear()
    {
        const Compiled compiled = walkAndPlay(compileAllElements());
        VERIFY_WELL_FORMED(compiled);
        QSet<quint16> used;
        for (const WalkedRecord &record : compiled.file.records) {
            QVERIFY2(allowedFunctions().contains(record.function), qPrintable(QString::number(record.function, 16)));
            used.insert(record.function);
        }
        // The fixture uses holes and plain shapes, so both kinds of polygon record must be there.
        QVERIFY(used.contains(function::Polygon));
        QVERIFY(used.contains(function::PolyPolygon));
    }

    // A null pen (style 5, width 1) and a solid pen (style 0, width 0), both black; only the null one is used.
    void shapesAreDrawnWithTheNullPenAndASolidBrush()
    {
        const Compiled compiled = walkAndPlay(compileAllElements());
        VERIFY_WELL_FORMED(compiled);  // the playback faults any shape without the null pen and a solid brush
        const QList<CreatedPen> &pens = compiled.playback.pens;
        QCOMPARE(pens.size(), 2);
        QCOMPARE(pens[0].style, 5);
        QCOMPARE(pens[0].widthX, 1);
        QCOMPARE(pens[0].widthY, 0);
        QCOMPARE(pens[0].colour, 0u);
        QCOMPARE(pens[1].style, 0);
        QCOMPARE(pens[1].widthX, 0);
        QCOMPARE(pens[1].widthY, 0);
        QCOMPARE(pens[1].colour, 0u);
        QVERIFY(!compiled.playback.shapes.isEmpty());
        for (const WalkedRecord &record : compiled.file.records) {
            // A new object takes the lowest free slot. The null pen is created first and gets slot
            // 0, the solid pen gets 1.
            if (record.function == function::SelectObject)
                QVERIFY2(record.parameters.value(0) != 1, "the solid pen was selected");
        }
    }

    // Consecutive shapes of one colour share a brush; a new brush is selected before the old one goes, so
    // at most two brushes are alive and slots are reused.
    void brushesAreSharedAndReplacedOneAtATime()
    {
        // Each rectangle is 10 wide and starts 7 after the last, so neighbours overlap and their
        // order matters; drawing the closing red one together with the first two would change the
        // picture.
        const QString svg =
            frame(filledRect("#FF0000", 1) + filledRect("#FF0000", 8) + filledRect("#0000FF", 15) + filledRect("#FF0000", 22));
        const Compiled compiled = walkAndPlay(m_compiler.compileSvg(svg, Box));
        VERIFY_WELL_FORMED(compiled);  // the playback faults deleting the current brush
        QCOMPARE(compiled.playback.shapes.size(), 4);
        // One red brush for the first two shapes, one blue, and a new red one: the first red was
        // deleted when blue took over.
        QCOMPARE(compiled.playback.brushesCreated, 3);
        QCOMPARE(compiled.playback.mostObjectsAlive, 4);
        QList<QRgb> colours;
        for (const FilledShape &shape : compiled.playback.shapes)
            colours.append(shape.colour());
        QCOMPARE(colours, (QList<QRgb>{qRgb(255, 0, 0), qRgb(255, 0, 0), qRgb(0, 0, 255), qRgb(255, 0, 0)}));
        QList<quint16> brushSlots;
        for (const WalkedRecord &record : compiled.file.records) {
            // Slots 0 and 1 hold the pens, so a selected slot from 2 up is a brush.
            if (record.function == function::SelectObject && record.parameters.value(0) >= 2)
                brushSlots.append(record.parameters.value(0));
        }
        // Red takes slot 2. Blue is created while red is alive and takes 3; deleting red frees 2,
        // which the last red takes again.
        QCOMPARE(brushSlots, (QList<quint16>{2, 3, 2}));
    }

    void colourRefIsStoredRedGreenBlueZero_data()
    {
        QTest::addColumn<QString>("colour");
        QTest::addColumn<QByteArray>("stored");
        QTest::newRow("red") << "#FF0000" << QByteArray::fromHex("FF000000");
        QTest::newRow("green") << "#00FF00" << QByteArray::fromHex("00FF0000");
        QTest::newRow("blue") << "#0000FF" << QByteArray::fromHex("0000FF00");
        QTest::newRow("outline") << "#1F1A17" << QByteArray::fromHex("1F1A1700");
        QTest::newRow("apple") << "#7CBF3A" << QByteArray::fromHex("7CBF3A00");
    }

    void colourRefIsStoredRedGreenBlueZero()
    {
        QFETCH(QString, colour);
        QFETCH(QByteArray, stored);
        const QByteArray bytes = m_compiler.compileSvg(frame(filledRect(colour)), Box);
        const Compiled compiled = walkAndPlay(bytes);
        VERIFY_WELL_FORMED(compiled);
        const auto brush = std::find_if(compiled.file.records.cbegin(), compiled.file.records.cend(),
                                        [](const WalkedRecord &r) { return r.function == function::CreateBrushIndirect; });
        QVERIFY(brush != compiled.file.records.cend());
        QCOMPARE(brush->parameters.value(0), 0);  // solid
        QCOMPARE(brush->parameters.value(3), 0);  // hatch
        // The record starts with 4 bytes of size, 2 of function and 2 of brush style, so the
        // colour begins at byte 8. Reading the raw bytes tests their order in the file without
        // relying on how the walker joins them into words.
        QCOMPARE(bytes.mid(brush->offset + 8, 4), stored);
    }

    void fillRuleChoosesThePolyFillMode_data()
    {
        QTest::addColumn<QString>("shape");
        QTest::addColumn<int>("mode");
        const QString square = QStringLiteral("d=\"M 5 5 H 25 V 25 H 5 Z M 10 10 H 20 V 20 H 10 Z\"");
        QTest::newRow("evenodd") << QStringLiteral("<path %1 fill-rule=\"evenodd\" fill=\"#FF0000\"/>").arg(square) << 1;
        QTest::newRow("nonzero") << QStringLiteral("<path %1 fill-rule=\"nonzero\" fill=\"#FF0000\"/>").arg(square) << 2;
        QTest::newRow("unstated") << QStringLiteral("<path %1 fill=\"#FF0000\"/>").arg(square) << 2;
        // fill-rule governs the fill alone; the stroke becomes an outline of its own and is filled
        // by winding, so the even-odd setting has no effect on it.
        QTest::newRow("evenodd stroke") << QStringLiteral("<path %1 fill-rule=\"evenodd\" fill=\"none\" "
                                                          "stroke=\"#FF0000\"/>").arg(square) << 2;
        QTest::newRow("polygon evenodd") << QStringLiteral("<polygon points=\"5,5 25,5 25,25\" fill-rule=\"evenodd\" "
                                                           "fill=\"#FF0000\"/>") << 1;
    }

    void fillRuleChoosesThePolyFillMode()
    {
        QFETCH(QString, shape);
        QFETCH(int, mode);
        const Compiled compiled = walkAndPlay(m_compiler.compileSvg(frame(shape), Box));
        VERIFY_WELL_FORMED(compiled);
        QCOMPARE(compiled.playback.shapes.size(), 1);
        QCOMPARE(compiled.playback.shapes.first().fillMode, mode);
    }

    // The inner square of two running the same way is a hole only under the even-odd rule.
    void holesStayInOneShapeUnderTheirRule_data()
    {
        QTest::addColumn<QString>("rule");
        QTest::addColumn<bool>("centreCovered");
        QTest::newRow("evenodd") << "evenodd" << false;
        QTest::newRow("nonzero") << "nonzero" << true;
    }

    void holesStayInOneShapeUnderTheirRule()
    {
        QFETCH(QString, rule);
        QFETCH(bool, centreCovered);
        // Both squares run the same way, so at the centre the winding number is 2: not zero, hence
        // covered, but even, hence a hole.
        const QString svg = frame(QStringLiteral("<path d=\"M 5 5 H 25 V 25 H 5 Z M 10 10 H 20 V 20 H 10 Z\" "
                                                 "fill-rule=\"%1\" fill=\"#FF0000\"/>").arg(rule));
        const Compiled compiled = walkAndPlay(m_compiler.compileSvg(svg, Box));
        VERIFY_WELL_FORMED(compiled);
        QCOMPARE(compiled.playback.shapes.size(), 1);
        const FilledShape &shape = compiled.playback.shapes.first();
        // Both outlines must be in one record; drawn as two polygons, the inner square would be
        // filled under either rule.
        QCOMPARE(shape.function, function::PolyPolygon);
        QCOMPARE(shape.polygons.size(), 2);
        // One drawing unit is 16000 / 40 = 400 window units, so this is the point 15,15 inside the
        // inner square.
        QCOMPARE(shape.covers(QPointF(15 * 400, 15 * 400)), centreCovered);
        // 7,15 lies between the outer edge at 5 and the inner one at 10, and is covered under both
        // rules.
        QVERIFY(shape.covers(QPointF(7 * 400, 15 * 400)));
    }

    void fillModeIsWrittenOnlyWhenItChanges()
    {
        const QString evenOdd = QStringLiteral("<path d=\"M 1 1 H 9 V 9 Z\" fill-rule=\"evenodd\" fill=\"#FF0000\"/>");
        const QString nonZero = QStringLiteral("<path d=\"M 11 1 H 19 V 9 Z\" fill=\"#00FF00\"/>");
        const QString svg = frame(evenOdd + evenOdd + nonZero + nonZero + evenOdd);
        const Compiled compiled = walkAndPlay(m_compiler.compileSvg(svg, Box));
        VERIFY_WELL_FORMED(compiled);
        QList<quint16> modes;
        for (const WalkedRecord &record : compiled.file.records) {
            if (record.function == function::SetPolyFillMode) {
                modes.append(record.parameters.value(0));
                QCOMPARE(record.parameters.value(1), 0);
            }
        }
        // Five shapes give three records: the second even-odd and the second nonzero path reuse
        // the mode already set, and the last path switches back.
        QCOMPARE(modes, (QList<quint16>{1, 2, 1}));
    }
};

QTEST_GUILESS_MAIN(FormatTest)
#include "tst_artwork_format.moc"
