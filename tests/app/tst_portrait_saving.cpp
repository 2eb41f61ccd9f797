// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Saving the portrait: a PNG at twice the screen's size with a name made from the time, a new number for a name
// already taken, nothing new for an unchanged picture, and no file at all where the folder cannot be made.
#include "FixedClock.h"
#include "PixelComparison.h"
#include "portrait/PortraitSaver.h"
#include "state/Portrait.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

using namespace pictavo;
using testsupport::largestChannelDifference;

namespace {

const QDateTime Saturday(QDate(2026, 5, 16), QTime(9, 5, 7));
const QString SaturdayName = QStringLiteral("Pictavo 2026-05-16 09.05.07");

// A picture with a nose and a mouth on the pear.
SceneState aFace()
{
    SceneState state = SceneState::start(4);
    state.background = 4;
    state.stickers[0] = {150, 200};
    state.stickers[46] = {380, 280};
    state.stickers[47] = {370, 340};
    return state;
}

QByteArray contentOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList entriesOf(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                                  QDir::Name);
}

void writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

// A saver whose clock the test sets.
struct Saver
{
    std::shared_ptr<FixedClock::Time> time = std::make_shared<FixedClock::Time>(FixedClock::Time{Saturday});
    PortraitSaver saver{std::make_unique<FixedClock>(time)};
};

} // namespace

class PortraitSavingTest : public QObject
{
    Q_OBJECT

private slots:
    void namesAreMadeFromTheLocalTime_data()
    {
        QTest::addColumn<QDateTime>("time");
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("name");
        QTest::newRow("the first of a second") << Saturday << 1 << "Pictavo 2026-05-16 09.05.07.png";
        QTest::newRow("the second") << Saturday << 2 << "Pictavo 2026-05-16 09.05.07 (2).png";
        QTest::newRow("the twelfth") << Saturday << 12 << "Pictavo 2026-05-16 09.05.07 (12).png";
        QTest::newRow("midnight, on the 24-hour clock")
            << QDateTime(QDate(2027, 12, 31), QTime(0, 0, 0)) << 1 << "Pictavo 2027-12-31 00.00.00.png";
        QTest::newRow("the last second of a day") << QDateTime(QDate(2026, 1, 2), QTime(23, 59, 59)) << 3
                                       << "Pictavo 2026-01-02 23.59.59 (3).png";
    }

    void namesAreMadeFromTheLocalTime()
    {
        QFETCH(QDateTime, time);
        QFETCH(int, number);
        QFETCH(QString, name);
        QCOMPARE(portraitFileName(time, number), name);
    }

    // The folder is made with the folders above it; the file holds the portrait drawn directly, pixel for pixel,
    // and nothing else is left in the folder.
    void theFileIsThePortraitAtTwiceItsSize()
    {
        QTemporaryDir home;
        const QString folder = home.filePath(QStringLiteral("Pictures/Pictavo"));
        Saver saver;
        const Portrait portrait;
        const SaveResult result = saver.saver.save(folder, aFace(), portrait);
        QCOMPARE(result.outcome, SaveResult::Outcome::Saved);
        QCOMPARE(result.text, folder + QLatin1Char('/') + SaturdayName + QStringLiteral(".png"));
        QCOMPARE(entriesOf(folder), QStringList{SaturdayName + QStringLiteral(".png")});
        QCOMPARE(contentOf(result.text).left(8), QByteArray("\x89PNG\r\n\x1a\n"));
        const QImage saved(result.text);
        QCOMPARE(saved.size(), QSize(902, 816));
        QCOMPARE(largestChannelDifference(saved, portrait.image(aFace(), 2)), 0);
    }

    // Whatever holds a name, even a folder or a link to nowhere, keeps it: the new file takes the next number.
    void aNameAlreadyTakenGetsTheNextNumber_data()
    {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QString>("link");
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("expected");
        const QString first = SaturdayName + QStringLiteral(".png");
        const QString second = SaturdayName + QStringLiteral(" (2).png");
        QTest::newRow("a file") << QStringList{first} << QString() << QString() << second;
        QTest::newRow("two files") << QStringList{first, second} << QString() << QString()
                                   << SaturdayName + QStringLiteral(" (3).png");
        QTest::newRow("a gap is filled") << QStringList{first, SaturdayName + QStringLiteral(" (3).png")}
                                         << QString() << QString() << second;
        QTest::newRow("a link to nowhere") << QStringList() << first << QString() << second;
        QTest::newRow("a folder") << QStringList() << QString() << first << second;
        QTest::newRow("another second's file is no clash")
            << QStringList{QStringLiteral("Pictavo 2026-05-16 09.05.06.png")} << QString() << QString() << first;
    }

    void aNameAlreadyTakenGetsTheNextNumber()
    {
        QFETCH(QStringList, files);
        QFETCH(QString, link);
        QFETCH(QString, folder);
        QFETCH(QString, expected);
        QTemporaryDir pictures;
        for (const QString &file : files)
            writeFile(pictures.filePath(file), file.toUtf8());
        if (!link.isEmpty())
            QVERIFY(QFile::link(pictures.filePath(QStringLiteral("nowhere")), pictures.filePath(link)));
        if (!folder.isEmpty())
            QVERIFY(QDir().mkpath(pictures.filePath(folder)));
        Saver saver;
        const SaveResult result = saver.saver.save(pictures.path(), aFace(), Portrait());
        QCOMPARE(result.outcome, SaveResult::Outcome::Saved);
        QCOMPARE(result.text, pictures.filePath(expected));
        QCOMPARE(QImage(result.text).size(), QSize(902, 816));
        for (const QString &file : files)
            QCOMPARE(contentOf(pictures.filePath(file)), file.toUtf8());
        if (!link.isEmpty())
            QCOMPARE(QFileInfo(pictures.filePath(link)).symLinkTarget(), pictures.filePath(QStringLiteral("nowhere")));
        QCOMPARE(entriesOf(pictures.path()).size(), files.size() + !link.isEmpty() + !folder.isEmpty() + 1);
    }

