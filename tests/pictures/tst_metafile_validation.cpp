// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Whatever the bytes, reading a metafile either prepares a drawing within the supported subset or fails with
// "Metafile is not valid"; never a crash, an overrun or a huge allocation.
#include "MetafileBuilder.h"
#include "MetafileReader.h"
#include "PictureError.h"

#include <QTest>

using namespace pictavo;
using testsupport::MetafileBuilder;

namespace {

// Shared start for the cases below: the standard opening with a 100 by 100 window, then the pens.
// The pens take object slots 0 and 1, so a brush added next lands in slot 2, which is why later
// cases call select(2).
MetafileBuilder opened()
{
    MetafileBuilder builder;
    builder.standardOpening(100, 100).pens();
    return builder;
}

// Well formed by itself, so a row that draws it and is refused fails for its pen, brush or mapping
// mode, not for its points.
const QList<QPoint> Triangle{{0, 0}, {100, 0}, {0, 100}};

// Metafile words are little-endian, so the low byte goes first: 0x0200 at offset 26 becomes 00 02.
// The offset is not checked; offset and offset + 1 must both lie within the array.
void putWord(QByteArray &bytes, int offset, std::uint16_t value)
{
    bytes[offset] = static_cast<char>(value & 0xFF);
    bytes[offset + 1] = static_cast<char>(value >> 8);
}

} // namespace

// Builds metafiles in memory, passes them to readPlaceableMetafile and checks either the prepared
// shapes or the PictureError. The accepted cases pin down what the reader hands on, the bit-flip
// loop covers the placeable header, and the data table covers what follows it. QTest runs
// malformedMetafileIsRejected once per row of its _data function, and all rows expect the same
// message.
class MetafileValidationTest : public QObject
{
    Q_OBJECT

private slots:
    void wellFormedMetafileIsPrepared()
    {
        const PlaceableMetafile metafile = readPlaceableMetafile(testsupport::redAndBlueSquares().box(469, 404).build());
        QCOMPARE(metafile.boxRight, 469);
        QCOMPARE(metafile.boxBottom, 404);
        QCOMPARE(metafile.inch, 1000);
        QCOMPARE(metafile.drawing.shapes.size(), std::size_t{2});
        QCOMPARE(metafile.drawing.shapes[0].colour, qRgb(255, 0, 0));
        QCOMPARE(metafile.drawing.shapes[1].colour, qRgb(0, 0, 255));
        // Points are kept relative to the window, so the player only scales.
        QCOMPARE(metafile.drawing.shapes[0].bounds, QRectF(0, 0, 0.5, 0.5));
        QCOMPARE(metafile.drawing.shapes[1].bounds, QRectF(0.5, 0.5, 0.5, 0.5));
    }

    // The reader hands 0 on instead of refusing or replacing it. The size functions give it a
    // meaning later, counting it as 96.
    void storedInchIsKeptEvenWhenZero()
    {
        QCOMPARE(readPlaceableMetafile(testsupport::redAndBlueSquares().inch(0).build()).inch, 0);
    }

    // 0x0418 is an ellipse, which is refused when it comes before the end record, as a row below
    // shows. That it does no harm here proves that reading stops at the end record.
    void recordsAfterTheEndAreIgnored()
    {
        const QByteArray bytes = testsupport::redAndBlueSquares().record(0x0418, {1, 2, 3, 4}).build();
        QCOMPARE(readPlaceableMetafile(bytes).drawing.shapes.size(), std::size_t{2});
    }

    // Slot 2 is emptied between selecting the brush and drawing with it, so the current colour
    // must not be looked up in the object table at drawing time.
    void deletingTheBrushInUseKeepsItsColour()
    {
        MetafileBuilder builder = opened();
        builder.solidBrush(0x0000FF00).select(2).remove(2).polygon(Triangle).endOfFile();
        const PlaceableMetafile metafile = readPlaceableMetafile(builder.build());
        QCOMPARE(metafile.drawing.shapes.at(0).colour, qRgb(0, 255, 0));
    }

