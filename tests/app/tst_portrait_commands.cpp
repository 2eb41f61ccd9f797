// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Ctrl+S, Ctrl+C and Ctrl+P in the main window: the picture the child sees saved into the pictures folder with a
// flash, the same image on the clipboard, and the print dialog as the print setting allows.
#include "ErrorReporter.h"
#include "PixelComparison.h"
#include "Unit1.h"
#include "Unit2.h"
#include "grownups/GrownUpsGate.h"
#include "grownups/HelpWindow.h"
#include "portrait/PicturesFolder.h"
#include "portrait/PortraitCommands.h"
#include "settings/SettingsStore.h"
#include "state/Portrait.h"

#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QDir>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>

using namespace pictavo;
using testsupport::largestChannelDifference;

namespace {

using Options = std::map<QString, QString>;

// An account of its own in a temporary folder, with its pictures in "pictures" unless the options say otherwise,
// and the main window with its first scene, active so that its keys work.
struct Toy
{
    // The order of these members matters: the folder exists before the settings take paths in it
    // and before the window takes the settings, and it is removed last, once the window is gone.
    QTemporaryDir folder;
    SettingsStore settings;
    TForm1 window;

    // The folder is already constructed when the settings are initialised, so its path can go both
    // into the two configuration file names and into the options that stand in for a
    // picturesFolder setting.
    explicit Toy(Options options = {})
        : settings({folder.filePath(QStringLiteral("home/Pictavo/pictavo.conf")),
                    {folder.filePath(QStringLiteral("etc/Pictavo/pictavo.conf"))}},
                   withPicturesFolder(std::move(options), folder.filePath(QStringLiteral("pictures"))))
    {
        // Form1 has to point at this window before it is shown. Form2 may appear only after the
        // event loop has run, so the last check waits for it; the tests then use it without asking
        // again.
        Form1 = &window;
        window.useSettings(settings);
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QTRY_VERIFY(Form2);
    }
    // This body runs before the members are destroyed, so Form1 is already null while the window
    // is being torn down.
    ~Toy() { Form1 = nullptr; }

    static Options withPicturesFolder(Options options, const QString &pictures)
    {
        // try_emplace leaves an existing key alone, even when its value is empty. That is how a
        // test can ask for the default folder, or for one that cannot be made, instead of the
        // temporary "pictures".
        options.try_emplace(QStringLiteral("picturesFolder"), pictures);
        return options;
    }

    QString pictures() const { return picturesFolder(settings.value()); }
    // Hidden files count too, so a leftover dot file would upset the size checks. A folder that
    // does not exist yet gives an empty list.
    QStringList saved() const { return QDir(pictures()).entryList(QDir::Files | QDir::Hidden, QDir::Name); }

    void press(QKeySequence::StandardKey key)
    {
        // Takes the platform's first binding for the standard key, so the key and modifiers come
        // from Qt and are not spelled out here. The event is delivered before keyClick returns,
        // which lets a test look at the result at once.
        const QKeyCombination combination = QKeySequence(key)[0];
        QTest::keyClick(&window, combination.key(), combination.keyboardModifiers());
    }

    // Drags a sticker onto the figure with the mouse.
    void dragOntoTheFigure(int sticker) const
    {
        // The mouse events go to Form2 and not to the sticker, so both points are in Form2's
        // coordinates. The move is made in two steps, by way of the midpoint, and the last check
        // makes sure that the sticker really ended inside the frame.
        const QPoint from = Form2->Image(sticker)->geometry().center();
        const QPoint to = Portrait::Frame.center();
        QTest::mousePress(Form2, Qt::LeftButton, {}, from);
        QTest::mouseMove(Form2, (from + to) / 2);
        QTest::mouseMove(Form2, to);
        QTest::mouseRelease(Form2, Qt::LeftButton, {}, to);
        QVERIFY(Portrait::Frame.contains(Form2->Image(sticker)->geometry().center()));
    }

