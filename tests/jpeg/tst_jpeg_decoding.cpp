// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Our decode of a JPEG is the reference decoder's floating-point decode, sample for sample, at both depths.
#include "JpegFixtures.h"
#include "JpegPicture.h"
#include "StoredPictureRecord.h"

#include <QSet>
#include <QTest>

using namespace pictavo;
using jpegtest::cjpeg;
using jpegtest::djpeg;
using jpegtest::samplesOf;

// Generated pictures go through cjpeg, the resulting bytes are decoded by JpegPicture, and the
// samples are set against what djpeg makes of the same bytes. A slot ending in _data fills the
// rows that its partner fetches by column name, so names and types must agree between the two.
// Other tests cover the header flags, the palette limit and the choice of format by display depth.
// The last one changes the program-wide default format and has to put it back, because the tests
// share one process. This declaration makes the enum known to Qt's meta-type system, which carries
// it in data columns.
Q_DECLARE_METATYPE(pictavo::JpegPixelFormat)

namespace {

// The kinds of JPEG a file may hold, each made by cjpeg from the pattern.
const QList<std::pair<const char *, QStringList>> &encodings()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid while a caller loops over it. The names become row titles and should stay distinct.
    // "-restart 1B" puts a marker after each MCU, "-restart 2" after every two MCU rows. The
    // progressive 4:2:0 entry names no sampling and so relies on cjpeg's default of 2x2.
    static const QList<std::pair<const char *, QStringList>> list{
        {"baseline 4:4:4", {"-baseline", "-sample", "1x1", "-quality", "90"}},
        {"baseline 4:2:0", {"-baseline", "-sample", "2x2"}},
        {"4:2:2 with restart markers", {"-sample", "2x1", "-restart", "1B"}},
        {"greyscale", {"-grayscale"}},
        {"progressive", {"-progressive", "-sample", "1x1"}},
        {"progressive 4:2:0 with restart markers", {"-progressive", "-restart", "2"}},
        {"progressive greyscale", {"-progressive", "-grayscale"}},
        {"optimised tables", {"-optimize", "-quality", "50"}},
    };
    return list;
}

// The same picture decoded to 24 bits has far more colours than the palette may hold.
QImage manyColours()
{
    QImage image(96, 64, QImage::Format_RGB888);
    // Hue runs from 0 to 359 across the 96 columns (95 * 359 / 95 = 359), saturation falls from
    // 255 to 129 down the 64 rows, and value steps between 255 and 135 along the diagonals. These
    // factors fit this size; a larger image could leave the ranges fromHsv accepts.
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            image.setPixelColor(x, y, QColor::fromHsv(x * 359 / 95, 255 - y * 2, 255 - (x + y) % 7 * 20));
    }
    return image;
}

qsizetype distinctColours(const QImage &image)
{
    // Converting first means that an indexed image is counted by the colours its pixels show, not
    // by their indices: two table entries of equal colour count once, and unused entries do not
    // count.
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    QSet<QRgb> colours;
    for (int y = 0; y < rgb.height(); ++y) {
        for (int x = 0; x < rgb.width(); ++x)
            colours.insert(rgb.pixel(x, y));
    }
    return colours.size();
}

} // namespace

class JpegDecodingTest : public QObject
{
    Q_OBJECT

private slots:
    void decodeEqualsTheReferenceFloatDecode_data()
    {
        QTest::addColumn<QStringList>("encoding");
        QTest::addColumn<JpegPixelFormat>("format");
        QTest::addColumn<QStringList>("reference");
        // The inverse DCT must be the floating-point one, as the integer ones round differently
        // and would not match sample for sample. "-rgb" makes djpeg write three samples per pixel
        // for greyscale files too, just as the 24-bit bitmap is RGB888 for them.
        const QStringList floatRgb{"-dct", "float", "-rgb"};
        // Each encoding gives two rows with the same input. The palette row adds "-colors 236", so
        // that the reference reduces its colours as well and the comparison covers the quantiser,
        // not just the decode.
        for (const auto &[name, options] : encodings()) {
            QTest::addRow("%s, 24 bits", name) << options << JpegPixelFormat::TrueColour << floatRgb;
            QTest::addRow("%s, 236 colours", name)
                << options << JpegPixelFormat::Palette236 << floatRgb + QStringList{"-colors", "236"};
        }
    }

