// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The banner built into the program: a 362 x 68 opaque JPEG picture in the form the toolbar relies on.
#include "ImageControl.h"
#include "JpegFixtures.h"
#include "JpegPicture.h"
#include "LittleEndianReader.h"
#include "PictureStore.h"
#include "StoredPictureRecord.h"

#include <QPainter>
#include <QTest>

using namespace pictavo;

namespace {

// Follows the built-in banner from its raw record to painted pixels. Each test fetches the record
// anew through bannerRecord, which ends the program if there is none. The first two tests look at
// the bytes on either side of TagAndLength, the third loads the picture without drawing it, and
// the last paints it through a control.
const QString BannerKey = QStringLiteral("Form1.Image6");
const QSize BannerSize(362, 68);
// 15 bytes stand before the JPEG data: the count byte, the ten letters of the tag and the
// four-byte length.
constexpr qsizetype TagAndLength = 1 + 10 + 4;

QByteArray bannerRecord()
{
    const auto record = pictureStore().record(BannerKey);
    if (!record)
        qFatal("the program carries no banner");
    return *record;
}

} // namespace

class BannerAssetTest : public QObject
{
    Q_OBJECT

private slots:
    void bannerIsAJpegRecordWhoseLengthCountsTheDataOnly()
    {
        const QByteArray record = bannerRecord();
        QVERIFY(record.startsWith("\x0ATJPEGImage"));
        LittleEndianReader reader(record);
        // Steps over the count byte and the tag, so that the length is read next.
        QVERIFY(reader.bytes(11));
        const auto length = reader.i32();
        QVERIFY(length);
        QCOMPARE(qsizetype{*length}, record.size() - TagAndLength);
    }

    void bannerIsABaselineSingleScanJpegWithoutSubsampling()
    {
        const QByteArray problem = jpegtest::bannerFormProblem(bannerRecord().mid(TagAndLength));
        QVERIFY2(problem.isEmpty(), problem.constData());
    }

    void bannerHasItsSizeBeforeItIsEverPainted()
    {
        const auto picture = readStoredPicture(bannerRecord());
        QVERIFY(picture);
        QCOMPARE(picture->naturalSize(), BannerSize);
        QVERIFY(!picture->isTransparent());
        // Nothing has been drawn yet, so the size and the opacity asked for above must come from
        // loading alone, without decoding the pixels.
        QVERIFY(!dynamic_cast<const JpegPicture &>(*picture).isDecoded());
    }

    // Nothing of the toolbar shows through: the control's first paint writes every pixel.
    void bannerCoversItsWholeControl()
    {
        // Starts at 10 x 10, so the size checked below can only come from the control fitting
        // itself to the picture.
        ImageControl control(QRect(300, 0, 10, 10), {.autoSize = true, .center = false});
        control.picture().readData(bannerRecord());
        QCOMPARE(control.geometry().size(), BannerSize);

        QImage image(BannerSize, QImage::Format_ARGB32_Premultiplied);
        // A pixel the control leaves out keeps alpha 0 and fails the check below.
        image.fill(Qt::transparent);
        QPainter painter(&image);
        control.paint(painter);
        painter.end();
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x)
                QCOMPARE(qAlpha(image.pixel(x, y)), 255);
        }
    }
};

QTEST_MAIN(BannerAssetTest)
#include "tst_banner_asset.moc"