    QPrintDialog *printDialog() const
    {
        // A dialog that has been closed may still be a child of the window, so one that is found
        // but hidden counts as no dialog.
        auto *dialog = window.findChild<QPrintDialog *>();
        return dialog && dialog->isVisible() ? dialog : nullptr;
    }
};

// Gives an empty array for a file that cannot be opened as well as for an empty one.
QByteArray contentOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// Qt Test runs each private slot as a test, except cleanup and those ending in _data, which supply
// the rows for the test of the same name. Tests that need the window build a Toy of their own, so
// no scene or setting carries over.
class PortraitCommandsTest : public QObject
{
    Q_OBJECT

private slots:
    // Runs after each test and each data row, when the local Toy is already gone: destroying the
    // main window must have left Form2 null.
    void cleanup() { QCOMPARE(Form2, nullptr); }

    // The first Ctrl+S saves the picture as the child sees it and flashes over the frame; pressed again it only
    // flashes; after a change it saves a second file and keeps the first.
    void ctrlSSavesEachNewPictureOnceAndFlashes()
    {
        Toy toy;
        const QWidget &flash = toy.window.SaveCopyPrint->flash();
        QVERIFY(!flash.isVisible());
        toy.press(QKeySequence::Save);
        QCOMPARE(toy.saved().size(), 1);
        const QString first = toy.saved().constFirst();
        const QRegularExpression name(QStringLiteral("^Pictavo \\d{4}-\\d\\d-\\d\\d \\d\\d\\.\\d\\d\\.\\d\\d\\.png$"));
        QVERIFY2(name.match(first).hasMatch(), qPrintable(first));
        const QString firstPath = QDir(toy.pictures()).filePath(first);
        // A difference of 0 means that the PNG read back equals, in every channel, a fresh drawing
        // of the current scene at scale 2.
        QCOMPARE(largestChannelDifference(QImage(firstPath), Portrait().image(toy.window.sceneState(), 2)), 0);
        QVERIFY(flash.isVisible());
        QCOMPARE(flash.geometry(), Portrait::Frame);
        // Siblings later in the list of children are painted on top, so a higher index puts the
        // flash above Form2. Were it not a child of the window, its index would be -1 and the
        // check would fail.
        QVERIFY(toy.window.children().indexOf(const_cast<QWidget *>(&flash)) > toy.window.children().indexOf(Form2));
        // The flash must end by itself before the next key press, or the next visibility check
        // could be met by the old flash.
        QTRY_VERIFY(!flash.isVisible());

        const QByteArray firstContent = contentOf(firstPath);
        toy.press(QKeySequence::Save);
        QVERIFY(flash.isVisible());
        QCOMPARE(toy.saved(), QStringList{first});
        QTRY_VERIFY(!flash.isVisible());

        // Changes the scene, so that the next save has a new picture to write.
        toy.dragOntoTheFigure(47);
        toy.press(QKeySequence::Save);
        QCOMPARE(toy.saved().size(), 2);
        QCOMPARE(contentOf(firstPath), firstContent);
        const QStringList both = toy.saved();
        // The list is sorted by name, not by age, so the new file is whichever of the two is not
        // the first: index 1 if the first is at 0, otherwise 0.
        const QString second = both.at(both.indexOf(first) == 0 ? 1 : 0);
        QCOMPARE(largestChannelDifference(QImage(QDir(toy.pictures()).filePath(second)),
                                          Portrait().image(toy.window.sceneState(), 2)),
                 0);
    }

    // Without the setting the pictures go to Pictavo in the desktop's pictures folder, made on the first save.
    void theDefaultFolderIsPictavoInTheDesktopsPicturesFolder_data()
    {
        QTest::addColumn<QByteArray>("userDirs");
        QTest::addColumn<QString>("expected");
        // A null array means that no user-dirs.dirs is written at all; the test asks isNull, which
        // an empty but non-null array would not satisfy.
        QTest::newRow("~/Pictures") << QByteArray() << "Pictures/Pictavo";
        QTest::newRow("the folder user-dirs.dirs names")
            << QByteArray("XDG_PICTURES_DIR=\"$HOME/Bilder\"\n") << "Bilder/Pictavo";
    }

