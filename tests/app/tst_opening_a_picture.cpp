// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Opening a saved picture in the main window: what Ctrl+S saved comes back exactly, also from a PNG that another
// program wrote with the picture's chunk copied in; opening is one undo step, by name or by a dropped file; and a file
// that holds no picture of ours gives one message naming it, with the scene and its history as they were.
#include "ErrorReporter.h"
#include "FixedClock.h"
#include "PictavoTestMain.h"
#include "Unit1.h"
#include "Unit2.h"
#include "WindowWithScene.h"
#include "history/PictureHistory.h"
#include "opening/PictureOpening.h"
#include "portrait/PortraitSaver.h"
#include "state/PngTextChunk.h"
#include "state/Portrait.h"
#include "state/SavedPictureFile.h"

#include <QBuffer>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <QtEndian>

using namespace pictavo;

// Each test writes real files into a temporary folder, opens one through the window's Opening
// object or a simulated drop, and compares the scene on show with the state the history recorded.
// Data functions supply the rows, and this declaration lets a SceneState travel in them. Messages
// sent to the error reporter collect in a list that starts empty for each row, so a test can
// demand silence or one exact text. Helpers above the class make the states, the files and the
// drag events. The tests also read the global Form2, which is null while no scene is built.
Q_DECLARE_METATYPE(SceneState)

namespace {

const QDateTime Saturday(QDate(2026, 5, 16), QTime(9, 5, 7));

// Background `background`, a face on the figure's frame, and stickers `off` the frame: on the trays' far side or
// partly off the scene.
SceneState aPicture(int background, bool offTheFrame)
{
    SceneState state = SceneState::start(static_cast<std::uint8_t>(background));
    state.background = background;
    state.stickers[0] = {300, 200};
    state.stickers[46] = {380, 280};
    state.stickers[47] = {370, 340};
    // Two positions get a negative coordinate, (-40, 560) and (800, -20), so the sign must survive
    // saving and opening too.
    if (offTheFrame) {
        state.stickers[5] = {-40, 560};
        state.stickers[30] = {800, -20};
    }
    return state;
}

QByteArray contentOf(const QString &path)
{
    // A file that cannot be opened and an empty one both give an empty array, so callers cannot
    // tell them apart by the result.
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    // A failed check marks the running test as failed but by default returns just from this
    // helper; the caller goes on with its next line.
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(content), content.size());
}

// Saves through the toy's own saver, with its clock at Saturday morning; the new file's path.
QString saveThroughTheToy(const QString &folder, const SceneState &state, const Portrait &portrait)
{
    PortraitSaver saver(std::make_unique<FixedClock>(std::make_shared<FixedClock::Time>(FixedClock::Time{Saturday})));
    const SaveResult result = saver.save(folder, state, portrait);
    // The text is taken as a path just when the outcome is Saved. Otherwise the caller gets an
    // empty string, which it can check before opening anything.
    return result.outcome == SaveResult::Outcome::Saved ? result.text : QString();
}

// The same pixels as another program writes them, with the chunk of a saved file copied in by hand, after the
// pixels and just before the end.
QByteArray writtenElsewhereWithTheChunkOf(const QByteArray &saved)
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    QImage::fromData(saved, "PNG").convertToFormat(QImage::Format_RGB888).save(&buffer, "PNG");
    // A PNG chunk is a four-byte length, a four-byte type, the data and a four-byte checksum. The
    // search finds the type with the keyword right behind it, so the chunk begins four bytes
    // earlier: a match at 100 gives a start of 96.
    const qsizetype start = saved.indexOf("tEXtPictavo picture") - 4;
    // The length is stored big-endian and counts the data alone, not the length, type or checksum
    // fields.
    const qsizetype length = qFromBigEndian<quint32>(saved.constData() + start);
    // The end chunk of a PNG has no data and so takes 12 bytes; it is cut off and put back after
    // the copy. With a length of 200, 4 + 4 + 200 + 4 = 212 bytes are copied. The checksum covers
    // type and data, not the position, so it still fits in the new place.
    return png.left(png.size() - 12) + saved.mid(start, 4 + 4 + length + 4) + png.right(12);
}

// Every state the history holds, from the current one back to the oldest; the window is left at the oldest.
QList<SceneState> undoAll(TForm1 &window)
{
    QList<SceneState> states{window.History->recordedState()};
    for (;;) {
        window.History->undoStep();
        // An undo that leaves the recorded state as it was is taken as the oldest end of the
        // history. Two equal neighbouring states would therefore end the walk early.
        if (window.History->recordedState() == states.constLast())
            return states;
        states << window.History->recordedState();
    }
}