    void decodeEqualsTheReferenceFloatDecode()
    {
        QFETCH(QStringList, encoding);
        QFETCH(JpegPixelFormat, format);
        QFETCH(QStringList, reference);
        const QByteArray jpeg = cjpeg(jpegtest::testPattern(), encoding);
        const auto picture = JpegPicture::fromStoredBytes(jpegtest::lengthAndData(jpeg), format);
        // The layout is checked before the samples. It depends on the requested format alone: a
        // greyscale file must still give RGB888 at 24 bits.
        QCOMPARE(picture->bitmap().format(),
                 format == JpegPixelFormat::Palette236 ? QImage::Format_Indexed8 : QImage::Format_RGB888);
        // An empty text means that the samples agree; otherwise it serves as the failure message.
        // It is held in a variable because constData() points into it.
        const QByteArray difference = jpegtest::firstDifference(samplesOf(picture->bitmap()), djpeg(jpeg, reference));
        QVERIFY2(difference.isEmpty(), difference.constData());
    }

    // Block smoothing only shows where a progressive image lacks its later scans: its blocks are then
    // smoothed from their neighbours' coefficients.
    void incompleteProgressiveDecodeEqualsTheReference_data()
    {
        QTest::addColumn<JpegPixelFormat>("format");
        QTest::addColumn<QStringList>("reference");
        QTest::newRow("24 bits") << JpegPixelFormat::TrueColour << QStringList{"-dct", "float", "-rgb"};
        QTest::newRow("236 colours") << JpegPixelFormat::Palette236
                                     << QStringList{"-dct", "float", "-rgb", "-colors", "236"};
    }

    void incompleteProgressiveDecodeEqualsTheReference()
    {
        QFETCH(JpegPixelFormat, format);
        QFETCH(QStringList, reference);
        const QByteArray complete = cjpeg(jpegtest::testPattern(QSize(64, 48)), {"-progressive", "-quality", "95"});
        // Cut before its fourth scan, so most AC coefficients never arrive.
        qsizetype cut = 0;
        // FF DA is the marker that starts a scan. In the coded data of a scan an FF byte is
        // followed by a stuffed 00, so a match there cannot be picture data. Starting at cut + 1
        // steps past the marker just found, and after four rounds cut is the offset of the fourth.
        for (int scan = 0; scan < 4; ++scan)
            cut = complete.indexOf(QByteArray("\xFF\xDA", 2), cut + 1);
        // indexOf returns -1 when the last search finds nothing, and first() below needs a valid
        // length.
        QVERIFY(cut > 0);
        // The cut drops the fourth marker itself, so the stream stops without an end-of-image
        // marker. Both decoders get these same bytes, which means their handling of the sudden end
        // is compared too.
        const QByteArray jpeg = complete.first(cut);
        const auto picture = JpegPicture::fromStoredBytes(jpegtest::lengthAndData(jpeg), format);
        const QByteArray difference = jpegtest::firstDifference(samplesOf(picture->bitmap()), djpeg(jpeg, reference));
        QVERIFY2(difference.isEmpty(), difference.constData());
    }

    void headersTellGreyscaleAndProgressive_data()
    {
        QTest::addColumn<QStringList>("encoding");
        QTest::addColumn<bool>("greyscale");
        QTest::addColumn<bool>("progressive");
        QTest::newRow("baseline colour") << QStringList{"-baseline"} << false << false;
        QTest::newRow("baseline grey") << QStringList{"-grayscale"} << true << false;
        QTest::newRow("progressive colour") << QStringList{"-progressive"} << false << true;
        QTest::newRow("progressive grey") << QStringList{"-progressive", "-grayscale"} << true << true;
    }

    void headersTellGreyscaleAndProgressive()
    {
        QFETCH(QStringList, encoding);
        QFETCH(bool, greyscale);
        QFETCH(bool, progressive);
        const QByteArray jpeg = cjpeg(jpegtest::testPattern(), encoding);
        const auto picture = JpegPicture::fromStoredBytes(jpegtest::lengthAndData(jpeg));
        QCOMPARE(picture->isGreyscale(), greyscale);
        QCOMPARE(picture->isProgressive(), progressive);
        // Asked after both flags, so it also shows that reading them did not set off a decode.
        QVERIFY(!picture->isDecoded());
    }

