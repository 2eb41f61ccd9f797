// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// pictavo-render as its users meet it: PNG output with real transparency, sheets, scenes, and clear failures.
#include "MetafileBuilder.h"

// jpeglib.h needs FILE and size_t declared before it; jerror.h names the library's message codes.
#include <cstddef>
#include <cstdio>

#include <jpeglib.h>
#include <jerror.h>

#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Runs the renderer as a separate process on fixture files and judges it by its exit code, its
// standard error and the pixels of the PNG it leaves. A typical test writes its inputs with
// writeFile, starts the program through render and loads the output back as a QImage. Slots ending
// in _data fill a table, and Qt Test calls the slot of the same name without that ending once per
// row. Exit code 1 stands for input that cannot be rendered and 2 for a bad option.
struct Run
{
    int exitCode;
    QByteArray standardError;
};

// Blocks until the program has ended, so callers may open its output file as soon as this returns.
Run render(const QStringList &arguments)
{
    QProcess process;
    process.start(QStringLiteral(PICTAVO_RENDER), arguments);
    process.waitForFinished(60000);
    // A crash becomes -1, which no test here expects, so it cannot pass for an orderly failure
    // with code 1 or 2.
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1, process.readAllStandardError()};
}

// The QFile is closed on return, which flushes the bytes before render starts the program that
// reads them.
QString writeFile(const QTemporaryDir &dir, const QString &name, const QByteArray &bytes)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    // A short write counts as a failure too. qFatal ends the whole test program, because a check
    // against an incomplete fixture would blame the renderer.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write the fixture %s", qPrintable(path));
    return path;
}

} // namespace