struct DroppedFile
{
    // Whether the window took the drag on entering, and then whether it took the drop itself.
    bool accepted;
    bool dropped;
};

// A drag from a file manager carrying `urls`, entering the window and released over the figure.
DroppedFile dropOn(TForm1 &window, const QList<QUrl> &urls)
{
    // The events keep a pointer to this object, so it has to outlive both of them.
    QMimeData data;
    data.setUrls(urls);
    const QPointF over(400, 300);
    QDragEnterEvent enter(over.toPoint(), Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&window, &enter);
    // A drag refused on entering gets no drop, as with a real drag, so both answers are false.
    if (!enter.isAccepted())
        return {false, false};
    QDropEvent drop(over, Qt::CopyAction | Qt::MoveAction, &data, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&window, &drop);
    // The file is opened once the drop has been answered.
    QCoreApplication::processEvents();
    return {true, drop.isAccepted()};
}

} // namespace

class OpeningAPictureTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { m_portrait = std::make_unique<Portrait>(); }

    void init()
    {
        // This runs before each data row, not just each test function, so messages from one row
        // cannot reach the next.
        m_errors.clear();
        m_reporter = std::make_unique<ScopedErrorReporter>([this](const QString &message) { m_errors << message; });
    }

    // Ends the old reporter before init() makes the next. Assigning over it there would construct
    // the new one while the old one was still in place.
    void cleanup() { m_reporter.reset(); }

    void aSavedPictureComesBackExactly_data()
    {
        QTest::addColumn<SceneState>("picture");
        QTest::addColumn<bool>("writtenElsewhere");
        // Four backgrounds with two sticker layouts give eight rows; the row after the loops makes
        // nine.
        for (const int background : {1, 2, 3, 4}) {
            for (const bool off : {false, true}) {
                QTest::addRow("background %d, %s", background, off ? "stickers off the frame" : "all on the frame")
                    << aPicture(background, off) << false;
            }
        }
        QTest::newRow("written by another program") << aPicture(3, true) << true;
    }

    void aSavedPictureComesBackExactly()
    {
        QFETCH(SceneState, picture);
        QFETCH(bool, writtenElsewhere);
        QTemporaryDir folder;
        QString path = saveThroughTheToy(folder.path(), picture);
        QVERIFY(!path.isEmpty());
        // Loaded before the path may change, so the comparison below is with the pixels of the
        // toy's own file in both cases.
        const QImage saved(path);
        if (writtenElsewhere) {
            const QByteArray elsewhere = writtenElsewhereWithTheChunkOf(contentOf(path));
            // Makes sure the rewritten file really differs; otherwise this row would repeat the
            // plain one.
            QVERIFY(elsewhere != contentOf(path));
            path = folder.filePath(QStringLiteral("elsewhere.png"));
            writeFile(path, elsewhere);
        }

        WindowWithScene window = newWindowWithScene();
        // An empty optional means the file was opened; on failure it holds the message.
        QVERIFY(!window.form->Opening->open(path));
        QVERIFY2(m_errors.isEmpty(), qPrintable(m_errors.join('\n')));
        SceneState expected = picture;
        // Opening must leave the cartoon index equal to the background, so a picture with
        // background 3 is expected with index 3.
        expected.cartoonIndex = static_cast<std::uint8_t>(picture.background);
        QCOMPARE(window.form->sceneState(), expected);
        QCOMPARE(window.form->History->recordedState(), expected);
        QCOMPARE(Form2->shownBackground(), picture.background);
        // What the scene shows now draws the very pixels that were saved.
        QCOMPARE(m_portrait->image(window.form->sceneState(), PortraitSaver::Scale).convertToFormat(saved.format()),
                 saved);
        // "Change cartoon" goes on from the opened background.
        window.form->Button1->click();
        // The backgrounds go round: 2 leads to 3, and 4 leads to 4 % 4 + 1 = 1.
        QCOMPARE(window.form->sceneState().background, picture.background % 4 + 1);
    }

    // One step, undone and redone as a whole, also when it comes between "Clean Up" and the next scene.
    void openingIsOneUndoStep_data()
    {
        QTest::addColumn<bool>("sceneBuilt");
        QTest::newRow("with a scene") << true;
        QTest::newRow("before the next scene is built") << false;
    }

    void openingIsOneUndoStep()
    {
        QFETCH(bool, sceneBuilt);
        QTemporaryDir folder;
        const QString path = saveThroughTheToy(folder.path(), aPicture(2, true));
        WindowWithScene window = newWindowWithScene();
        // Adds a step before the opening, so that the history has something older than the state
        // the undo returns to.
        window.form->Button1->click();
        const SceneState before = window.form->sceneState();
        if (!sceneBuilt)
            window.form->Button2->click();
        const SceneState cleaned = window.form->sceneState();
        QVERIFY(!window.form->Opening->open(path));
        if (!sceneBuilt) {
            // The file has been accepted although there is no scene yet; the timer's tick then
            // builds the scene, which must show the opened picture.
            QVERIFY(!Form2);
            window.timer->tickFromEventLoop();
        }
        SceneState opened = aPicture(2, true);
        opened.cartoonIndex = 2;
        QCOMPARE(window.form->sceneState(), opened);
        window.form->History->undoStep();
        // Undo returns to the state just before the opening, which is the cleaned one when no
        // scene was built, not the one before the cleaning.
        QCOMPARE(window.form->sceneState(), cleaned);
        window.form->History->redoStep();
        QCOMPARE(window.form->sceneState(), opened);
        const QList<SceneState> history = undoAll(*window.form);
        // With a scene the history is opened, before, start: three states. Without one, the
        // cleaned state stands between opened and before, which makes four.
        QCOMPARE(history.size(), sceneBuilt ? 3 : 4);
        QCOMPARE(history.at(1), cleaned);
        // With a scene nothing was cleaned, so cleaned and before are the same state and index 1
        // serves for both.
        QCOMPARE(history.at(sceneBuilt ? 1 : 2), before);
    }

    void badFilesAreToldAndChangeNothing_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("problem");
        QImage photo(40, 30, QImage::Format_RGB32);
        photo.fill(Qt::darkGreen);
        QByteArray photoPng;
        QBuffer buffer(&photoPng);
        buffer.open(QIODevice::WriteOnly);
        photo.save(&buffer, "PNG");
        // Puts any text under the toy's own keyword in a sound PNG, so that a refusal comes from
        // the text and not from the image around it.
        const auto withText = [&photoPng](const QByteArray &text) {
            return withPngTextChunk(photoPng, SavedPictureKeyword, text);
        };
        QTemporaryDir folder;
        // The bytes are read into memory here, because the temporary folder is gone when this
        // function returns.
        const QByteArray saved = contentOf(saveThroughTheToy(folder.path(), aPicture(4, false)));
        QByteArray damaged = saved;
        // "background 4" has 12 characters, so its digit is at offset 11. The changed text still
        // reads well, but it no longer matches the chunk's checksum.
        damaged[saved.indexOf("background 4") + 11] = '3';

        QTest::newRow("a photo") << "photo.png" << photoPng << "is not a picture saved by Pictavo";
        QTest::newRow("not a PNG") << "notes.png" << QByteArray("Dear diary\n") << "is not a PNG image";
        QTest::newRow("empty") << "empty.png" << QByteArray() << "is not a PNG image";
        QTest::newRow("cut short") << "cut.png" << saved.left(saved.size() / 2) << "is cut short";
        QTest::newRow("a damaged chunk") << "damaged.png" << damaged << "is damaged";
        QTest::newRow("a foreign chunk") << "foreign.png" << withText("<xml/>") << "is not a Pictavo picture";
        // The number is changed before the chunk is made, so the checksum fits and the refusal is
        // about the version, not damage.
        QTest::newRow("from a newer version")
            << "newer.png" << withText(writeSceneStateFile(aPicture(1, false)).replace("picture 1", "picture 7"))
            << "was written by a newer version of Pictavo";
        // In this row and the three after it the content is not used; the test prepares the folder
        // from the name instead.
        QTest::newRow("far too large") << "huge.png" << QByteArray() << "is too large to be a picture saved by Pictavo";
        QTest::newRow("a folder") << "folder" << QByteArray() << "is a folder, not a picture";
        QTest::newRow("missing") << "missing.png" << QByteArray() << "does not exist";
        QTest::newRow("unreadable") << "photo.png/face.png" << QByteArray()
                                    << "cannot be read (Not a directory)";
    }

    void badFilesAreToldAndChangeNothing()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, content);
        QFETCH(QString, problem);
        QTemporaryDir folder;
        const QString path = folder.filePath(name);
        if (name == QLatin1String("folder")) {
            QVERIFY(QDir(folder.path()).mkdir(name));
        } else if (name == QLatin1String("huge.png")) {
            QFile huge(path);
            // One byte over the limit, the smallest size that must be refused. Resizing sets the
            // size without writing any content.
            QVERIFY(huge.open(QIODevice::WriteOnly) && huge.resize(SavedPictureMaxFileSize + 1));
        } else if (name.startsWith(QLatin1String("photo.png/"))) {
            // A plain file stands where the path needs a folder, so the system itself refuses to
            // open what lies below it.
            writeFile(folder.filePath(QStringLiteral("photo.png")), "a file, not a folder");
        } else if (name != QLatin1String("missing.png")) {
            writeFile(path, content);
        }

        WindowWithScene window = newWindowWithScene();
        window.form->Button1->click();
        const SceneState before = window.form->sceneState();
        const QString message = QStringLiteral("The picture could not be opened: %1 %2.").arg(path, problem);
        // If no message came back, the empty fallback string differs from the expected text and
        // the check fails.
        QCOMPARE(window.form->Opening->open(path).value_or(QString()), message);
        QCOMPARE(m_errors, QStringList{message});
        QCOMPARE(window.form->sceneState(), before);
        QCOMPARE(window.form->History->recordedState(), before);
        // The click and the starting scene are all the history holds, so the failed opening has
        // left no step behind.
        QCOMPARE(undoAll(*window.form), (QList<SceneState>{before, SceneState::start(1)}));
    }

    // A file from a file manager opens as by name; anything else dragged over the window is not taken.
    void aDroppedFileOpens_data()
    {
        QTest::addColumn<QString>("dragged");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<bool>("opens");
        QTest::addColumn<QString>("problem");
        QTest::newRow("a saved picture") << "saved" << true << true << QString();
        QTest::newRow("a saved picture after a web address") << "web and saved" << true << true << QString();
        QTest::newRow("a photo") << "photo" << true << false << "is not a picture saved by Pictavo";
        QTest::newRow("a web address") << "web" << false << false << QString();
        QTest::newRow("nothing") << "none" << false << false << QString();
    }

    void aDroppedFileOpens()
    {
        QFETCH(QString, dragged);
        QFETCH(bool, accepted);
        QFETCH(bool, opens);
        QFETCH(QString, problem);
        QTemporaryDir folder;
        const QString saved = saveThroughTheToy(folder.path(), aPicture(3, false));
        const QString photo = folder.filePath(QStringLiteral("photo.png"));
        QImage(10, 10, QImage::Format_RGB32).save(photo);
        const QUrl web(QStringLiteral("https://www.example.com/face.png"));
        // Stays empty for "none", which gives a drag with no files at all.
        QList<QUrl> urls;
        if (dragged == QLatin1String("saved"))
            urls = {QUrl::fromLocalFile(saved)};
        else if (dragged == QLatin1String("web and saved"))
            urls = {web, QUrl::fromLocalFile(saved)};
        else if (dragged == QLatin1String("photo"))
            urls = {QUrl::fromLocalFile(photo)};
        else if (dragged == QLatin1String("web"))
            urls = {web};

        WindowWithScene window = newWindowWithScene();
        const SceneState before = window.form->sceneState();
        const DroppedFile result = dropOn(*window.form, urls);
        QCOMPARE(result.accepted, accepted);
        // The drop is expected to be taken whenever the drag was, also for the photo: what the
        // file holds is judged after the drop, and the refusal comes as a message.
        QCOMPARE(result.dropped, accepted);
        SceneState expected = before;
        if (opens) {
            expected = aPicture(3, false);
            expected.cartoonIndex = 3;
        }
        QCOMPARE(window.form->sceneState(), expected);
        QCOMPARE(window.form->History->recordedState(), expected);
        QCOMPARE(m_errors, problem.isEmpty() ? QStringList()
                                             : QStringList{QStringLiteral("The picture could not be opened: %1 %2.")
                                                               .arg(photo, problem)});
        // After an opening this brings back the earlier scene. Where nothing was opened there is
        // no step to undo, and the scene must stay as it is.
        window.form->History->undoStep();
        QCOMPARE(window.form->sceneState(), before);
    }

private:
    QString saveThroughTheToy(const QString &folder, const SceneState &state) const
    {
        // The leading colons are needed: inside the class this member hides the free function of
        // the same name, which takes the portrait as a third argument.
        return ::saveThroughTheToy(folder, state, *m_portrait);
    }

    // Shared by all tests, both to save pictures and to draw the image they are compared with.
    std::unique_ptr<Portrait> m_portrait;
    QStringList m_errors;
    // Its callback writes to m_errors. Members are destroyed in reverse order, so being declared
    // after the list makes the reporter go first.
    std::unique_ptr<ScopedErrorReporter> m_reporter;
};

int main(int argc, char *argv[])
{
    return runTestInPictavoApplication<OpeningAPictureTest>(argc, argv);
}

#include "tst_opening_a_picture.moc"