    void paletteFormatHoldsAtMost236Colours()
    {
        const QByteArray jpeg = cjpeg(manyColours(), {"-quality", "95"});
        const auto trueColour =
            JpegPicture::fromStoredBytes(jpegtest::lengthAndData(jpeg), JpegPixelFormat::TrueColour);
        // Guards the test itself: an input with 236 colours or fewer would meet the palette limit
        // without any reduction.
        QVERIFY2(distinctColours(trueColour->bitmap()) > 1000, "the input must have more colours than a palette");

        const auto palette = JpegPicture::fromStoredBytes(jpegtest::lengthAndData(jpeg), JpegPixelFormat::Palette236);
        const QImage &bitmap = palette->bitmap();
        QCOMPARE(bitmap.format(), QImage::Format_Indexed8);
        // An empty colour table would satisfy the upper limit below, so it is ruled out
        // separately.
        QVERIFY(bitmap.colorCount() > 0);
        QVERIFY(bitmap.colorCount() <= 236);
        QVERIFY(distinctColours(bitmap) <= 236);
        // An 8-bit pixel can hold values up to 255 while the table ends at 236 entries or earlier,
        // so each index is checked against the real table length.
        for (int y = 0; y < bitmap.height(); ++y) {
            for (int x = 0; x < bitmap.width(); ++x)
                QVERIFY(bitmap.pixelIndex(x, y) < bitmap.colorCount());
        }
    }

    void displayDepthChoosesThePixelFormat_data()
    {
        // The choice changes between 8 and 16 bits per pixel, and the rows stand on both sides of
        // that step.
        QTest::addColumn<int>("bitsPerPixel");
        QTest::addColumn<JpegPixelFormat>("format");
        QTest::newRow("monochrome") << 1 << JpegPixelFormat::Palette236;
        QTest::newRow("16 colours") << 4 << JpegPixelFormat::Palette236;
        QTest::newRow("256 colours") << 8 << JpegPixelFormat::Palette236;
        QTest::newRow("high colour") << 16 << JpegPixelFormat::TrueColour;
        QTest::newRow("true colour") << 24 << JpegPixelFormat::TrueColour;
        QTest::newRow("true colour with alpha") << 32 << JpegPixelFormat::TrueColour;
    }

    void displayDepthChoosesThePixelFormat()
    {
        QFETCH(int, bitsPerPixel);
        QFETCH(JpegPixelFormat, format);
        QCOMPARE(jpegPixelFormatForDisplayDepth(bitsPerPixel), format);
    }

    // Pictures read from records take the program-wide format in force when they are read.
    void storedPicturesTakeTheProgramDefaultFormat()
    {
        const QByteArray record = jpegtest::storedJpegRecord(cjpeg(jpegtest::testPattern(), {}));
        // The test needs this starting value: if another format were already in force, the two
        // reads would not show a change.
        QCOMPARE(defaultJpegPixelFormat(), JpegPixelFormat::TrueColour);
        const auto before = readStoredPicture(record);
        setDefaultJpegPixelFormat(JpegPixelFormat::Palette236);
        const auto after = readStoredPicture(record);
        // Restored before the comparisons, because a failing QCOMPARE returns at once and would
        // leave the palette format in force for whatever runs later.
        setDefaultJpegPixelFormat(JpegPixelFormat::TrueColour);
        // The bitmaps are asked for after the default is back at TrueColour. The second one must
        // still be indexed, which shows that the format is fixed when a picture is read and not
        // when it is decoded.
        QCOMPARE(dynamic_cast<const JpegPicture &>(*before).bitmap().format(), QImage::Format_RGB888);
        QCOMPARE(dynamic_cast<const JpegPicture &>(*after).bitmap().format(), QImage::Format_Indexed8);
    }
};

QTEST_MAIN(JpegDecodingTest)
#include "tst_jpeg_decoding.moc"
