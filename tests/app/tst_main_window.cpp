// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The main window: start-up, the scene built on the timer's tick, the toolbar commands, and what happens when a
// picture or the timer fails.
#include "ErrorReporter.h"
#include "ManualTimer.h"
#include "PictavoTestMain.h"
#include "PictureError.h"
#include "PictureStore.h"
#include "RecordedGestures.h"
#include "Unit1.h"
#include "Unit2.h"
#include "VectorPicture.h"
#include "web/BannerControl.h"
#include "web/WebSite.h"

#include <QPushButton>
#include <QTest>

#include <map>

using namespace pictavo;

namespace {

// The embedded pictures, with some keys replaced.
class PatchedStore final : public PictureStore
{
public:
    // Filled by the test before the window is built. A key found here wins, and other keys go to
    // the embedded pictures.
    std::map<QString, QByteArray> patches;
    std::optional<QByteArray> record(const QString &key) const override
    {
        const auto found = patches.find(key);
        return found != patches.end() ? std::optional(found->second) : m_embedded.record(key);
    }

private:
    EmbeddedPictureStore m_embedded;
};

// Works on a copy of the embedded record, so the real picture stays intact. The key has to exist,
// because the optional is dereferenced without a check.
QByteArray brokenRecord(const QString &key)
{
    QByteArray record = *EmbeddedPictureStore().record(key);
    // The index comes to 34. Flipping the lowest bit changes the byte whatever its value, so the
    // stored checksum stops matching while the record keeps its length and all its other bytes.
    record[1 + 9 + 4 + 20] = static_cast<char>(record[1 + 9 + 4 + 20] ^ 1);  // the placeable checksum
    return record;
}

// Stands in for the opener that the web controls use: it notes each address in order and starts no
// browser. The list shows both where a gesture led and how often.
class RecordingOpener final : public UrlOpener
{
public:
    QList<QUrl> opened;
    void open(const QUrl &url, QWidget *) override { opened << url; }
};

struct Window
{
    // Not owned. The form holds the timer, so this pointer is valid only until form is reset or
    // destroyed.
    ManualTimer *timer;
    std::unique_ptr<TForm1> form;
};

// Builds the main window around a timer that the test fires by hand. No scene exists yet when it
// returns; that takes a tick.
Window newWindow()
{
    auto timer = std::make_unique<ManualTimer>();
    // Taken before the move, since the unique_ptr is empty afterwards.
    ManualTimer *raw = timer.get();
    auto form = std::make_unique<TForm1>(std::move(timer));
    Form1 = form.get();
    return {raw, std::move(form)};
}

// Returns the address of the drawing data, so that two pictures can be checked for sharing it and
// not just for looking alike. The cast to a reference throws std::bad_cast for a picture of
// another kind.
const Drawing *drawingOf(const Picture *picture)
{
    return dynamic_cast<const VectorPicture &>(*picture).drawing();
}

} // namespace