    // A child who keeps pressing does not fill the folder; a change, or another folder, saves again, and every
    // file saved before stays as it was.
    void onlyAChangedPictureMakesANewFile()
    {
        QTemporaryDir pictures;
        const QString other = pictures.filePath(QStringLiteral("other"));
        Saver saver;
        const Portrait portrait;
        const SceneState face = aFace();
        const SaveResult first = saver.saver.save(pictures.path(), face, portrait);
        QCOMPARE(first.outcome, SaveResult::Outcome::Saved);
        const QByteArray firstContent = contentOf(first.text);

        saver.time->now = Saturday.addSecs(5);
        QCOMPARE(saver.saver.save(pictures.path(), face, portrait).outcome, SaveResult::Outcome::Unchanged);
        QCOMPARE(entriesOf(pictures.path()).size(), 1);

        SceneState changed = face;
        changed.stickers[10] += QPoint(0, 1);
        const SaveResult second = saver.saver.save(pictures.path(), changed, portrait);
        QCOMPARE(second.outcome, SaveResult::Outcome::Saved);
        QCOMPARE(second.text, pictures.filePath(QStringLiteral("Pictavo 2026-05-16 09.05.12.png")));
        QCOMPARE(contentOf(first.text), firstContent);

        // Back to the first picture: it differs from the last one saved.
        QCOMPARE(saver.saver.save(pictures.path(), face, portrait).outcome, SaveResult::Outcome::Saved);
        QCOMPARE(entriesOf(pictures.path()).size(), 3);

        QCOMPARE(saver.saver.save(other, face, portrait).outcome, SaveResult::Outcome::Saved);
        QCOMPARE(entriesOf(other).size(), 1);
    }

    // "Unchanged" holds only while the file saved last is still there.
    void anUnchangedPictureIsSavedAgainWhenItsFileIsGone_data()
    {
        QTest::addColumn<QString>("whatHappened");
        QTest::newRow("deleted") << "deleted";
        QTest::newRow("moved to another folder") << "moved";
        QTest::newRow("renamed in its folder") << "renamed";
    }

    void anUnchangedPictureIsSavedAgainWhenItsFileIsGone()
    {
        QFETCH(QString, whatHappened);
        QTemporaryDir pictures;
        QTemporaryDir elsewhere;
        const Portrait portrait;
        Saver saver;
        const SceneState face = aFace();
        const SaveResult first = saver.saver.save(pictures.path(), face, portrait);
        QCOMPARE(first.outcome, SaveResult::Outcome::Saved);
        if (whatHappened == QLatin1String("deleted"))
            QVERIFY(QFile::remove(first.text));
        else if (whatHappened == QLatin1String("moved"))
            QVERIFY(QFile::rename(first.text, elsewhere.filePath(QStringLiteral("kept.png"))));
        else
            QVERIFY(QFile::rename(first.text, pictures.filePath(QStringLiteral("best face.png"))));

        const SaveResult again = saver.saver.save(pictures.path(), face, portrait);
        QCOMPARE(again.outcome, SaveResult::Outcome::Saved);
        QVERIFY(QFileInfo::exists(again.text));
        QCOMPARE(QImage(again.text).size(), portrait.image(face, PortraitSaver::Scale).size());
        // And now it is there again, a further press has nothing new to write.
        QCOMPARE(saver.saver.save(pictures.path(), face, portrait).outcome, SaveResult::Outcome::Unchanged);
    }

    // Tests may run as root, whom permissions do not stop; a file where a folder should be stops everyone.
    void aFolderThatCannotBeMadeLeavesNoFile_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("file");
        QTest::newRow("its parent is a file") << "blocker/Pictavo" << "blocker";
        QTest::newRow("a folder above is a file") << "blocker/Pictures/Pictavo" << "blocker";
        QTest::newRow("it is a file itself") << "blocker" << "blocker";
    }

    void aFolderThatCannotBeMadeLeavesNoFile()
    {
        QFETCH(QString, folder);
        QFETCH(QString, file);
        QTemporaryDir home;
        writeFile(home.filePath(file), "not a folder");
        Saver saver;
        const Portrait portrait;
        const SaveResult result = saver.saver.save(home.filePath(folder), aFace(), portrait);
        QCOMPARE(result.outcome, SaveResult::Outcome::Failed);
        QCOMPARE(result.text, QStringLiteral("the folder %1 cannot be made, because %2 is a file")
                                  .arg(home.filePath(folder), home.filePath(file)));
        QCOMPARE(entriesOf(home.path()), QStringList{file});
        QCOMPARE(contentOf(home.filePath(file)), QByteArray("not a folder"));
        // A failure is no save: the same picture is saved once the folder can be made.
        QVERIFY(QFile::remove(home.filePath(file)));
        QCOMPARE(saver.saver.save(home.filePath(folder), aFace(), portrait).outcome, SaveResult::Outcome::Saved);
    }
};

QTEST_MAIN(PortraitSavingTest)
#include "tst_portrait_saving.moc"
