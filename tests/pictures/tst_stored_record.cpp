// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The stored record's tag picks the picture kind exactly; the length field means different things per kind.
#include "MetafileBuilder.h"
#include "PictureError.h"
#include "StoredPictureRecord.h"
#include "VectorPicture.h"

#include <QTest>

using namespace pictavo;
using testsupport::storedRecord;

namespace {
QByteArray validMetafile()
{
    // The 1001 x 933 box is what the tests below see as a natural size of 96 x 90, so the two
    // change together.
    return testsupport::redAndBlueSquares().box(1001, 933).build();
}
} // namespace

class StoredRecordTest : public QObject
{
    Q_OBJECT

private slots:
    void metafileLengthCountsItself()
    {
        const QByteArray metafile = validMetafile();
        // The length field takes up four bytes and counts them too, so a metafile of 100 bytes is
        // stored with length 104.
        const auto picture = readStoredPicture(storedRecord("TMetafile", metafile.size() + 4, metafile));
        QVERIFY(picture);
        QVERIFY(!picture->isEmpty());
        QVERIFY(picture->isTransparent());
        QCOMPARE(picture->naturalSize(), QSize(96, 90));
    }

    void bytesAfterTheMetafileAreIgnored()
    {
        const QByteArray metafile = validMetafile();
        // The length still ends at the metafile, which leaves the eight bytes of "trailing"
        // outside it.
        const auto picture = readStoredPicture(storedRecord("TMetafile", metafile.size() + 4, metafile + "trailing"));
        QVERIFY(picture);
        QCOMPARE(picture->naturalSize(), QSize(96, 90));
    }

    // Only the exact tags name a kind; anything else is an empty picture and no error.
    void unknownTagGivesNoPictureWithoutError_data()
    {
        QTest::addColumn<QByteArray>("tag");
        QTest::newRow("lower case") << QByteArray("tmetafile");
        QTest::newRow("longer") << QByteArray("TMetafileX");
        QTest::newRow("shorter") << QByteArray("TMetafil");
        QTest::newRow("other kind") << QByteArray("TBitmap");
        QTest::newRow("empty tag") << QByteArray();
        QTest::newRow("longest allowed") << QByteArray(63, 'T');
    }

    void unknownTagGivesNoPictureWithoutError()
    {
        QFETCH(QByteArray, tag);
        // The stated 12345 runs far past the 27 bytes that follow, which would get a metafile
        // record rejected; here the result is null, and an exception would fail the test.
        QVERIFY(!readStoredPicture(storedRecord(tag, 12345, "whatever follows is ignored")));
        // Not even the length field has to be there.
        QByteArray bare;
        // For the empty tag this is a single zero byte, unlike the record with no bytes at all,
        // which is malformed.
        bare.append(static_cast<char>(tag.size()));
        QVERIFY(!readStoredPicture(bare + tag));
    }

    void lengthOfFourOrLessIsTheEmptyPicture_data()
    {
        QTest::addColumn<int>("length");
        QTest::newRow("4") << 4;
        QTest::newRow("1") << 1;
        QTest::newRow("0") << 0;
        QTest::newRow("negative") << -100;
    }

    void lengthOfFourOrLessIsTheEmptyPicture()
    {
        QFETCH(int, length);
        const auto picture = readStoredPicture(storedRecord("TMetafile", length, validMetafile()));
        // Not null, unlike the result for an unknown tag: the kind is known, and the valid
        // metafile after the length has no effect.
        QVERIFY(picture);
        QVERIFY(picture->isEmpty());
        QCOMPARE(picture->naturalSize(), QSize(0, 0));
    }

    void malformedRecordIsRejected_data()
    {
        QTest::addColumn<QByteArray>("record");
        const QByteArray metafile = validMetafile();
        // The count byte matches the 64 letters that follow, so only the limit of 63 is broken.
        QByteArray longTag(1, char(64));
        longTag += QByteArray(64, 'T');
        QTest::newRow("tag longer than 63") << longTag;
        QTest::newRow("nothing at all") << QByteArray();
        QTest::newRow("tag cut short") << QByteArray("\x09TMeta");
        QTest::newRow("length missing") << QByteArray("\x09TMetafile");
        // The explicit 12 covers the count byte, nine letters and two of the four length bytes;
        // without it the array would end before the zero byte.
        QTest::newRow("length cut short") << QByteArray("\x09TMetafile\x10\x00", 12);
        QTest::newRow("length beyond the bytes") << storedRecord("TMetafile", metafile.size() + 5, metafile);
        QTest::newRow("length beyond 2 GB") << storedRecord("TMetafile", 0x7FFFFFFF, metafile);
        // Leaves 21 bytes for the metafile, one short of the 22-byte placeable header.
        QTest::newRow("length below the placeable header") << storedRecord("TMetafile", 4 + 21, metafile);
        // Cuts the metafile's last 16-bit word off the stated length, though its bytes are
        // present.
        QTest::newRow("length cuts the records") << storedRecord("TMetafile", metafile.size() + 4 - 2, metafile);
    }

    void malformedRecordIsRejected()
    {
        QFETCH(QByteArray, record);
        try {
            readStoredPicture(record);
            QFAIL("the record was accepted");
        } catch (const PictureError &error) {
            // Each kind of damage gives the same message.
            QCOMPARE(QByteArray(error.what()), QByteArray("Metafile is not valid"));
        }
    }
};

QTEST_APPLESS_MAIN(StoredRecordTest)
#include "tst_stored_record.moc"
