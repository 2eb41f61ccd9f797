// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Keeping the last picture: written within a second after each step and at close, only when a sticker is off its
// start place, read back as the step before the next run's start scene; off by default, and then nothing is
// written. Broken files are reported and ignored.
#include "ManualOneShotTimer.h"
#include "ManualTimer.h"
#include "PictavoTestMain.h"
#include "Unit1.h"
#include "Unit2.h"
#include "history/LastPictureKeeper.h"
#include "history/PictureHistory.h"
#include "settings/SettingsStore.h"
#include "state/SceneStateFile.h"

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using namespace pictavo;

namespace {

SceneState movedBy(int index, QPoint offset)
{
    SceneState state = SceneState::start(2);
    state.background = 2;
    state.stickers[static_cast<std::size_t>(index)] += offset;
    return state;
}

QByteArray contentsOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

struct Keeper
{
    QTemporaryDir folder;
    ManualOneShotTimer *timer = nullptr;
    std::unique_ptr<LastPictureKeeper> keeper;
    QStringList problems;

    explicit Keeper(const QString &relativePath = QStringLiteral("Pictavo/last-picture"))
    {
        auto manual = std::make_unique<ManualOneShotTimer>();
        timer = manual.get();
        keeper = std::make_unique<LastPictureKeeper>(folder.filePath(relativePath), std::move(manual));
        keeper->onProblem = [this](const QString &problem) { problems << problem; };
        keeper->setEnabled(true);
    }
    QString path() const { return folder.filePath(QStringLiteral("Pictavo/last-picture")); }
};

} // namespace

class LastPictureTest : public QObject
{
    Q_OBJECT

private slots:
    // The first step of a burst starts the one-second wait; the file gets the picture as it is when it runs out.
    void stepsReachTheFileWithinASecondAndTheLastOneAlways()
    {
        Keeper keeper;
        keeper.keeper->stepTaken(movedBy(3, {10, 0}));
        QVERIFY(keeper.timer->running);
        QCOMPARE(keeper.timer->limit, std::chrono::milliseconds(1000));
        QVERIFY(!QFile::exists(keeper.path()));
        keeper.keeper->stepTaken(movedBy(3, {20, 0}));
        QCOMPARE(keeper.timer->starts, 1);  // a burst does not put the write off
        keeper.timer->runOut();
        QCOMPARE(contentsOf(keeper.path()), writeSceneStateFile(movedBy(3, {20, 0})));
        keeper.keeper->stepTaken(movedBy(3, {30, 0}));
        QCOMPARE(keeper.timer->starts, 2);
        keeper.keeper->flush();  // the toy closes before the second is over
        QVERIFY(!keeper.timer->running);
        QCOMPARE(contentsOf(keeper.path()), writeSceneStateFile(movedBy(3, {30, 0})));
        QVERIFY(keeper.problems.isEmpty());
    }

    // A clean up or an untouched scene never replaces a face.
    void onlyAPictureWithAMovedStickerIsKept()
    {
        Keeper keeper;
        keeper.keeper->stepTaken(movedBy(7, {-5, 5}));
        keeper.timer->runOut();
        keeper.keeper->stepTaken(SceneState::start(3));
        QVERIFY(!keeper.timer->running);
        keeper.keeper->flush();
        QCOMPARE(contentsOf(keeper.path()), writeSceneStateFile(movedBy(7, {-5, 5})));
    }

    void offMeansNothingIsWritten()
    {
        Keeper keeper;
        keeper.keeper->stepTaken(movedBy(7, {-5, 5}));
        keeper.keeper->setEnabled(false);  // a step waiting is dropped
        QVERIFY(!keeper.timer->running);
        keeper.keeper->stepTaken(movedBy(8, {-5, 5}));
        keeper.keeper->flush();
        QVERIFY(!QDir(keeper.folder.filePath(QStringLiteral("Pictavo"))).exists());
    }

    void aMissingFileIsNormalAndSilent()
    {
        Keeper keeper;
        QCOMPARE(keeper.keeper->read(), std::nullopt);
        QVERIFY(keeper.problems.isEmpty());
    }

    void brokenFilesAreIgnoredWithOneLine_data()
    {
        QTest::addColumn<QByteArray>("contents");
        QTest::addColumn<QString>("problem");
        const QByteArray good = writeSceneStateFile(movedBy(3, {10, 0}));
        QTest::newRow("empty") << QByteArray() << "is empty";
        QTest::newRow("truncated") << good.left(good.size() / 2) << "is cut short";
        QTest::newRow("foreign") << QByteArray("GIF89a") << "is not a Pictavo picture";
        QTest::newRow("from a later version") << QByteArray(good).replace("picture 1", "picture 7")
                                              << "was written by a newer version of Pictavo";
        QTest::newRow("hostile: endless") << good + QByteArray(1 << 20, 'x') << "is too large to be a Pictavo picture";
    }