    // The placeable header is 22 bytes long, and its last word is the XOR of the ten words before
    // it. One flipped bit changes either that XOR or the stored word, never both, so all 22 * 8 =
    // 176 variants must be refused.
    void everySingleBitFlipInThePlaceableHeaderIsRejected()
    {
        const QByteArray good = testsupport::redAndBlueSquares().build();
        for (int byte = 0; byte < 22; ++byte) {
            for (int bit = 0; bit < 8; ++bit) {
                // Writing to the copy detaches it from the good bytes, so each round has exactly
                // one wrong bit.
                QByteArray bad = good;
                bad[byte] = static_cast<char>(bad[byte] ^ (1 << bit));
                QVERIFY_THROWS_EXCEPTION(PictureError, readPlaceableMetafile(bad));
            }
        }
    }

    void malformedMetafileIsRejected_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        const QByteArray good = testsupport::redAndBlueSquares().build();

        QByteArray emf = good;
        emf.replace(0, 4, QByteArray("\x01\x00\x00\x00", 4));
        QTest::newRow("enhanced metafile") << emf;
        QTest::newRow("placeable header only") << good.first(22);
        // The standard header fills bytes 22 to 39, so 30 bytes hold only the first 8 of its 18.
        QTest::newRow("metafile header cut short") << good.first(30);
        QByteArray type = good;
        // Bytes from 22 on are not covered by the placeable checksum, so these edits reach the
        // checks on type, header size and version without the checksum failing first.
        putWord(type, 22, 3);
        QTest::newRow("metafile type 3") << type;
        QByteArray headerSize = good;
        putWord(headerSize, 24, 8);
        QTest::newRow("header size 8 words") << headerSize;
        QByteArray version = good;
        putWord(version, 26, 0x0200);
        QTest::newRow("version 0x0200") << version;
        // The end record is 3 words: a 4-byte size and a 2-byte function number. Dropping 6 bytes
        // removes it whole; dropping 2 leaves a size without its function.
        QTest::newRow("end record missing") << good.first(good.size() - 6);
        QTest::newRow("end record cut short") << good.first(good.size() - 2);

        QTest::newRow("record of 2 words") << opened().record(0x0103, {}).build().append(QByteArray("\x02\0\0\0\0\0", 6));
        // This record claims 1000 words, or 2000 bytes, while only 8 bytes are there.
        QByteArray overrun = opened().build();
        testsupport::appendDword(overrun, 1000);
        testsupport::appendWord(overrun, 0x0103);
        testsupport::appendWord(overrun, 8);
        QTest::newRow("record overruns the data") << overrun;
        // 0xFFFFFFFF words are 0x1FFFFFFFE bytes. Doubling the size in 32 bits would wrap, so the
        // bounds check has to hold without that product.
        QByteArray huge = opened().build();
        testsupport::appendDword(huge, 0xFFFFFFFF);
        testsupport::appendWord(huge, 0x0324);
        QTest::newRow("record size near 4 G words") << huge;

        // An ellipse, text and a saved state are legal metafile content outside the supported
        // subset. They must be refused, not skipped, or the picture would be drawn incomplete.
        QTest::newRow("ellipse record") << opened().record(0x0418, {0, 0, 10, 10}).endOfFile().build();
        QTest::newRow("text record") << opened().record(0x0521, {1, 'A', 0, 0}).endOfFile().build();
        QTest::newRow("save device state") << opened().record(0x001E, {}).endOfFile().build();
        QTest::newRow("map mode text") << MetafileBuilder().record(0x0103, {1}).endOfFile().build();
        QTest::newRow("map mode cut short") << MetafileBuilder().record(0x0103, {}).endOfFile().build();
        // The extent stores height before width, so {10, 0} is 10 high and 0 wide. Points are kept
        // relative to the window, and a zero side would leave nothing to divide by.
        QTest::newRow("window extent zero wide") << opened().record(0x020C, {10, 0}).endOfFile().build();
        QTest::newRow("window extent zero high") << opened().record(0x020C, {0, 10}).endOfFile().build();
        QTest::newRow("window origin cut short") << opened().record(0x020B, {1}).endOfFile().build();
        QTest::newRow("poly-fill mode 3") << opened().polyFillMode(3).endOfFile().build();
        QTest::newRow("hatched brush") << opened().record(0x02FC, {2, 0, 0, 1}).endOfFile().build();
        // The top byte of 1 makes this colour an index into a palette, entry 5, instead of red,
        // green and blue values.
        QTest::newRow("brush colour from a palette") << opened().solidBrush(0x01000005).endOfFile().build();
        QTest::newRow("brush cut short") << opened().record(0x02FC, {0, 0}).endOfFile().build();
        QTest::newRow("pen cut short") << MetafileBuilder().record(0x02FA, {5, 1, 0}).endOfFile().build();
        // With a table of 2 the pens already fill it, so the brush finds no free slot.
        QTest::newRow("more objects than the table holds")
            << opened().objects(2).solidBrush(0xFF).endOfFile().build();
        QTest::newRow("no object table") << MetafileBuilder().objects(0).record(0x02FA, {5, 1, 0, 0, 0}).endOfFile().build();
        QTest::newRow("select an empty slot") << opened().select(3).endOfFile().build();
        QTest::newRow("select beyond the table") << opened().select(4).endOfFile().build();
        QTest::newRow("delete an empty slot") << opened().remove(2).endOfFile().build();
        QTest::newRow("delete twice") << opened().remove(1).remove(1).endOfFile().build();