    void theDefaultFolderIsPictavoInTheDesktopsPicturesFolder()
    {
        QFETCH(QByteArray, userDirs);
        QFETCH(QString, expected);
        QTemporaryDir account;
        const QByteArray home = qgetenv("HOME");
        const QByteArray config = qgetenv("XDG_CONFIG_HOME");
        // Both variables must point into the temporary account before the default folder is looked
        // up. With $HOME set to it, "$HOME/Bilder" becomes the account's Bilder folder, and the
        // expected result is Bilder/Pictavo inside that.
        qputenv("HOME", QFile::encodeName(account.path()));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(account.filePath(QStringLiteral(".config"))));
        if (!userDirs.isNull()) {
            QVERIFY(QDir().mkpath(account.filePath(QStringLiteral(".config"))));
            // The file object ends with this block, which writes out its buffer before the folder
            // is looked up.
            QFile file(account.filePath(QStringLiteral(".config/user-dirs.dirs")));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(userDirs);
        }
        const QString folder = account.filePath(expected);
        QCOMPARE(defaultPicturesFolder(), folder);
        {
            // The key is present though empty, so withPicturesFolder does not fill in its own
            // path. The inner block destroys the window while the changed environment still holds.
            Toy toy(Options{{QStringLiteral("picturesFolder"), QString()}});
            QCOMPARE(toy.pictures(), folder);
            toy.press(QKeySequence::Save);
            QCOMPARE(QDir(folder).entryList(QDir::Files).size(), 1);
        }
        qputenv("HOME", home);
        qputenv("XDG_CONFIG_HOME", config);
    }

    // A folder that cannot be made: a message box names it and says why; no flash, no file.
    void aFolderThatCannotBeMadeIsNamedInAMessage()
    {
        QTemporaryDir account;
        // A plain file where a parent folder is needed makes creation fail whatever rights the
        // account running the test has.
        const QString blocker = account.filePath(QStringLiteral("blocker"));
        QFile file(blocker);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        const QString folder = blocker + QStringLiteral("/Pictavo");
        QStringList messages;
        // Collects the messages in the list, which is declared first because the lambda refers to
        // it. The reporter is in place before the window is built and outlives it.
        ScopedErrorReporter reporter([&messages](const QString &message) { messages << message; });
        Toy toy(Options{{QStringLiteral("picturesFolder"), folder}});
        toy.press(QKeySequence::Save);
        // Comparing the whole list also proves that there was just one message. Both paths go into
        // a single arg call, so a percent sign in the first is not taken for a placeholder.
        QCOMPARE(messages, QStringList{QStringLiteral("The picture could not be saved: the folder %1 cannot be made, "
                                                      "because %2 is a file.")
                                           .arg(folder, blocker)});
        QVERIFY(!toy.window.SaveCopyPrint->flash().isVisible());
        QCOMPARE(QDir(account.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"blocker"});
    }

    // The clipboard holds the image that Ctrl+S saves, at the same size.
    void ctrlCPutsTheSavedImageOnTheClipboard()
    {
        Toy toy;
        toy.dragOntoTheFigure(12);
        // Emptied first, so that an image left from before cannot pass for the copied one.
        QGuiApplication::clipboard()->clear();
        toy.press(QKeySequence::Copy);
        const QImage copied = QGuiApplication::clipboard()->image();
        // Twice the portrait's 451 by 408, in line with the scale of 2 used below.
        QCOMPARE(copied.size(), QSize(902, 816));
        QCOMPARE(largestChannelDifference(copied, Portrait().image(toy.window.sceneState(), 2)), 0);
        toy.press(QKeySequence::Save);
        QCOMPARE(toy.saved().size(), 1);
        QCOMPARE(largestChannelDifference(copied, QImage(QDir(toy.pictures()).filePath(toy.saved().constFirst()))),
                 0);
    }

    // on: the print dialog at once; gate: the grown-ups' question first, then the dialog; off: nothing.
    void ctrlPFollowsThePrintSetting_data()
    {
        QTest::addColumn<QString>("print");
        QTest::addColumn<bool>("asks");
        QTest::addColumn<bool>("printDialog");
        QTest::newRow("on") << "on" << false << true;
        QTest::newRow("gate") << "gate" << true << true;
        QTest::newRow("off") << "off" << false << false;
    }

