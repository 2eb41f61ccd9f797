// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Every broken JPEG record ends in exactly one of: no error, one "JPEG error #N" at load, or one at the first draw.
#include "JpegFixtures.h"
#include "JpegPicture.h"
#include "MetafileBuilder.h"
#include "PictureError.h"
#include "StoredPictureRecord.h"

// jpeglib.h needs FILE and size_t declared before it; jerror.h names the library's message codes.
#include <cstddef>
#include <cstdio>

#include <jpeglib.h>
#include <jerror.h>

#include <QPainter>
#include <QTest>

using namespace pictavo;

namespace {

enum class Outcome {
    Draws,           // loads with a natural size and draws without an error
    Empty,           // loads as the empty picture
    FailsAtLoad,     // reading the record throws
    FailsFirstDraw,  // loads with a natural size; the first draw throws, later draws draw nothing
};

QByteArray errorText(int code)
{
    return "JPEG error #" + QByteArray::number(code);
}

QByteArray baseline()
{
    return jpegtest::cjpeg(jpegtest::testPattern(), {"-baseline", "-sample", "1x1"});
}

// Cut just before the scan header: every table is there, but no image follows.
QByteArray cutBeforeTheScan(const QByteArray &jpeg)
{
    return jpeg.first(jpeg.indexOf(QByteArray("\xFF\xDA", 2)));
}

// The entropy-coded data from its middle on replaced by bytes no encoder writes in that order.
QByteArray scrambledScan(QByteArray jpeg)
{
    const qsizetype scan = jpeg.indexOf(QByteArray("\xFF\xDA", 2)) + 14;
    for (qsizetype index = scan + (jpeg.size() - scan) / 2; index < jpeg.size() - 2; ++index)
        jpeg[index] = static_cast<char>((index * 37) & 0x7F);
    return jpeg;
}

// A frame and a scan that refer to quantisation table 0, which the data never defines.
QByteArray withoutQuantisationTable(const QByteArray &jpeg)
{
    const qsizetype table = jpeg.indexOf(QByteArray("\xFF\xDB", 2));
    const int length =
        static_cast<unsigned char>(jpeg.at(table + 2)) << 8 | static_cast<unsigned char>(jpeg.at(table + 3));
    QByteArray without = jpeg;
    without.remove(table, 2 + length);
    return without.indexOf(QByteArray("\xFF\xDB", 2)) < 0 ? without : withoutQuantisationTable(without);
}

QByteArray jpegRecordWithLength(qint32 length, const QByteArray &jpeg)
{
    return testsupport::storedRecord("TJPEGImage", length, jpeg);
}

// 64 MiB of 24-bit pixels is the most a JPEG may decode to: 4096 x 5461 fits, one more row does not.
constexpr int CapWidth = 4096;
constexpr int CapHeight = 5461;

} // namespace

Q_DECLARE_METATYPE(Outcome)

