// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The kept picture's file: what is written reads back the same, and every broken, foreign, future or hostile file
// is refused with a reason, never half read.
#include "state/SceneStateFile.h"

#include <QTest>

using namespace pictavo;

namespace {

// Round-trips a hand-made picture through the text format, then damages the written text to see
// how reading refuses it. The picture here is the common source: its bytes feed the reading tests
// and, with one edit each, nearly all the refusal rows. Reading yields a variant that holds either
// the state or a reason as a string, so the tests check which one it holds or take it out
// directly. The places include negative numbers and the two extremes, minus and plus 1'000'000, so
// the limits themselves must survive the trip.
SceneState somePicture()
{
    SceneState state = SceneState::start(3);
    state.background = 3;
    state.stickers[0] = QPoint(341, 207);
    state.stickers[51] = QPoint(-60, 688);
    state.stickers[20] = QPoint(-1'000'000, 1'000'000);
    return state;
}

// Replaces every occurrence of the text, and returns the file unchanged if it is not found. The
// searched text must therefore be unique and match the writer's output exactly, which is why
// callers include the newline or a trailing space.
QByteArray withLine(const QByteArray &file, const QByteArray &from, const QByteArray &to)
{
    QByteArray changed = file;
    changed.replace(from, to);
    return changed;
}

} // namespace

class SceneStateFileTest : public QObject
{
    Q_OBJECT

private slots:
    void writtenPictureReadsBackTheSame()
    {
        const QByteArray file = writeSceneStateFile(somePicture());
        // Pins the exact layout: header, background, then the stickers in index order. There is no
        // Image2, so index 1 is Image3 and index 51 is Image53.
        QVERIFY(file.startsWith("Pictavo picture 1\nbackground 3\nImage1 341 207\nImage3 92 100\n"));
        QVERIFY(file.endsWith("Image53 -60 688\n"));
        const auto read = readSceneStateFile(file);
        // Must come before std::get, which throws when the variant holds the reason instead;
        // QVERIFY leaves the test first.
        QVERIFY(std::holds_alternative<SceneState>(read));
        QCOMPARE(std::get<SceneState>(read), somePicture());
    }

    // Bringing a kept picture back makes "Change cartoon" go on from its background.
    void readPictureTakesItsBackgroundAsTheCartoonIndex()
    {
        SceneState state = somePicture();
        // Set to differ from background 3, so the 3 read back can only come from the background
        // and not from this index.
        state.cartoonIndex = 1;
        const auto read = readSceneStateFile(writeSceneStateFile(state));
        QCOMPARE(std::get<SceneState>(read).cartoonIndex, 3);
    }

    // A saved PNG's text names the time, in UTC to the second; the kept file, written without one, names none.
    void theTimeOfSavingReadsBack_data()
    {
        QTest::addColumn<QDateTime>("savedAt");
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QDateTime>("readBack");
        const QDateTime utc(QDate(2026, 5, 17), QTime(12, 3, 9), Qt::UTC);
        QTest::newRow("UTC") << utc << QByteArray("\nsaved 2026-05-17T12:03:09Z\n") << utc;
        // 14:03:09.750 at two hours ahead is 12:03:09.750 in UTC. The milliseconds are cut off,
        // not rounded, or the line would end in 10Z.
        QTest::newRow("another zone, with milliseconds")
            << QDateTime(QDate(2026, 5, 17), QTime(14, 3, 9, 750), Qt::OffsetFromUTC, 2 * 3600)
            << QByteArray("\nsaved 2026-05-17T12:03:09Z\n") << utc;
        // An invalid time means no line at all, so here the text is one that must be absent.
        QTest::newRow("none") << QDateTime() << QByteArray("\nsaved ") << QDateTime();
    }

    void theTimeOfSavingReadsBack()
    {
        QFETCH(QDateTime, savedAt);
        QFETCH(QByteArray, line);
        QFETCH(QDateTime, readBack);
        const QByteArray file = writeSceneStateFile(somePicture(), savedAt);
        // One comparison serves both cases: the line must be there exactly when a valid time is
        // expected back.
        QCOMPARE(file.contains(line), readBack.isValid());
        const auto read = readSavedSceneStateFile(file);
        QVERIFY(std::holds_alternative<SavedSceneState>(read));
        QCOMPARE(std::get<SavedSceneState>(read).state, somePicture());
        QCOMPARE(std::get<SavedSceneState>(read).savedAt, readBack);
        // The plain reader accepts a file with a time in it too, and gives just the picture.
        QCOMPARE(std::get<SceneState>(readSceneStateFile(file)), somePicture());
    }

    void linesMayComeInAnyOrder()
    {
        QByteArray file = writeSceneStateFile(somePicture());
        file = withLine(file, "background 3\n", "") + "background 3\n";
        QCOMPARE(std::get<SceneState>(readSceneStateFile(file)), somePicture());
    }

