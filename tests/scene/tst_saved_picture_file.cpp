// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The picture value a saved PNG carries, read from the PNG's chunks without a display: what is put in reads back
// wherever in the file its chunk lies, any image reader still shows the pixels, and every damaged, foreign, future,
// cut or hostile file, and every path that is no picture, is refused with its reason.
#include "state/SavedPictureFile.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <zlib.h>

using namespace pictavo;

namespace {

// Whole seconds in UTC, so the moment can be compared exactly after a trip through the saved text.
const QDateTime SavedAt(QDate(2026, 5, 17), QTime(12, 3, 9), Qt::UTC);

// One sticker lies inside the scene and the other has a negative x and a y below the scene's
// bottom edge, so signs and far positions must survive saving too. Background 2 also matters to a
// row further down, which edits that number in the text.
SceneState somePicture()
{
    SceneState state = SceneState::start(2);
    state.background = state.cartoonIndex = 2;
    state.stickers[0] = QPoint(341, 207);
    state.stickers[51] = QPoint(-60, 688);
    return state;
}

// A small photo as any program writes it: pixels and no text of ours.
QByteArray photo()
{
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(QColor(200, 120, 40));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// PNG stores lengths and checksums with the highest byte first: 3 becomes 00 00 00 03.
QByteArray bigEndian(quint32 value)
{
    QByteArray bytes(4, '\0');
    qToBigEndian(value, bytes.data());
    return bytes;
}

// A chunk built here with zlib's checksum, independently of the reader.
QByteArray chunk(const QByteArray &type, const QByteArray &data)
{
    // The checksum covers the type and the data but not the length, so the length is put in front
    // afterwards. Three bytes of data make a chunk of 4 + 4 + 3 + 4 = 15 bytes.
    const QByteArray typeAndData = type + data;
    const auto crc = static_cast<quint32>(
        crc32(0, reinterpret_cast<const Bytef *>(typeAndData.constData()), static_cast<uInt>(typeAndData.size())));
    return bigEndian(static_cast<quint32>(data.size())) + typeAndData + bigEndian(crc);
}

QByteArray ourChunk(const QByteArray &text)
{
    // A tEXt chunk is a keyword, a zero byte and the text. The zero is added as a char, because a
    // string literal would end at it and add nothing.
    return chunk("tEXt", QByteArray("Pictavo picture") + '\0' + text);
}

// The PNG with a chunk put in just before IEND, after the pixels.
QByteArray beforeTheEnd(const QByteArray &png, const QByteArray &inserted)
{
    // IEND carries no data, so it is the last 12 bytes: length, type and checksum, four each. This
    // holds only for a PNG with nothing after IEND.
    return png.left(png.size() - 12) + inserted + png.right(12);
}

QByteArray saved()
{
    return withSavedPicture(photo(), somePicture(), SavedAt);
}

std::variant<SavedSceneState, QString> read(const QByteArray &png)
{
    // The data is set before opening, since an open QBuffer does not accept new data.
    QBuffer buffer;
    buffer.setData(png);
    buffer.open(QIODevice::ReadOnly);
    return readSavedPicture(buffer);
}

} // namespace

class SavedPictureFileTest : public QObject
{
    Q_OBJECT

private slots:
    void thePictureReadsBackWhereverItsChunkLies_data()
    {
        QTest::addColumn<QByteArray>("png");
        const QByteArray text = writeSceneStateFile(somePicture(), SavedAt);
        QTest::newRow("as the toy saves it, ahead of the pixels") << saved();
        QTest::newRow("after the pixels") << beforeTheEnd(photo(), ourChunk(text));
        // The lower-case first letter of prVt marks the chunk as one that decoders may skip, so
        // the image must still load with it inside.
        QTest::newRow("among other chunks") << beforeTheEnd(photo(), chunk("tEXt", QByteArray("Comment") + '\0' + "x")
                                                                          + ourChunk(text) + chunk("prVt", "123"));
    }