    void ctrlPFollowsThePrintSetting()
    {
        QFETCH(QString, print);
        QFETCH(bool, asks);
        QFETCH(bool, printDialog);
        Toy toy(Options{{QStringLiteral("print"), print}});
        toy.press(QKeySequence::Print);
        QCOMPARE(toy.window.Gate->isAsking(), asks);
        if (asks) {
            // While the question is open the print dialog must not be showing yet.
            QVERIFY(!toy.printDialog());
            // The typing goes to whichever widget has the focus, so the gate must be the active
            // window first. The answer is taken from the question on show, then Return hands it
            // in.
            QTRY_COMPARE(QApplication::activeWindow(), toy.window.Gate);
            QTest::keyClicks(QApplication::focusWidget(), QString::number(toy.window.Gate->question().answer()));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        }
        QCOMPARE(toy.printDialog() != nullptr, printDialog);
        // Closes the dialog before the Toy is destroyed at the end of the row.
        if (printDialog)
            toy.printDialog()->reject();
    }

    // A grown-up's change of the print setting applies at once.
    void aChangedPrintSettingAppliesAtOnce()
    {
        Toy toy;
        // The same window stays open through both changes, so each key press has to go by the
        // value just set: first neither dialog nor question, then the question.
        QCOMPARE(toy.settings.change(QStringLiteral("print"), QStringLiteral("off")), std::nullopt);
        toy.press(QKeySequence::Print);
        QVERIFY(!toy.printDialog());
        QVERIFY(!toy.window.Gate->isAsking());
        QCOMPARE(toy.settings.change(QStringLiteral("print"), QStringLiteral("gate")), std::nullopt);
        toy.press(QKeySequence::Print);
        QVERIFY(toy.window.Gate->isAsking());
        toy.window.Gate->reject();
    }

    // Cancel prints nothing; the dialog's Print button, pressed the same way, prints one page.
    void onlyTheDialogsPrintButtonPrints_data()
    {
        QTest::addColumn<QDialogButtonBox::StandardButton>("button");
        QTest::addColumn<bool>("printed");
        QTest::newRow("Cancel") << QDialogButtonBox::Cancel << false;
        // Qt's print dialog keeps its Print button under the standard Ok role, so it is looked up
        // by that and not by its label.
        QTest::newRow("Print") << QDialogButtonBox::Ok << true;
    }

    void onlyTheDialogsPrintButtonPrints()
    {
        QFETCH(QDialogButtonBox::StandardButton, button);
        QFETCH(bool, printed);
        Toy toy;
        const QString pdf = toy.folder.filePath(QStringLiteral("printed.pdf"));
        // Set up before the key press, so that the dialog works on a printer that already writes
        // to a PDF. Whether the file exists afterwards then tells whether anything was printed.
        QPrinter &printer = toy.window.SaveCopyPrint->printer();
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        toy.press(QKeySequence::Print);
        QPrintDialog *dialog = toy.printDialog();
        QVERIFY(dialog);
        auto *buttons = dialog->findChild<QDialogButtonBox *>();
        QVERIFY(buttons && buttons->button(button));
        QTest::mouseClick(buttons->button(button), Qt::LeftButton);
        // Waits for the dialog to close before the file is looked for.
        QTRY_VERIFY(!toy.printDialog());
        QCOMPARE(QFileInfo::exists(pdf), printed);
        if (printed)
            QVERIFY(contentOf(pdf).startsWith("%PDF-"));
    }

    // The help page lists the three keys, where the pictures go and the two settings with their values.
    void theHelpPageTellsHowToKeepAPicture()
    {
        HelpWindow help(nullptr);
        const QString text = help.findChild<QTextBrowser *>()->toPlainText();
        // These strings must match the help page's plain text exactly, so a change of wording
        // there needs one here. The default folder is computed, as it depends on the account
        // running the test. A missing string is named in the failure.
        for (const QString &expected :
             {QStringLiteral("Ctrl+S"), QStringLiteral("Ctrl+C"), QStringLiteral("Ctrl+P"),
              QStringLiteral("~/Pictures/Pictavo"), QStringLiteral("Pictavo 2026-05-17 14.03.09.png"),
              QStringLiteral("902 \u00d7 816"), QStringLiteral("Printing (print)"),
              QStringLiteral("on (the default): Open the print dialog"),
              QStringLiteral("gate: Ask a grown-up before printing"), QStringLiteral("off: Never print"),
              QStringLiteral("Where pictures are saved (picturesFolder)"),
              QStringLiteral("Empty (the default): ") + defaultPicturesFolder()})
            QVERIFY2(text.contains(expected), qPrintable(expected));
    }
};

// Supplies main with an application object and runs the slots. The moc file is included below it
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(PortraitCommandsTest)
#include "tst_portrait_commands.moc"