class RenderToolTest : public QObject
{
    Q_OBJECT

private slots:
    void rendersABareMetafileAndARecordAlike_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        // Both rows come from one builder, so the same expected pixels hold for the file and for
        // the record form.
        const auto squares = testsupport::redAndBlueSquares().box(208, 104);
        QTest::newRow("placeable metafile") << squares.build();
        QTest::newRow("stored record") << squares.buildRecord();
    }

    void rendersABareMetafileAndARecordAlike()
    {
        QFETCH(QByteArray, bytes);
        QTemporaryDir dir;
        const QString input = writeFile(dir, QStringLiteral("squares.wmf"), bytes);
        const QString output = dir.filePath(QStringLiteral("out.png"));
        const Run run = render({input, QStringLiteral("-o"), output});
        QCOMPARE(run.exitCode, 0);
        const QImage image(output);
        // 208 thousandths of an inch at 96 pixels per inch is 19.97, so 20 pixels; 104 gives 9.98,
        // so 10.
        QCOMPARE(image.size(), QSize(20, 10));
        QCOMPARE(image.pixel(2, 2), qRgb(255, 0, 0));
        QCOMPARE(image.pixel(17, 7), qRgb(0, 0, 255));
        // The upper right quarter is covered by neither square. Alpha 0 there shows that the PNG
        // keeps transparency instead of a backdrop colour.
        QCOMPARE(qAlpha(image.pixel(17, 2)), 0);
    }

    void optionsMayFollowTheInputAndScaleTheOutput()
    {
        QTemporaryDir dir;
        const QString input = writeFile(dir, QStringLiteral("s.wmf"), testsupport::redAndBlueSquares().box(208, 104).build());
        const QString output = dir.filePath(QStringLiteral("big.png"));
        // One option stands before the input and two after it, so both orders are covered by a
        // single run.
        QCOMPARE(render({QStringLiteral("--scale"), QStringLiteral("2"), input, QStringLiteral("-o"), output,
                         QStringLiteral("--background"), QStringLiteral("white")}).exitCode, 0);
        const QImage image(output);
        QCOMPARE(image.size(), QSize(40, 20));
        // At scale 2 this pixel falls on (17, 1) of the unscaled picture, in the empty quarter, so
        // white can only come from the background option.
        QCOMPARE(image.pixel(35, 3), qRgb(255, 255, 255));
    }

    void severalInputsMakeAContactSheet()
    {
        QTemporaryDir dir;
        const QByteArray bytes = testsupport::redAndBlueSquares().box(208, 104).build();
        const QString first = writeFile(dir, QStringLiteral("a.wmf"), bytes);
        const QString second = writeFile(dir, QStringLiteral("b.wmf"), bytes);
        const QString output = dir.filePath(QStringLiteral("sheet.png"));
        QCOMPARE(render({first, second, QStringLiteral("-o"), output, QStringLiteral("--no-labels")}).exitCode, 0);
        const QImage image(output);
        // Only lower bounds are checked, so gaps and margins of the sheet may change freely; two
        // pictures of 20 pixels side by side need at least 40.
        QVERIFY(image.width() >= 2 * 20);
        QVERIFY(image.height() >= 10);
    }

    void placedPicturesLieOverTheBase()
    {
        QTemporaryDir dir;
        testsupport::MetafileBuilder green;
        green.standardOpening(10, 10).pens().solidBrush(0x0000FF00).select(2);
        green.polygon({{0, 0}, {10, 0}, {10, 10}, {0, 10}}).endOfFile();
        const QString base = writeFile(dir, QStringLiteral("base.wmf"), green.box(416, 416).build());
        const QString sticker = writeFile(dir, QStringLiteral("sticker.wmf"),
                                          testsupport::redAndBlueSquares().box(104, 104).build());
        const QString output = dir.filePath(QStringLiteral("scene.png"));
        // The part after '@' is the sticker's top left corner in pixels of the base. At 104
        // thousandths the sticker is 10 pixels wide, so it covers x from 20 to 29 and y from 10 to
        // 19, and the probe at (22, 12) is its own pixel (2, 2).
        QCOMPARE(render({base, QStringLiteral("--place"), sticker + QStringLiteral("@20,10"), QStringLiteral("-o"), output})
                     .exitCode, 0);
        const QImage image(output);
        QCOMPARE(image.size(), QSize(40, 40));
        QCOMPARE(image.pixel(22, 12), qRgb(255, 0, 0));   // the sticker's red square
        QCOMPARE(image.pixel(28, 12), qRgb(0, 255, 0));   // the base through the sticker's empty quarter
        QCOMPARE(image.pixel(5, 5), qRgb(0, 255, 0));
    }

    void badInputIsReportedWithTheReadersMessage_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QByteArray>("message");
        QByteArray badChecksum = testsupport::redAndBlueSquares().build();
        // A placeable header is 22 bytes long and ends with a two-byte checksum, so flipping one
        // bit of byte 20 spoils the checksum and leaves the picture data intact.
        badChecksum[20] = static_cast<char>(badChecksum[20] ^ 0x40);
        QTest::newRow("bad checksum") << badChecksum << QByteArray("Metafile is not valid");
        // Sixty bytes keep the 22-byte placeable header and the 18-byte metafile header whole and
        // stop 20 bytes into the records.
        QTest::newRow("truncated") << testsupport::redAndBlueSquares().build().first(60)
                                   << QByteArray("Metafile is not valid");
        // The leading 9 is the length of the name after it. That start marks the data as a stored
        // metafile, so the expected message speaks of a broken metafile, not of an unknown
        // picture.
        QTest::newRow("garbage") << QByteArray("\x09TMetafile\xFF\xFF\x00\x00 garbage") << QByteArray("Metafile is not valid");
        QTest::newRow("unknown kind") << testsupport::storedRecord("TBitmap", 4, "xxxx")
                                      << QByteArray("holds no picture");
        // Input that starts like no picture at all is not called a broken metafile.
        QTest::newRow("empty file") << QByteArray() << QByteArray("holds no picture of a kind this program reads");
        QTest::newRow("text file") << QByteArray("a shopping list\nmilk, bread\n")
                                   << QByteArray("holds no picture of a kind this program reads");
        // The length is given because the data holds a zero byte, where a plain C string would
        // end.
        QTest::newRow("random bytes") << QByteArray("\x3C\x9A\x00\xFF\x17\x42\xE0\x01", 8)
                                      << QByteArray("holds no picture of a kind this program reads");
        // The expected number comes from jerror.h, so it follows the libjpeg the tests are built
        // with.
        QTest::newRow("JPEG failing at load")
            << QByteArray("\xFF\xD8 no image follows") << "JPEG error #" + QByteArray::number(JERR_NO_IMAGE);
        // An 8 x 8 frame and scan that name a quantisation table the data never defines: the headers read,
        // the first draw fails.
        const QByteArray noQuantisationTable("\xFF\xD8\xFF\xC0\x00\x0B\x08\x00\x08\x00\x08\x01\x01\x11\x00"
                                             "\xFF\xDA\x00\x08\x01\x01\x00\x00\x3F\x00\x00\x00\xFF\xD9", 29);
        // Shows that an error raised after loading has succeeded still reaches standard error and
        // the exit code.
        QTest::newRow("JPEG failing at its first draw")
            << noQuantisationTable << "JPEG error #" + QByteArray::number(JERR_NO_QUANT_TABLE);
    }

    void badInputIsReportedWithTheReadersMessage()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QByteArray, message);
        QTemporaryDir dir;
        // Every row uses the same .wmf name, even the JPEG ones, so the program has to tell the
        // kind from the content.
        const QString input = writeFile(dir, QStringLiteral("bad.wmf"), bytes);
        const QString output = dir.filePath(QStringLiteral("never.png"));
        const Run run = render({input, QStringLiteral("-o"), output});
        QCOMPARE(run.exitCode, 1);
        // On failure this prints what the program really wrote, which a bare QVERIFY would hide.
        QVERIFY2(run.standardError.contains(message), run.standardError.constData());
        // A failed run must leave no output file that could be taken for a result.
        QVERIFY(!QFile::exists(output));
    }

    void missingInputAndBadOptionsAreExplained()
    {
        QCOMPARE(render({QStringLiteral("/nonexistent/picture.wmf")}).exitCode, 1);
        const Run badScale = render({QStringLiteral("x.wmf"), QStringLiteral("--scale"), QStringLiteral("zero")});
        // The test never creates x.wmf, so getting 2 and not 1 shows that options are checked
        // before the input is read.
        QCOMPARE(badScale.exitCode, 2);
        QVERIFY(badScale.standardError.contains("--scale"));
        QCOMPARE(render({QStringLiteral("--help")}).exitCode, 0);
    }
};

// The Q_OBJECT class is defined in a source file, so moc's output has to be included after it;
// without that include its meta-object would be missing at link time.
QTEST_MAIN(RenderToolTest)
#include "tst_render_tool.moc"