    void brokenFilesAreIgnoredWithOneLine()
    {
        QFETCH(QByteArray, contents);
        QFETCH(QString, problem);
        Keeper keeper;
        QVERIFY(QDir().mkpath(keeper.folder.filePath(QStringLiteral("Pictavo"))));
        QFile file(keeper.path());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(contents);
        file.close();
        QCOMPARE(keeper.keeper->read(), std::nullopt);
        QCOMPARE(keeper.problems,
                 QStringList{keeper.path() + QLatin1Char(' ') + problem + "; the last picture is not brought back."});
    }

    void aFolderInPlaceOfTheFileIsReported()
    {
        Keeper keeper;
        QVERIFY(QDir().mkpath(keeper.path()));
        QCOMPARE(keeper.keeper->read(), std::nullopt);
        QCOMPARE(keeper.problems.size(), 1);
        QVERIFY(keeper.problems.first().contains(QLatin1String("not a file")));
    }

    // The folder cannot be made when a regular file stands where it should be (root can write anywhere else).
    void aFileThatCannotBeWrittenIsReportedAndChangesNothing()
    {
        Keeper keeper(QStringLiteral("blocker/Pictavo/last-picture"));
        QFile blocker(keeper.folder.filePath(QStringLiteral("blocker")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        keeper.keeper->stepTaken(movedBy(3, {10, 0}));
        keeper.timer->runOut();
        QCOMPARE(keeper.problems.size(), 1);
        QVERIFY2(keeper.problems.first().contains(QLatin1String("cannot be made")), qPrintable(keeper.problems.first()));
        QCOMPARE(contentsOf(blocker.fileName()), QByteArray());
    }

    // The whole round: a face made with keeping on, the toy closed and started again; the start scene shows, the
    // first undo brings the face back, redo goes forward to the start scene again.
    void theFirstUndoAfterAStartBringsTheKeptFaceBack()
    {
        QTemporaryDir account;
        qputenv("XDG_DATA_HOME", account.filePath(QStringLiteral("data")).toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", account.filePath(QStringLiteral("config")).toLocal8Bit());
        qputenv("XDG_CONFIG_DIRS", account.filePath(QStringLiteral("xdg")).toLocal8Bit());
        SceneState made;
        {
            SettingsStore settings(SettingsLocations::forThisAccount(), {{QStringLiteral("keepLastPicture"), QStringLiteral("true")}});
            auto timer = std::make_unique<ManualTimer>();
            ManualTimer *ticks = timer.get();
            TForm1 window(std::move(timer));
            window.useSettings(settings);
            ticks->tickFromEventLoop();
            window.Button1->click();
            window.Button1->click();
            const QPoint grab = Form2->Image(49)->geometry().center();
            QTest::mousePress(Form2, Qt::LeftButton, {}, grab);
            QTest::mouseMove(Form2, QPoint(410, 260));
            QTest::mouseRelease(Form2, Qt::LeftButton, {}, QPoint(410, 260));
            made = window.sceneState();
            window.close();
        }
        QVERIFY(QFile::exists(LastPictureKeeper::pathForThisAccount()));
        SettingsStore settings(SettingsLocations::forThisAccount(), {{QStringLiteral("keepLastPicture"), QStringLiteral("true")}});
        auto timer = std::make_unique<ManualTimer>();
        ManualTimer *ticks = timer.get();
        TForm1 window(std::move(timer));
        window.useSettings(settings);
        ticks->tickFromEventLoop();
        QCOMPARE(window.sceneState(), SceneState::start(1));
        window.History->undoStep();
        made.cartoonIndex = static_cast<std::uint8_t>(made.background);
        QCOMPARE(window.sceneState(), made);
        QCOMPARE(window.CartoonIndex, 3);
        window.History->redoStep();
        QCOMPARE(window.sceneState(), SceneState::start(1));
    }

    // Off by default: the same play writes nothing at all.
    void withoutTheSettingNothingIsWritten()
    {
        QTemporaryDir account;
        qputenv("XDG_DATA_HOME", account.filePath(QStringLiteral("data")).toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", account.filePath(QStringLiteral("config")).toLocal8Bit());
        qputenv("XDG_CONFIG_DIRS", account.filePath(QStringLiteral("xdg")).toLocal8Bit());
        SettingsStore settings(SettingsLocations::forThisAccount(), {});
        auto timer = std::make_unique<ManualTimer>();
        ManualTimer *ticks = timer.get();
        {
            TForm1 window(std::move(timer));
            window.useSettings(settings);
            ticks->tickFromEventLoop();
            const QPoint grab = Form2->Image(49)->geometry().center();
            QTest::mousePress(Form2, Qt::LeftButton, {}, grab);
            QTest::mouseMove(Form2, QPoint(410, 260));
            QTest::mouseRelease(Form2, Qt::LeftButton, {}, QPoint(410, 260));
            window.close();
        }
        QCOMPARE(QDir(account.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList());
    }
};

int main(int argc, char *argv[])
{
    return runTestInPictavoApplication<LastPictureTest>(argc, argv);
}

#include "tst_last_picture.moc"
