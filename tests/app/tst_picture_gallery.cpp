// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Ctrl+O in the main window: the saved pictures of the pictures folder, newest first, the newest chosen; the arrow
// keys, Home and End move the choice, Enter or a click opens the picture as one undo step, Esc goes back; photos
// and broken files are left out, an unreadable folder is told; a screen reader hears each picture by its date, its
// fruit and its stickers; the gallery setting shows it at once, after the grown-ups' question, or never.
#include "ErrorReporter.h"
#include "ListeningScreenReader.h"
#include "PictavoTestMain.h"
#include "Unit1.h"
#include "Unit2.h"
#include "gallery/GalleryModel.h"
#include "gallery/GalleryReading.h"
#include "gallery/GalleryView.h"
#include "gallery/PictureGallery.h"
#include "grownups/GrownUpsGate.h"
#include "history/PictureHistory.h"
#include "language/Translations.h"
#include "scanning/WindowScanning.h"
#include "settings/SettingsStore.h"
#include "state/PngTextChunk.h"
#include "state/SavedPictureFile.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QListView>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace pictavo;
using accessibilitytest::ListeningScreenReader;

namespace {

// One file of the folder: a saved picture, with or without its time, or something else.
struct FolderFile
{
    enum class Kind { Saved, SavedWithoutTime, Photo, NotAPng, CutShort, Folder };
    QString name;
    Kind kind = Kind::Saved;
    QDateTime savedAt;      // in UTC
    QDateTime modified;     // the file's last change; the saving time when not given
    int background = 1;
    int stickersOnIt = 0;
};
using Folder = QList<FolderFile>;

FolderFile savedFile(const QString &name, const QDateTime &savedAt, const QDateTime &modified = {},
                     int background = 1, int stickersOnIt = 0)
{
    return {name, FolderFile::Kind::Saved, savedAt, modified, background, stickersOnIt};
}

FolderFile otherFile(const QString &name, FolderFile::Kind kind, const QDateTime &modified = {})
{
    return {name, kind, {}, modified, 1, 0};
}

const QDateTime Saturday(QDate(2026, 5, 16), QTime(9, 5, 7), Qt::UTC);

QDateTime minutesAfterSaturday(int minutes)
{
    return Saturday.addSecs(60 * minutes);
}

// Background `background` with its first `stickers` stickers laid on the figure and the rest at their start places.
SceneState pictureWith(int background, int stickers)
{
    SceneState state = SceneState::start(static_cast<std::uint8_t>(background));
    state.background = background;
    for (int index = 0; index < stickers; ++index)
        state.stickers[static_cast<std::size_t>(index)] = QPoint(200 + 35 * (index % 12), 100 + 40 * (index / 12));
    return state;
}

QByteArray smallPng()
{
    QImage photo(40, 30, QImage::Format_RGB32);
    photo.fill(Qt::darkGreen);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    photo.save(&buffer, "PNG");
    return png;
}

void writeFolder(const QString &folder, const Folder &files)
{
    QVERIFY(QDir().mkpath(folder));
    for (const FolderFile &file : files) {
        const QString path = QDir(folder).filePath(file.name);
        const SceneState state = pictureWith(file.background, file.stickersOnIt);
        QByteArray content;
        switch (file.kind) {
        case FolderFile::Kind::Saved:
            content = withSavedPicture(smallPng(), state, file.savedAt);
            break;
        case FolderFile::Kind::SavedWithoutTime:
            content = withPngTextChunk(smallPng(), SavedPictureKeyword, writeSceneStateFile(state));
            break;
        case FolderFile::Kind::Photo:
            content = smallPng();
            break;
        case FolderFile::Kind::NotAPng:
            content = "Dear diary\n";
            break;
        case FolderFile::Kind::CutShort: {
            const QByteArray saved = withSavedPicture(smallPng(), state, file.savedAt);
            content = saved.left(saved.indexOf("Pictavo picture") + 20);
            break;
        }
        case FolderFile::Kind::Folder:
            QVERIFY(QDir(folder).mkdir(file.name));
            continue;
        }
        QFile written(path);
        QVERIFY(written.open(QIODevice::WriteOnly));
        QCOMPARE(written.write(content), content.size());
        written.close();
        const QDateTime modified = file.modified.isValid() ? file.modified : file.savedAt;
        if (modified.isValid()) {
            QVERIFY(written.open(QIODevice::ReadWrite));
            QVERIFY(written.setFileTime(modified, QFileDevice::FileModificationTime));
        }
    }
}

// Five pictures saved a minute apart, written to the folder oldest first but changed in another order, so that
// only the times in their chunks give the order.
Folder fivePictures()
{
    Folder folder;
    for (int minute = 0; minute < 5; ++minute) {
        folder << savedFile(QStringLiteral("face %1.png").arg(minute), minutesAfterSaturday(minute),
                            minutesAfterSaturday(10 - (minute * 3) % 5), minute % 4 + 1, minute);
    }
    return folder;
}

// The names of the pictures the gallery lists, in its order.
QStringList namesIn(const GalleryModel &model)
{
    QStringList names;
    for (int row = 0; row < model.rowCount(); ++row)
        names << QFileInfo(model.picture(row).path).fileName();
    return names;
}

using Options = std::map<QString, QString>;

// An account of its own with the pictures folder "pictures", and the main window with its first scene, active.
struct Toy
{
    QTemporaryDir account;
    SettingsStore settings;
    TForm1 window;