class JpegBrokenInputTest : public QObject
{
    Q_OBJECT

private slots:
    void everyRecordGivesAPictureOrOneError_data()
    {
        QTest::addColumn<QByteArray>("record");
        QTest::addColumn<Outcome>("outcome");
        QTest::addColumn<QByteArray>("message");
        const QByteArray jpeg = baseline();
        using jpegtest::storedJpegRecord;

        QTest::newRow("intact") << storedJpegRecord(jpeg) << Outcome::Draws << QByteArray();
        QTest::newRow("bytes after the data are ignored")
            << jpegRecordWithLength(jpeg.size(), jpeg + "trailing") << Outcome::Draws << QByteArray();
        QTest::newRow("length 0") << jpegRecordWithLength(0, jpeg) << Outcome::Empty << QByteArray();
        QTest::newRow("length larger than the bytes present")
            << jpegRecordWithLength(jpeg.size() + 1, jpeg) << Outcome::FailsAtLoad << errorText(JERR_INPUT_EOF);
        QTest::newRow("negative length")
            << jpegRecordWithLength(-1, jpeg) << Outcome::FailsAtLoad << errorText(JERR_INPUT_EOF);
        QTest::newRow("length field cut short")
            << QByteArray("\x0ATJPEGImage\x10\x00", 13) << Outcome::FailsAtLoad << errorText(JERR_INPUT_EOF);
        QTest::newRow("garbage") << storedJpegRecord("this is not a JPEG at all")
                                 << Outcome::FailsAtLoad << errorText(JERR_NO_SOI);
        QTest::newRow("start marker, then garbage")
            << storedJpegRecord(QByteArray("\xFF\xD8", 2) + "garbage") << Outcome::FailsAtLoad
            << errorText(JERR_NO_IMAGE);
        QTest::newRow("start and end marker only")
            << storedJpegRecord(QByteArray("\xFF\xD8\xFF\xD9", 4)) << Outcome::FailsAtLoad << errorText(JERR_NO_IMAGE);
        QTest::newRow("truncated before the scan")
            << storedJpegRecord(cutBeforeTheScan(jpeg)) << Outcome::FailsAtLoad << errorText(JERR_SOF_NO_SOS);
        // The library steps over missing or corrupt entropy-coded data with warnings, which are not errors.
        QTest::newRow("truncated in the scan")
            << storedJpegRecord(jpeg.first(jpeg.size() * 2 / 3)) << Outcome::Draws << QByteArray();
        QTest::newRow("corrupt scan data") << storedJpegRecord(scrambledScan(jpeg)) << Outcome::Draws << QByteArray();
        QTest::newRow("zero height") << storedJpegRecord(jpegtest::withFrameSize(jpeg, 45, 0))
                                     << Outcome::FailsAtLoad << errorText(JERR_EMPTY_IMAGE);
        QTest::newRow("zero width") << storedJpegRecord(jpegtest::withFrameSize(jpeg, 0, 29))
                                    << Outcome::FailsAtLoad << errorText(JERR_EMPTY_IMAGE);
        QTest::newRow("huge declared size") << storedJpegRecord(jpegtest::withFrameSize(jpeg, 60000, 60000))
                                            << Outcome::FailsAtLoad << errorText(JERR_IMAGE_TOO_BIG);
        QTest::newRow("one row over the decode cap")
            << storedJpegRecord(jpegtest::withFrameSize(jpeg, CapWidth, CapHeight + 1))
            << Outcome::FailsAtLoad << errorText(JERR_IMAGE_TOO_BIG);
        QTest::newRow("exactly at the decode cap")
            << storedJpegRecord(jpegtest::withFrameSize(jpeg, CapWidth, CapHeight)) << Outcome::Draws << QByteArray();
        QTest::newRow("no quantisation table") << storedJpegRecord(withoutQuantisationTable(jpeg))
                                               << Outcome::FailsFirstDraw << errorText(JERR_NO_QUANT_TABLE);
        QTest::newRow("CMYK") << storedJpegRecord(jpegtest::cmykJpeg(jpegtest::testPattern()))
                              << Outcome::FailsFirstDraw << errorText(JERR_CONVERSION_NOTIMPL);
    }

    void everyRecordGivesAPictureOrOneError()
    {
        QFETCH(QByteArray, record);
        QFETCH(Outcome, outcome);
        QFETCH(QByteArray, message);

        std::unique_ptr<Picture> picture;
        try {
            picture = readStoredPicture(record);
            QVERIFY2(outcome != Outcome::FailsAtLoad, "the load should have failed");
        } catch (const PictureError &error) {
            QVERIFY2(outcome == Outcome::FailsAtLoad, error.what());
            QCOMPARE(QByteArray(error.what()), message);
            return;
        }
        QVERIFY(picture);
        QVERIFY(!picture->isTransparent());
        QCOMPARE(picture->isEmpty(), outcome == Outcome::Empty);
        const QSize natural = picture->naturalSize();
        QCOMPARE(natural.isEmpty(), outcome == Outcome::Empty);

        QImage canvas(32, 32, QImage::Format_RGB32);
        canvas.fill(Qt::magenta);
        const QImage untouched = canvas;
        QPainter painter(&canvas);
        const auto &jpeg = dynamic_cast<const JpegPicture &>(*picture);
        try {
            picture->draw(painter, canvas.rect());
            QVERIFY2(outcome != Outcome::FailsFirstDraw, "the first draw should have failed");
        } catch (const PictureError &error) {
            QVERIFY2(outcome == Outcome::FailsFirstDraw, error.what());
            QCOMPARE(QByteArray(error.what()), message);
            // Repaints do not try again and do not raise the error again.
            picture->draw(painter, canvas.rect());
            QVERIFY(jpeg.bitmap().isNull());
        }
        painter.end();
        QCOMPARE(jpeg.isDecoded(), outcome == Outcome::Draws);
        QCOMPARE(canvas != untouched, outcome == Outcome::Draws);
        if (outcome == Outcome::Draws)
            QCOMPARE(jpeg.bitmap().size(), natural);
    }
};

QTEST_MAIN(JpegBrokenInputTest)
#include "tst_jpeg_broken_input.moc"