    void thePictureReadsBackWhereverItsChunkLies()
    {
        QFETCH(QByteArray, png);
        const auto result = read(png);
        // The reader's reason is reported here; without this check std::get below would throw and
        // the reason would be lost.
        if (const auto *problem = std::get_if<QString>(&result))
            QFAIL(qPrintable(*problem));
        QCOMPARE(std::get<SavedSceneState>(result).state, somePicture());
        QCOMPARE(std::get<SavedSceneState>(result).savedAt, SavedAt);
        // Any viewer still shows the pixels.
        QCOMPARE(QImage::fromData(png, "PNG"), QImage::fromData(photo(), "PNG"));
    }

    void brokenPngsAreRefused_data()
    {
        QTest::addColumn<QByteArray>("png");
        QTest::addColumn<QString>("reason");
        // The damaged rows start from this valid file, or from a photo with a chunk added, and the
        // exact reason is compared, so a refusal on other grounds fails the row.
        const QByteArray good = saved();
        const QByteArray text = writeSceneStateFile(somePicture(), SavedAt);
        // The search finds the chunk's type, and the chunk itself begins four bytes earlier, at
        // its length.
        const qsizetype ours = good.indexOf("tEXtPictavo picture") - 4;
        const qsizetype pixels = good.indexOf("IDAT") - 4;
        QByteArray wrongChecksum = good;
        // Length and type take 8 bytes, the keyword and its zero 16, so offset 40 falls 16 bytes
        // into the text. The stored checksum keeps its old value and no longer fits.
        wrongChecksum[ours + 40] = 'X';
        QByteArray hugeLength = good;
        // One more than the greatest length PNG allows, 0x7fffffff. Four bytes replace four, so
        // nothing behind them shifts.
        hugeLength.replace(pixels, 4, bigEndian(0x8000'0000u));
        QByteArray notAType = good;
        // Offset 5 is the second letter of the type, turning IDAT into I1AT.
        notAType[pixels + 5] = '1';

        QTest::newRow("empty") << QByteArray() << "is not a PNG image";
        QTest::newRow("a kept picture's text") << text << "is not a PNG image";
        // The length is given because the bytes contain zeros, at which a plain string would end.
        QTest::newRow("a JPEG") << QByteArray("\xff\xd8\xff\xe0\0\x10JFIF\0", 11) << "is not a PNG image";
        QTest::newRow("only the signature") << good.left(8) << "is not a PNG image";
        QTest::newRow("no header first") << photo().left(8) + chunk("tEXt", "a\0b") << "is not a PNG image";
        QTest::newRow("a photo") << photo() << "is not a picture saved by Pictavo";
        QTest::newRow("a photo with a comment") << beforeTheEnd(photo(), chunk("tEXt", QByteArray("Comment\0hi", 10)))
                                                << "is not a picture saved by Pictavo";
        // A zTXt chunk has a compression method byte after the keyword's zero, hence 15 + 2 = 17
        // bytes. qCompress puts a four-byte size before the zlib stream, and sliced(4) removes it
        // to leave what PNG expects.
        QTest::newRow("our keyword compressed")
            << beforeTheEnd(photo(), chunk("zTXt", QByteArray("Pictavo picture\0\0", 17) + qCompress(text).sliced(4)))
            << "is not a picture saved by Pictavo";
        QTest::newRow("cut short in our chunk") << good.left(ours + 30) << "is cut short";
        QTest::newRow("cut short in the pixels") << good.left(pixels + 20) << "is cut short";
        // Each remaining chunk is whole; the missing IEND alone shows the cut.
        QTest::newRow("cut short before the end") << good.left(good.size() - 12) << "is cut short";
        QTest::newRow("our chunk damaged") << wrongChecksum << "is damaged";
        QTest::newRow("a length beyond every chunk") << hugeLength << "is damaged";
        QTest::newRow("a chunk type that is not letters") << notAType << "is damaged";
        QTest::newRow("an end with data") << good.left(good.size() - 12) + chunk("IEND", "x") << "is damaged";
        QTest::newRow("a foreign text under our keyword") << beforeTheEnd(photo(), ourChunk("hello"))
                                                          << "is not a Pictavo picture";
        // The text is copied because replace edits in place. If the writer's wording changes,
        // replace finds nothing, the picture stays valid and the row fails.
        QTest::newRow("a newer version")
            << beforeTheEnd(photo(), ourChunk(QByteArray(text).replace("picture 1\n", "picture 2\n")))
            << "was written by a newer version of Pictavo";
        // The checksum is computed after the edit, so the chunk is sound and the refusal comes
        // from the background number.
        QTest::newRow("a background that does not exist")
            << beforeTheEnd(photo(), ourChunk(QByteArray(text).replace("background 2", "background 9")))
            << "has a background that is not 1 to 4";
        QTest::newRow("two pictures") << beforeTheEnd(good, ourChunk(text)) << "holds two Pictavo pictures";
        // The padding alone is as long as the limit, so any text before it goes over.
        QTest::newRow("a picture too large to read")
            << beforeTheEnd(photo(), ourChunk(text + QByteArray(SceneStateFileMaxSize, '\n')))
            << "holds a Pictavo picture that is too large to read";
    }

    void brokenPngsAreRefused()
    {
        QFETCH(QByteArray, png);
        QFETCH(QString, reason);
        const auto result = read(png);
        QVERIFY(std::holds_alternative<QString>(result));
        QCOMPARE(std::get<QString>(result), reason);
    }

    // Paths that hold no picture are refused before anything is read. As root a file's permissions stop nothing,
    // so the unreadable path lies below a regular file.
    void pathsThatAreNoPictureAreRefused_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("reason");
        QTest::newRow("a folder") << "folder" << "is a folder, not a picture";
        QTest::newRow("missing") << "missing.png" << "does not exist";
        // The words in brackets are the system's own for a path that passes through a regular
        // file.
        QTest::newRow("below a file") << "photo.png/inside.png" << "cannot be read (Not a directory)";
        QTest::newRow("far too large") << "huge.png" << "is too large to be a picture saved by Pictavo";
        QTest::newRow("a photo") << "photo.png" << "is not a picture saved by Pictavo";
    }

    void pathsThatAreNoPictureAreRefused()
    {
        QFETCH(QString, name);
        QFETCH(QString, reason);
        // Each row gets a fresh folder with the same contents, removed at the end; missing.png is
        // the one name never created.
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("folder")));
        QFile photoFile(dir.filePath(QStringLiteral("photo.png")));
        QVERIFY(photoFile.open(QIODevice::WriteOnly) && photoFile.write(photo()) > 0);
        // Closing flushes the bytes to disk before the reader opens the file by its path.
        photoFile.close();
        // A saved picture's chunk at its start, and then more than any picture could be, never written out.
        QFile huge(dir.filePath(QStringLiteral("huge.png")));
        QVERIFY(huge.open(QIODevice::WriteOnly) && huge.write(saved()) > 0 && huge.resize(SavedPictureMaxFileSize + 1));
        huge.close();
        const auto result = readSavedPictureFile(dir.filePath(name));
        QVERIFY(std::holds_alternative<QString>(result));
        QCOMPARE(std::get<QString>(result), reason);
    }

    void aSavedFileReadsBack()
    {
        QTemporaryDir dir;
        // The name says 14.03.09 while SavedAt is 12:03:09, so the comparison below passes only if
        // the time comes from the contents.
        QFile file(dir.filePath(QStringLiteral("Pictavo 2026-05-17 14.03.09.png")));
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(saved()) > 0);
        file.close();
        const auto result = readSavedPictureFile(file.fileName());
        QVERIFY(std::holds_alternative<SavedSceneState>(result));
        // The outer parentheses keep the macro from splitting its arguments at the comma inside
        // the braces.
        QCOMPARE(std::get<SavedSceneState>(result), (SavedSceneState{somePicture(), SavedAt}));
    }
};

// No application object is created, which is why these tests need no display; QImage and QBuffer
// work without one.
QTEST_APPLESS_MAIN(SavedPictureFileTest)
#include "tst_saved_picture_file.moc"