    void brokenFilesAreRefused_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("reason");
        const QByteArray good = writeSceneStateFile(somePicture());
        QTest::newRow("empty") << QByteArray() << "is empty";
        // Drops "88" and the newline, leaving "Image53 -60 6". That would still be a well-formed
        // place, so the missing last newline is what gives the cut away.
        QTest::newRow("cut short in a line") << good.left(good.size() - 3) << "is cut short";
        // Ends right after Image19's newline: every line left is whole, and the fault shows only
        // in the stickers that are absent.
        QTest::newRow("cut short between lines") << good.left(good.indexOf("Image20")) << "does not name the background and every sticker";
        // The length is given because the bytes contain zeros, at the first of which a plain C
        // string would end.
        QTest::newRow("a PNG") << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16) << "is not a Pictavo picture";
        QTest::newRow("another text") << QByteArray("[General]\nweb=off\n") << "is not a Pictavo picture";
        QTest::newRow("a newer version") << withLine(good, "picture 1\n", "picture 2\n")
                                         << "was written by a newer version of Pictavo";
        QTest::newRow("version zero") << withLine(good, "picture 1\n", "picture 0\n") << "is not a Pictavo picture";
        QTest::newRow("background 5") << withLine(good, "background 3", "background 5")
                                      << "has a background that is not 1 to 4";
        QTest::newRow("no background") << withLine(good, "background 3\n", "")
                                       << "does not name the background and every sticker";
        QTest::newRow("a sticker missing") << withLine(good, "Image20 639 5\n", "")
                                           << "does not name the background and every sticker";
        QTest::newRow("a sticker twice") << withLine(good, "Image20 639 5\n", "Image20 639 5\nImage20 1 1\n")
                                         << "has a line (22) that is not a sticker's place";
        QTest::newRow("no such sticker") << withLine(good, "Image20 639 5\n", "Image2 639 5\n")
                                         << "has a line (21) that is not a sticker's place";
        QTest::newRow("a name with a leading zero") << withLine(good, "Image20 639 5\n", "Image020 639 5\n")
                                                    << "has a line (21) that is not a sticker's place";
        // One past the limit of 1'000'000, which somePicture() shows to be accepted.
        QTest::newRow("a place too far away") << withLine(good, "Image20 639 5\n", "Image20 639 1000001\n")
                                              << "has a line (21) that is not a sticker's place";
        // Twenty digits do not fit in 64 bits, so this covers a failed conversion, where the row
        // above covers a number that converts but is out of range.
        QTest::newRow("a place beyond every number") << withLine(good, "Image20 639 5\n", "Image20 99999999999999999999 5\n")
                                                     << "has a line (21) that is not a sticker's place";
        QTest::newRow("a place with a plus sign") << withLine(good, "Image20 639 5\n", "Image20 +639 5\n")
                                                  << "has a line (21) that is not a sticker's place";
        QTest::newRow("three numbers") << withLine(good, "Image20 639 5\n", "Image20 639 5 7\n")
                                       << "has a line (21) that is not a sticker's place";
        QTest::newRow("a blank line") << withLine(good, "Image20 639 5\n", "Image20 639 5\n\n")
                                      << "has a line (22) that is not a sticker's place";
        // The explicit 15 keeps the zero byte and what follows it; without it the text would stop
        // after 639 and lose its newline too.
        QTest::newRow("a zero byte") << withLine(good, "Image20 639 5\n", QByteArray("Image20 639\0 5\n", 15))
                                     << "has a line (21) that is not a sticker's place";
        const QByteArray timed =
            writeSceneStateFile(somePicture(), QDateTime(QDate(2026, 5, 17), QTime(12, 3, 9), Qt::UTC));
        QTest::newRow("a time that is not a time") << withLine(timed, "12:03:09Z", "noon")
                                                   << "has a time of saving (line 3) that is not a time";
        QTest::newRow("a time without its zone") << withLine(timed, "12:03:09Z", "12:03:09")
                                                 << "has a time of saving (line 3) that is not a time";
        QTest::newRow("a time with milliseconds") << withLine(timed, "12:03:09Z", "12:03:09.500Z")
                                                  << "has a time of saving (line 3) that is not a time";
        QTest::newRow("a second time") << withLine(timed, "Image1 ", "saved 2026-05-18T12:03:09Z\nImage1 ")
                                       << "has a line (4) that is not a sticker's place";
        // The padding alone is as long as the limit, so the total exceeds it. The padding is also
        // blank lines, so this reason shows that the size is checked before the lines.
        QTest::newRow("too large to read") << good + QByteArray(SceneStateFileMaxSize, '\n')
                                           << "is too large to be a Pictavo picture";
    }

    void brokenFilesAreRefused()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, reason);
        const auto read = readSceneStateFile(file);
        QVERIFY(std::holds_alternative<QString>(read));
        // Compares the whole text, so rewording a reason in the reader means changing its rows
        // above.
        QCOMPARE(std::get<QString>(read), reason);
    }
};

QTEST_APPLESS_MAIN(SceneStateFileTest)
#include "tst_scene_state_file.moc"