        QTest::newRow("shape without a brush") << opened().polygon(Triangle).endOfFile().build();
        QTest::newRow("shape with the solid pen")
            << opened().solidBrush(0xFF).select(2).select(1).polygon(Triangle).endOfFile().build();
        // Without pens() the brush takes slot 0, so select(0) picks the brush and no pen is ever
        // selected.
        QTest::newRow("shape with no pen selected")
            << MetafileBuilder().standardOpening(100, 100).solidBrush(0xFF).select(0).polygon(Triangle).endOfFile().build();
        QTest::newRow("shape before the mapping mode")
            << MetafileBuilder().record(0x02FA, {5, 1, 0, 0, 0}).select(0).solidBrush(0xFF).select(1)
                   .polygon(Triangle).endOfFile().build();
        QTest::newRow("polygon of 0 points")
            << opened().solidBrush(0xFF).select(2).record(0x0324, {0}).endOfFile().build();
        // As a signed word 0x8000 is -32768.
        QTest::newRow("polygon of negative count")
            << opened().solidBrush(0xFF).select(2).record(0x0324, {0x8000, 1, 1}).endOfFile().build();
        // Three points need 6 words after the count, and only 4 follow.
        QTest::newRow("polygon with more points than its record")
            << opened().solidBrush(0xFF).select(2).record(0x0324, {3, 0, 0, 10, 0}).endOfFile().build();
        QTest::newRow("poly-polygon of 0 polygons")
            << opened().solidBrush(0xFF).select(2).record(0x0538, {0}).endOfFile().build();
        QTest::newRow("poly-polygon counts beyond the record")
            << opened().solidBrush(0xFF).select(2).record(0x0538, {3, 3}).endOfFile().build();
        // The counts promise 3 + 3 points, which is 12 words, but only 6 words follow them.
        QTest::newRow("poly-polygon points beyond the record")
            << opened().solidBrush(0xFF).select(2).record(0x0538, {2, 3, 3, 0, 0, 1, 0, 0, 1}).endOfFile().build();
        // The 3 points present match the counts 3 + 0, so the empty second polygon is the only
        // thing wrong.
        QTest::newRow("poly-polygon with an empty polygon")
            << opened().solidBrush(0xFF).select(2).record(0x0538, {2, 3, 0, 0, 0, 1, 0, 0, 1}).endOfFile().build();
    }

    void malformedMetafileIsRejected()
    {
        QFETCH(QByteArray, bytes);
        // Only PictureError is caught, so an exception of an unrelated type fails the row, and
        // QFAIL fails it when the reader returns normally.
        try {
            readPlaceableMetafile(bytes);
            QFAIL("the metafile was accepted");
        } catch (const PictureError &error) {
            QCOMPARE(QByteArray(error.what()), QByteArray("Metafile is not valid"));
        }
    }
};

QTEST_APPLESS_MAIN(MetafileValidationTest)
#include "tst_metafile_validation.moc"