    explicit Toy(const Folder &pictures, Options options = {})
        : settings({account.filePath(QStringLiteral("home/pictavo.conf")),
                    {account.filePath(QStringLiteral("etc/pictavo.conf"))}},
                   withFolder(std::move(options), account.filePath(QStringLiteral("pictures"))))
    {
        writeFolder(account.filePath(QStringLiteral("pictures")), pictures);
        Form1 = &window;
        window.useSettings(settings);
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QTRY_VERIFY(Form2);
    }
    ~Toy() { Form1 = nullptr; }

    static Options withFolder(Options options, const QString &folder)
    {
        options.try_emplace(QStringLiteral("picturesFolder"), folder);
        return options;
    }

    // Ctrl+O, and the gallery once it has read the whole folder; null when none came.
    GalleryView *openGallery()
    {
        QTest::keyClick(&window, Qt::Key_O, Qt::ControlModifier);
        return readGallery();
    }

    GalleryView *readGallery()
    {
        GalleryView *view = window.Gallery->view();
        if (view && !QTest::qWaitFor([view] { return view->reading().isFinished(); }, 30000))
            qWarning("the gallery never finished reading its folder");
        return view;
    }

    void answerTheGate()
    {
        QTRY_COMPARE(QApplication::activeWindow(), window.Gate);
        QTest::keyClicks(QApplication::focusWidget(), QString::number(window.Gate->question().answer()));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    }
};

int chosenRow(const GalleryView &view)
{
    return view.list().currentIndex().row();
}

// Two switches: "s" for Space, "e" for Enter, "sN" for N Spaces; to whatever has the focus.
void pressSwitches(const QString &keys)
{
    for (const QString &key : keys.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const bool enter = key == QLatin1String("e");
        const int times = enter || key.size() == 1 ? 1 : key.mid(1).toInt();
        for (int time = 0; time < times; ++time)
            QTest::keyClick(QApplication::focusWidget(), enter ? Qt::Key_Return : Qt::Key_Space);
    }
}

} // namespace

class PictureGalleryTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_errors.clear();
        m_reporter = std::make_unique<ScopedErrorReporter>([this](const QString &message) { m_errors << message; });
    }

    void cleanup()
    {
        m_reporter.reset();
        QVERIFY2(m_errors.isEmpty(), qPrintable(m_errors.join('\n')));
    }

    // What the folder holds, and the pictures the gallery lists, in order.
    void picturesComeNewestFirst_data()
    {
        QTest::addColumn<Folder>("folder");
        QTest::addColumn<QStringList>("listed");
        QTest::newRow("by the time in the chunk, not the file's")
            << fivePictures() << QStringList{"face 4.png", "face 3.png", "face 2.png", "face 1.png", "face 0.png"};
        const QDateTime late = minutesAfterSaturday(600);
        QTest::newRow("without a time: after the others, the last changed first")
            << Folder{otherFile("old.png", FolderFile::Kind::SavedWithoutTime, late.addDays(-2)),
                      otherFile("older.png", FolderFile::Kind::SavedWithoutTime, late.addDays(-3)),
                      savedFile("timed.png", Saturday, late.addDays(-5)),
                      savedFile("newest.png", minutesAfterSaturday(1), late.addDays(-5))}
            << QStringList{"newest.png", "timed.png", "old.png", "older.png"};
        QTest::newRow("photos and broken files left out")
            << Folder{otherFile("photo.png", FolderFile::Kind::Photo, late),
                      otherFile("notes.png", FolderFile::Kind::NotAPng, late),
                      otherFile("cut.png", FolderFile::Kind::CutShort, late),
                      otherFile("a folder.png", FolderFile::Kind::Folder), savedFile("face.png", Saturday)}
            << QStringList{"face.png"};
        QTest::newRow("the same second: by name")
            << Folder{savedFile("b.png", Saturday), savedFile("a.png", Saturday)}
            << QStringList{"a.png", "b.png"};
        QTest::newRow("nothing saved yet") << Folder{} << QStringList{};
    }

    void picturesComeNewestFirst()
    {
        QFETCH(Folder, folder);
        QFETCH(QStringList, listed);
        QTemporaryDir account;
        const QString pictures = account.filePath(QStringLiteral("pictures"));
        writeFolder(pictures, folder);
        GalleryModel model(QLocale::c());
        GalleryReading reading(pictures, 1);
        connect(&reading, &GalleryReading::found, &model, &GalleryModel::add);
        QTRY_VERIFY(reading.isFinished());
        QCOMPARE(namesIn(model), listed);
    }

    // A large folder is read a screenful first, the most recently saved files first, and the rest after in
    // batches, while the event loop goes on.
    void theFirstScreenfulComesFirst()
    {
        Folder many;
        for (int minute = 0; minute < 100; ++minute)
            many << savedFile(QStringLiteral("face %1.png").arg(minute, 3, 10, QLatin1Char('0')),
                              minutesAfterSaturday(minute));
        QTemporaryDir account;
        writeFolder(account.path(), many);
        GalleryReading reading(account.path(), GalleryView::FirstScreen);
        QSignalSpy found(&reading, &GalleryReading::found);
        QTRY_VERIFY(reading.isFinished());
        QVERIFY(found.size() > 2);
        QStringList first;
        for (const SavedPicture &picture : found.at(0).at(0).value<QList<SavedPicture>>())
            first << QFileInfo(picture.path).fileName();
        QCOMPARE(first, (QStringList{"face 099.png", "face 098.png", "face 097.png", "face 096.png", "face 095.png",
                                     "face 094.png"}));
        qsizetype total = 0;
        for (const QList<QVariant> &batch : found)
            total += batch.at(0).value<QList<SavedPicture>>().size();
        QCOMPARE(total, 100);
    }

    // A folder that does not exist yet holds no pictures; one that cannot be read is named with the reason.
    void anUnreadableFolderIsTold_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("problem");
        QTest::newRow("not made yet") << "pictures" << QString();
        QTest::newRow("under a file") << "a file/pictures" << "The pictures folder %1 cannot be read (Not a directory).";
        QTest::newRow("a file") << "a file" << "The pictures folder %1 cannot be read (Not a directory).";
    }

    void anUnreadableFolderIsTold()
    {
        QFETCH(QString, folder);
        QFETCH(QString, problem);
        QTemporaryDir place;
        QFile file(place.filePath(QStringLiteral("a file")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        const QString path = place.filePath(folder);
        Toy toy({}, {{QStringLiteral("picturesFolder"), path}});
        GalleryView *view = toy.openGallery();
        QVERIFY(view);
        QCOMPARE(view->model().rowCount(), 0);
        QCOMPARE(view->note(), problem.isEmpty()
                                   ? QStringLiteral("No pictures yet. Ctrl+S saves the picture you make, and it shows here.")
                                   : problem.arg(path));
        QVERIFY(view->backButton().hasFocus());
        QTest::keyClick(&view->backButton(), Qt::Key_Escape);
        QVERIFY(!toy.window.Gallery->view());
    }

    // Keys and clicks in the gallery of fivePictures(), the newest first: the row chosen before Enter, Esc or the click, and the
    // row opened (none: the gallery is still there, or was closed without opening anything).
    void theChildChoosesWithKeysAndClicks_data()
    {
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<int>("clicked");
        QTest::addColumn<int>("chosen");
        QTest::addColumn<int>("opened");
        QTest::addColumn<bool>("stillShown");
        QTest::addColumn<bool>("clickToCarry");
        using K = QList<int>;
        QTest::newRow("at opening the newest") << K{} << -1 << 0 << -1 << true << false;
        QTest::newRow("Right") << K{Qt::Key_Right} << -1 << 1 << -1 << true << false;
        QTest::newRow("Down, a row on") << K{Qt::Key_Down} << -1 << 3 << -1 << true << false;
        QTest::newRow("End") << K{Qt::Key_End} << -1 << 4 << -1 << true << false;
        QTest::newRow("End then Home") << K{Qt::Key_End, Qt::Key_Home} << -1 << 0 << -1 << true << false;
        QTest::newRow("Enter opens the newest") << K{Qt::Key_Return} << -1 << 0 << 0 << false << false;
        QTest::newRow("Right, Right, Enter")
            << K{Qt::Key_Right, Qt::Key_Right, Qt::Key_Enter} << -1 << 2 << 2 << false << false;
        QTest::newRow("End, Enter opens the oldest")
            << K{Qt::Key_End, Qt::Key_Return} << -1 << 4 << 4 << false << false;
        QTest::newRow("Esc opens nothing") << K{Qt::Key_Right, Qt::Key_Escape} << -1 << 1 << -1 << false << false;
        QTest::newRow("a click opens") << K{} << 3 << 0 << 3 << false << false;
        QTest::newRow("a click opens, with click-to-carry") << K{} << 3 << 0 << 3 << false << true;
        QTest::newRow("Enter opens, with click-to-carry") << K{Qt::Key_Right, Qt::Key_Return} << -1 << 1 << 1 << false
                                                          << true;
    }

    void theChildChoosesWithKeysAndClicks()
    {
        QFETCH(QList<int>, keys);
        QFETCH(int, clicked);
        QFETCH(int, chosen);
        QFETCH(int, opened);
        QFETCH(bool, stillShown);
        QFETCH(bool, clickToCarry);
        Toy toy(fivePictures(), {{QStringLiteral("clickToCarry"), clickToCarry ? "true" : "false"}});
        const SceneState before = toy.window.sceneState();
        GalleryView *view = toy.openGallery();
        QVERIFY(view);
        QVERIFY(view->isVisible());
        QCOMPARE(view->geometry(), toy.window.rect());
        QCOMPARE(view->model().rowCount(), 5);
        QCOMPARE(QApplication::focusWidget(), &view->list());
        QList<SceneState> shown;
        for (int row = 0; row < view->model().rowCount(); ++row)
            shown << view->model().picture(row).state;
        // The keys that move the choice, then the one that ends the gallery, if any.
        const QList<int> ending{Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape};
        const bool ends = !keys.isEmpty() && ending.contains(keys.constLast());
        for (const int key : keys.first(keys.size() - (ends ? 1 : 0)))
            QTest::keyClick(&view->list(), Qt::Key(key));
        QCOMPARE(chosenRow(*view), chosen);
        if (ends)
            QTest::keyClick(&view->list(), Qt::Key(keys.constLast()));
        if (clicked >= 0) {
            const QRect place = view->list().visualRect(view->model().index(clicked));
            QTest::mouseClick(view->list().viewport(), Qt::LeftButton, {}, place.center());
        }
        QCOMPARE(toy.window.Gallery->view() != nullptr, stillShown);
        if (opened < 0) {
            QCOMPARE(toy.window.sceneState(), before);
            return;
        }
        SceneState expected = shown.at(opened);
        expected.cartoonIndex = static_cast<std::uint8_t>(expected.background);
        QCOMPARE(toy.window.sceneState(), expected);
        // One step: Ctrl+Z gives back the scene from before.
        toy.window.History->undoStep();
        QCOMPARE(toy.window.sceneState(), before);
    }

    // A sticker carried with a click is put down where it is before the picture opens: a step of its own, which
    // the first undo after the opening gives back.
    void aCarriedStickerIsPutDownFirst()
    {
        Toy toy(fivePictures(), {{QStringLiteral("clickToCarry"), QStringLiteral("true")}});
        const QPoint from = Form2->Image(6)->geometry().center();
        QTest::mouseClick(Form2, Qt::LeftButton, {}, from);
        QVERIFY(Form2->holdsSticker());
        QTest::mouseMove(Form2, from + QPoint(150, 60));
        const SceneState carried = toy.window.sceneState();
        QVERIFY(carried != SceneState::start(1));
        GalleryView *view = toy.openGallery();
        QVERIFY(view);
        const SceneState newest = view->model().picture(0).state;
        QTest::keyClick(&view->list(), Qt::Key_Return);
        QVERIFY(!Form2->holdsSticker());
        QCOMPARE(toy.window.sceneState().stickers, newest.stickers);
        toy.window.History->undoStep();
        QCOMPARE(toy.window.sceneState(), carried);
    }

    // The gallery setting: on shows the gallery at once, gate after the grown-ups' question, off never.
    void ctrlOFollowsTheGallerySetting_data()
    {
        QTest::addColumn<QString>("gallery");
        QTest::addColumn<bool>("asks");
        QTest::addColumn<bool>("shown");
        QTest::newRow("on") << "on" << false << true;
        QTest::newRow("gate") << "gate" << true << true;
        QTest::newRow("off") << "off" << false << false;
    }

    void ctrlOFollowsTheGallerySetting()
    {
        QFETCH(QString, gallery);
        QFETCH(bool, asks);
        QFETCH(bool, shown);
        Toy toy(fivePictures(), {{QStringLiteral("gallery"), gallery}});
        QTest::keyClick(&toy.window, Qt::Key_O, Qt::ControlModifier);
        QCOMPARE(toy.window.Gate->isAsking(), asks);
        if (asks) {
            QVERIFY(!toy.window.Gallery->view());
            toy.answerTheGate();
        }
        GalleryView *view = toy.readGallery();
        QCOMPARE(view != nullptr, shown);
        if (view)
            QCOMPARE(chosenRow(*view), 0);
    }

    // Two switches: the toolbar's fourth button shows the gallery, whose pictures the highlight then walks, the
    // newest first, then Back; Enter opens the picture highlighted, or on Back goes back to play.
    void switchesReachTheGalleryAndWalkIt_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<int>("chosen");
        QTest::addColumn<bool>("backRinged");
        QTest::addColumn<int>("opened");
        QTest::newRow("the newest first") << "" << 0 << false << -1;
        QTest::newRow("Space moves on") << "s2" << 2 << false << -1;
        QTest::newRow("Enter opens") << "s e" << 1 << false << 1;
        QTest::newRow("then Back, the last picture still chosen") << "s5" << 4 << true << -1;
        QTest::newRow("Back goes back to play") << "s5 e" << 4 << true << -1;
    }

    void switchesReachTheGalleryAndWalkIt()
    {
        QFETCH(QString, keys);
        QFETCH(int, chosen);
        QFETCH(bool, backRinged);
        QFETCH(int, opened);
        Toy toy(fivePictures(), {{QStringLiteral("scan"), QStringLiteral("two")}});
        const SceneState before = toy.window.sceneState();
        const QPushButton *pictures = toy.window.Scanning->picturesButton();
        QVERIFY(pictures && pictures->isVisible());
        // The toolbar group, its fourth button.
        pressSwitches(QStringLiteral("s6 e s3 e"));
        QTRY_VERIFY(toy.window.Gallery->view());
        GalleryView *view = toy.readGallery();
        QVERIFY(view);
        QCOMPARE(toy.window.Scanning->switchScanning()->step(), SwitchScanning::Step::Pictures);
        QList<SceneState> shown;
        for (int row = 0; row < view->model().rowCount(); ++row)
            shown << view->model().picture(row).state;
        const bool ends = keys.endsWith(QLatin1String(" e"));
        pressSwitches(ends ? keys.chopped(2) : keys);
        QCOMPARE(chosenRow(*view), chosen);
        QCOMPARE(toy.window.Scanning->switchScanning()->highlight().back, backRinged);
        if (!ends)
            return;
        pressSwitches(QStringLiteral("e"));
        QTRY_VERIFY(!toy.window.Gallery->view());
        QCOMPARE(toy.window.Scanning->switchScanning()->step(), SwitchScanning::Step::Groups);
        SceneState expected = before;
        if (opened >= 0) {
            expected = shown.at(opened);
            expected.cartoonIndex = static_cast<std::uint8_t>(expected.background);
        }
        QCOMPARE(toy.window.sceneState(), expected);
    }

    // Each picture is read by its date and time, its fruit and the stickers on it, as the choice comes to it.
    void aScreenReaderHearsEachPicture()
    {
        Toy toy(fivePictures());
        ListeningScreenReader reader;
        GalleryView *view = toy.openGallery();
        QVERIFY(view);
        reader.forget();
        QTest::keyClick(&view->list(), Qt::Key_Right);
        QTest::keyClick(&view->list(), Qt::Key_End);
        QTest::keyClick(&view->list(), Qt::Key_Left);
        // Newer locale data put a narrow space before AM; a screen reader says both alike.
        const QStringList heard = reader.namesHeard(QAccessible::Focus).replaceInStrings(QChar(0x202f), QChar(' '));
        QCOMPARE(heard, (QStringList{
                            QStringLiteral("picture of Saturday, May 16, 2026 9:08 AM, the pear, 3 stickers on it"),
                            QStringLiteral("picture of Saturday, May 16, 2026 9:05 AM, the apple, 0 stickers on it"),
                            QStringLiteral("picture of Saturday, May 16, 2026 9:06 AM, the tomato, one sticker on it"),
                        }));
    }

    // The date under a thumbnail and the name a screen reader says are in the toy's language, as the gallery
    // makes them: with the locale of the language in use.
    void aPictureIsToldInTheToysLanguage_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("stickers");
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("name");
        QTest::newRow("en") << "en" << 3 << "Saturday, May 16, 2026\n9:08 AM"
                            << "picture of Saturday, May 16, 2026 9:08 AM, the pear, 3 stickers on it";
        QTest::newRow("en, one sticker") << "en" << 1 << "Saturday, May 16, 2026\n9:08 AM"
                                         << "picture of Saturday, May 16, 2026 9:08 AM, the pear, one sticker on it";
        QTest::newRow("de") << "de" << 3 << "Samstag, 16. Mai 2026\n09:08"
                            << "Bild vom Samstag, 16. Mai 2026 09:08, Birne mit 3 Stickern";
        QTest::newRow("fr") << "fr" << 1 << "samedi 16 mai 2026\n09:08"
                            << "dessin du samedi 16 mai 2026 09:08, la poire, avec un autocollant";
        QTest::newRow("ro, twenty") << "ro" << 20 << "sâmbătă, 16 mai 2026\n09:08"
                                    << "desen din sâmbătă, 16 mai 2026 09:08, pară cu 20 de abțibilduri";
        QTest::newRow("ar, two") << "ar" << 2 << "السبت، ١٦ مايو ٢٠٢٦\n٩:٠٨ ص"
                                 << "صورة من السبت، ١٦ مايو ٢٠٢٦ ٩:٠٨ ص، كمثرى، عدد الملصقات عليها: ٢";
        QTest::newRow("ar, eleven") << "ar" << 11 << "السبت، ١٦ مايو ٢٠٢٦\n٩:٠٨ ص"
                                    << "صورة من السبت، ١٦ مايو ٢٠٢٦ ٩:٠٨ ص، كمثرى، عدد الملصقات عليها: ١١";
    }

    void aPictureIsToldInTheToysLanguage()
    {
        QFETCH(QString, code);
        QFETCH(int, stickers);
        QFETCH(QString, date);
        QFETCH(QString, name);
        Translations translations(code);
        translations.install();
        const GalleryModel model{QLocale(languageInUse())};
        const SavedPicture picture{QStringLiteral("/pictures/face.png"), pictureWith(4, stickers),
                                   minutesAfterSaturday(3), minutesAfterSaturday(9)};
        QCOMPARE(model.shownDate(picture).replace(QChar(0x202f), QChar(' ')), date);
        QCOMPARE(model.spokenName(picture).replace(QChar(0x202f), QChar(' ')), name);
    }

private:
    QStringList m_errors;
    std::unique_ptr<ScopedErrorReporter> m_reporter;
};

int main(int argc, char *argv[])
{
    // The dates are read in the time zone the test knows.
    qputenv("TZ", "UTC");
    return runTestInPictavoApplication<PictureGalleryTest>(argc, argv);
}

#include "tst_picture_gallery.moc"
