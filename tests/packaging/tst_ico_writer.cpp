// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The icon file packer: every picture comes back from Qt's own .ico reader as it went in, the mask marks exactly the
// transparent pixels, and pictures an icon file cannot hold are refused.
#include "IconFileWriter.h"

#include <QBuffer>
#include <QImageReader>
#include <QTest>

namespace {

// A picture with a different colour in every pixel and every kind of alpha: clear, half and opaque.
QImage patternedPicture(QSize size)
{
    QImage image(size, QImage::Format_ARGB32);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            const int alpha = (x + y) % 3 == 0 ? 0 : ((x + y) % 3 == 1 ? 128 : 255);
            image.setPixel(x, y, qRgba(x * 7 % 256, y * 11 % 256, (x * y) % 256, alpha));
        }
    }
    return image;
}

QList<QImage> patternedPictures(const QList<QSize> &sizes)
{
    QList<QImage> images;
    for (const QSize &size : sizes)
        images.append(patternedPicture(size));
    return images;
}

quint32 readUInt32(const QByteArray &bytes, qsizetype at)
{
    quint32 value = 0;
    for (int index = 3; index >= 0; --index)
        value = (value << 8) | static_cast<quint8>(bytes[at + index]);
    return value;
}

} // namespace

class IcoWriterTest : public QObject
{
    Q_OBJECT

private slots:
    void everyPictureReadsBackAsItWentIn_data()
    {
        QTest::addColumn<QList<QSize>>("sizes");
        QTest::newRow("one small") << QList<QSize>{{16, 16}};
        QTest::newRow("the toy's eight") << QList<QSize>{{16, 16}, {24, 24}, {32, 32}, {48, 48},
                                                         {64, 64}, {72, 72}, {96, 96}, {128, 128}};
        QTest::newRow("largest, side stored as 0") << QList<QSize>{{256, 256}};
        QTest::newRow("mask rows padded past a word") << QList<QSize>{{1, 1}, {33, 33}, {40, 17}};
    }

    void everyPictureReadsBackAsItWentIn()
    {
        QFETCH(QList<QSize>, sizes);
        const QList<QImage> pictures = patternedPictures(sizes);
        QByteArray bytes = pictavo::iconFileBytes(pictures);
        QBuffer buffer(&bytes);
        QImageReader reader(&buffer, "ico");
        QCOMPARE(reader.imageCount(), pictures.size());
        for (qsizetype index = 0; index < pictures.size(); ++index) {
            QVERIFY(reader.jumpToImage(static_cast<int>(index)));
            const QImage read = reader.read();
            QVERIFY2(!read.isNull(), qPrintable(reader.errorString()));
            // Qt's reader premultiplies, which drops the colour of clear pixels; compare as it sees them.
            QCOMPARE(read.convertToFormat(QImage::Format_ARGB32_Premultiplied),
                     pictures[index].convertToFormat(QImage::Format_ARGB32_Premultiplied));
        }
    }

    // Readers without alpha support draw through the mask, so it must match the alpha channel exactly.
    void maskMarksExactlyTheClearPixels_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("16") << QSize(16, 16);
        QTest::newRow("33 wide") << QSize(33, 5);
    }

    void maskMarksExactlyTheClearPixels()
    {
        QFETCH(QSize, size);
        const QImage picture = patternedPicture(size);
        const QByteArray bytes = pictavo::iconFileBytes({picture});
        const qsizetype bitmap = readUInt32(bytes, 6 + 12);
        const qsizetype mask = bitmap + 40 + 4 * size.width() * size.height();
        const qsizetype rowBytes = (size.width() + 31) / 32 * 4;
        QCOMPARE(bytes.size(), mask + rowBytes * size.height());
        for (int y = 0; y < size.height(); ++y) {
            const qsizetype row = mask + (size.height() - 1 - y) * rowBytes;
            for (int x = 0; x < size.width(); ++x) {
                const bool masked = (static_cast<quint8>(bytes[row + x / 8]) & (0x80 >> (x % 8))) != 0;
                QCOMPARE(masked, qAlpha(picture.pixel(x, y)) == 0);
            }
        }
    }

    void refusesWhatAnIconFileCannotHold_data()
    {
        QTest::addColumn<QList<QImage>>("pictures");
        QTest::newRow("no picture") << QList<QImage>{};
        QTest::newRow("empty picture") << QList<QImage>{patternedPicture({16, 16}), QImage()};
        QTest::newRow("too wide") << QList<QImage>{patternedPicture({257, 16})};
        QTest::newRow("too high") << QList<QImage>{patternedPicture({16, 300})};
    }

    void refusesWhatAnIconFileCannotHold()
    {
        QFETCH(QList<QImage>, pictures);
        QVERIFY_THROWS_EXCEPTION(pictavo::IconFileError, pictavo::iconFileBytes(pictures));
    }
};

QTEST_MAIN(IcoWriterTest)
#include "tst_ico_writer.moc"