// Drives the window through its whole life without real time passing: construction arms the timer,
// a tick by hand builds the scene, and "Clean Up" removes it and arms the timer again. Messages
// meant for the user are collected in m_errors.
class MainWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_errors.clear();
        // Installed before the test body builds its window, so an error from the first tick on
        // lands in the list.
        m_reporter = std::make_unique<ScopedErrorReporter>([this](const QString &message) { m_errors << message; });
    }

    void cleanup()
    {
        m_reporter.reset();
        // Each test has to leave no scene behind. Form2 is global and would otherwise carry over
        // into the next test.
        QVERIFY(Form2.isNull());
    }

    void startsWithToolbarAndNoSceneUntilTheFirstTick()
    {
        Window window = newWindow();
        TForm1 &form = *window.form;
        QCOMPARE(form.windowTitle(), QStringLiteral("Mimbaloo - ") + siteAddress());
        QCOMPARE(form.size(), QSize(829, 578));
        QCOMPARE(form.minimumSize(), form.maximumSize());
        QVERIFY(!(form.windowFlags() & Qt::WindowMaximizeButtonHint));
        QVERIFY(form.windowFlags() & Qt::WindowMinimizeButtonHint);
        QCOMPARE(form.CartoonIndex, 1);
        QCOMPARE(form.palette().color(QPalette::Window), QColor(Qt::white));
        QCOMPARE(form.ScrollBox1->geometry(), QRect(4, 4, 633, 77));
        QCOMPARE(form.Button1->geometry(), QRect(8, 8, 85, 61));
        QCOMPARE(form.Button2->geometry(), QRect(96, 8, 85, 61));
        QCOMPARE(form.Button3->geometry(), QRect(184, 8, 85, 61));
        // The Tab key has to walk through the buttons from left to right.
        QCOMPARE(form.Button1->nextInFocusChain(), form.Button2);
        QCOMPARE(form.Button2->nextInFocusChain(), form.Button3);
        QCOMPARE(form.Button2->text(), QStringLiteral("Clean Up"));
        QCOMPARE(form.Image6->pos(), QPoint(271, 4));
        for (int number = 1; number <= 4; ++number)
            QCOMPARE(form.BackgroundHolder(number).picture().graphic()->naturalSize(), QSize(451, 408));
        QVERIFY(window.timer->isEnabled());
        QVERIFY(Form2.isNull());
    }

    void firstTickBuildsTheSceneUnderTheToolbar()
    {
        Window window = newWindow();
        window.timer->tickFromEventLoop();
        QVERIFY(Form2);
        QVERIFY(!window.timer->isEnabled());
        QCOMPARE(Form2->parentWidget(), window.form.get());
        QCOMPARE(Form2->geometry(), QRect(0, 0, 829, 578));
        QVERIFY(Form2->isVisibleTo(window.form.get()));
        // Among siblings, Qt paints a later child over an earlier one. The toolbar therefore has
        // to come after the scene in this list, though the scene is created later, or the scene
        // would cover it.
        const QObjectList &children = window.form->children();
        QVERIFY(children.indexOf(window.form->ScrollBox1) > children.indexOf(Form2));
        // Destroys the window together with its child, the scene.
        window.form.reset();
    }

    void changeCartoonCyclesTheFourBackgroundsSharingTheirData()
    {
        Window window = newWindow();
        window.timer->tickFromEventLoop();
        const Drawing *start = drawingOf(Form2->EcranTImage->picture().graphic());
        QVERIFY(start != drawingOf(window.form->BackgroundHolder(1).picture().graphic()));  // its own copy
        // The index starts at 1, so five clicks pass through every background and wrap once, from
        // 4 back to 1.
        for (int expected : {2, 3, 4, 1, 2}) {
            window.form->Button1->click();
            QCOMPARE(window.form->CartoonIndex, expected);
            // Equal addresses mean that the scene uses the holder's drawing and has not copied it,
            // unlike the start picture above.
            QCOMPARE(drawingOf(Form2->EcranTImage->picture().graphic()),
                     drawingOf(window.form->BackgroundHolder(expected).picture().graphic()));
            QCOMPARE(Form2->EcranTImage->geometry(), QRect(0, 0, 829, 578));
        }
        window.form.reset();
    }

    void cleanUpRebuildsTheStartSceneAndKeepsTheCartoonIndex()
    {
        Window window = newWindow();
        window.timer->tickFromEventLoop();
        // Kept by value, because the scene it is read from is destroyed before the comparison.
        const QRect start = Form2->Image(20)->geometry();
        window.form->Button1->click();
        window.form->Button1->click();
        // Press and move without a release leave the drag open when the scene is removed. The new
        // scene must not inherit it.
        QTest::mousePress(Form2, Qt::LeftButton, {}, start.center());
        QTest::mouseMove(Form2, QPoint(400, 300));  // Clean Up in the middle of a drag
        window.form->Button2->click();
        // The old scene is gone as soon as the click returns. The new one comes only with the next
        // tick, so Form2 is null in between.
        QVERIFY(Form2.isNull());
        QVERIFY(window.timer->isEnabled());
        window.timer->tickFromEventLoop();
        QVERIFY(Form2);
        QCOMPARE(Form2->Image(20)->geometry(), start);
        QVERIFY(!Form2->Dragging());
        // Two clicks took the index from 1 to 3 and "Clean Up" does not reset it, so the next
        // click shows background 4, not 2.
        QCOMPARE(window.form->CartoonIndex, 3);
        window.form->Button1->click();
        QCOMPARE(drawingOf(Form2->EcranTImage->picture().graphic()),
                 drawingOf(window.form->BackgroundHolder(4).picture().graphic()));
        window.form.reset();
    }

    // Without a scene, "Change cartoon" is ignored and "Clean Up" only re-arms the timer.
    void commandsWithoutASceneTouchNothing()
    {
        Window window = newWindow();
        window.form->Button1->click();
        window.form->Button2->click();
        QCOMPARE(window.form->CartoonIndex, 1);
        QVERIFY(window.timer->isEnabled());
        window.timer->tickFromEventLoop();
        // The first of these clicks removes the scene. The second finds none and must do no harm,
        // and the cartoon click after it must not move the index.
        window.form->Button2->click();
        window.form->Button2->click();
        window.form->Button1->click();
        QCOMPARE(window.form->CartoonIndex, 1);
        window.timer->tickFromEventLoop();
        QVERIFY(Form2);
        QVERIFY(m_errors.isEmpty());
        window.form.reset();
    }

    void closingBeforeTheFirstTickBuildsNoScene()
    {
        Window window = newWindow();
        // Lets the window go through showing and closing as usual without appearing on the screen.
        window.form->setAttribute(Qt::WA_DontShowOnScreen);
        window.form->show();
        window.form->close();
        QVERIFY(!window.timer->isEnabled());
        // Closing has already stopped the timer. Even a tick that is still delivered must not
        // build a scene in a closed window.
        window.timer->tickFromEventLoop();
        QVERIFY(Form2.isNull());
    }

    // The window has a fixed size, but a window manager may enlarge it anyway: the scene fills it, the figure
    // stays centred and the stickers keep their places.
    void enlargedWindowKeepsTheFigureCentredAndTheStickersInPlace()
    {
        Window window = newWindow();
        window.form->setAttribute(Qt::WA_DontShowOnScreen);
        window.form->show();
        window.timer->tickFromEventLoop();
        const QRect sticker = Form2->Image(30)->geometry();
        // Moves the minimum and maximum size together, so the window really grows in spite of its
        // fixed size.
        window.form->setFixedSize(1000, 700);
        // Lets pending events, such as layout and resize, be handled before the geometry is read.
        QCoreApplication::processEvents();
        QCOMPARE(Form2->geometry(), QRect(0, 0, 1000, 700));
        QCOMPARE(Form2->EcranTImage->geometry(), QRect(0, 0, 1000, 700));
        const QImage shown = Form2->grab().toImage();
        QCOMPARE(shown.pixel(273, 300), qRgb(255, 255, 255));  // (1000 - 451) / 2 = 274: the frame starts there
        // Column 273 lies just outside the frame and 275 just inside it. The limit accepts any
        // dark grey, so the exact shade of the line does not matter.
        QVERIFY(qGray(shown.pixel(275, 300)) < 80);
        QCOMPARE(Form2->Image(30)->geometry(), sticker);
        window.form.reset();
    }

    void timerThatCannotStartStopsTheProgramFromStarting()
    {
        auto timer = std::make_unique<ManualTimer>();
        // Set before the window is built, because the constructor itself arms the timer.
        timer->failToArm = true;
        try {
            TForm1 form(std::move(timer));
            QFAIL("the window was built without a timer");
        } catch (const TimerError &error) {
            QCOMPARE(QByteArray(error.what()), QByteArray("Not enough timers available"));
        }
    }

    // Re-arming fails in "Clean Up": the message is shown and the program goes on with no scene.
    void timerThatCannotRearmLeavesNoSceneAndGoesOn()
    {
        Window window = newWindow();
        window.timer->tickFromEventLoop();
        // Set only after the first tick, so that construction succeeds and the failure falls on
        // the re-arming in "Clean Up".
        window.timer->failToArm = true;
        // A mouse event passes through the application's event delivery, while click() would call
        // the button straight from the test. The error has to end up as a message, not as an
        // exception in the test body.
        QTest::mouseClick(window.form->Button2, Qt::LeftButton);
        QCOMPARE(m_errors, QStringList{QStringLiteral("Not enough timers available")});
        QVERIFY(Form2.isNull());
        window.form->Button1->click();
        QVERIFY(Form2.isNull());
    }

    void brokenWindowPictureStopsTheProgramFromStarting_data()
    {
        QTest::addColumn<QString>("key");
        QTest::newRow("background holder") << QStringLiteral("Form1.Image3");
    }

    void brokenWindowPictureStopsTheProgramFromStarting()
    {
        QFETCH(QString, key);
        PatchedStore store;
        store.patches[key] = brokenRecord(key);
        // Declared after the store it refers to, so it is destroyed first and does not outlive it.
        ScopedPictureStore scoped(store);
        QVERIFY_THROWS_EXCEPTION(PictureError, newWindow());
    }

    void brokenScenePictureIsShownAndLeavesNoScene()
    {
        PatchedStore store;
        store.patches[QStringLiteral("Form2.Image12")] = brokenRecord(QStringLiteral("Form2.Image12"));
        ScopedPictureStore scoped(store);
        // Succeeds in spite of the broken record, because that picture belongs to the scene and is
        // not needed until the tick.
        Window window = newWindow();
        window.timer->tickFromEventLoop();
        QCOMPARE(m_errors, QStringList{QStringLiteral("Metafile is not valid")});
        QVERIFY(Form2.isNull());
        // Form2 being null does not prove that nothing was left over. This looks for a half-built
        // scene still hanging on the window as a child.
        QCOMPARE(window.form->findChildren<TForm2 *>().size(), 0);
        window.form->Button1->click();
        window.form->Button2->click();
        // The failure does not block a new attempt: "Clean Up" arms the timer again even though no
        // scene was ever completed.
        QVERIFY(window.timer->isEnabled());
    }

    // One gesture, one visit: a double click, as Qt delivers it, opens the site once on every web control.
    void eachWebCommandOpensTheSamePageOncePerGesture_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("gesture");
        // Three controls with two gestures each give six rows.
        for (const char *control : {"More games", "banner", "link"}) {
            for (const char *gesture : {"click", "double click"})
                QTest::addRow("%s, %s", control, gesture) << QString::fromLatin1(control) << QString::fromLatin1(gesture);
        }
    }

    void eachWebCommandOpensTheSamePageOncePerGesture()
    {
        QFETCH(QString, control);
        QFETCH(QString, gesture);
        RecordingOpener opener;
        ScopedUrlOpener scoped(opener);
        Window window = newWindow();
        window.timer->tickFromEventLoop();
        // The casts give all three branches one common type, which the conditional operator needs
        // for pointers to different widget classes.
        QWidget *target = control == QLatin1String("More games") ? static_cast<QWidget *>(window.form->Button3)
                        : control == QLatin1String("banner")     ? static_cast<QWidget *>(window.form->Image6)
                                                                 : static_cast<QWidget *>(Form2);
        // The link is a label inside the scene, so the gesture goes to Form2 at the label's
        // centre. The other two controls get it near their own top left corner.
        const QPoint at = target == Form2 ? Form2->Label1->geometry().center() : QPoint(5, 5);
        testsupport::replay(target, testsupport::recordedGesture(gesture), Qt::LeftButton, at);
        // The whole list is compared, so a second visit from a double click fails the test just as
        // a wrong address does.
        QCOMPARE(opener.opened, QList<QUrl>{QUrl(QStringLiteral("http://") + siteAddress())});
        window.form.reset();
    }

private:
    QStringList m_errors;
    // Its callback writes to m_errors. Being declared after the list, it is destroyed before it.
    std::unique_ptr<ScopedErrorReporter> m_reporter;
};

int main(int argc, char *argv[])
{
    return runTestInPictavoApplication<MainWindowTest>(argc, argv, TestFonts::Tahoma);
}

#include "tst_main_window.moc"
