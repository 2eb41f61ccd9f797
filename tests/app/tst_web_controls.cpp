// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The main window as the settings make it: the three web controls open the site, ask the gate first, or do
// nothing; F1 shows the help page and Ctrl+, the grown-ups' window behind the gate; changes apply at once.
#include "ErrorReporter.h"
#include "MouseMoves.h"
#include "PictavoTestMain.h"
#include "RecordingOpener.h"
#include "Unit1.h"
#include "Unit2.h"
#include "grownups/GrownUpsGate.h"
#include "grownups/GrownUpsWindows.h"
#include "grownups/HelpWindow.h"
#include "grownups/SettingsWindow.h"
#include "settings/SettingsStore.h"
#include "web/BannerControl.h"
#include "web/LinkLook.h"
#include "web/WebSite.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>

using namespace pictavo;
using testsupport::RecordingOpener;

namespace {

const QUrl Site(QStringLiteral("http://") + siteAddress());

// The settings of an account of its own, in a temporary folder, and the main window that uses them, shown with
// its first scene.
struct Toy
{
    QTemporaryDir folder;
    SettingsStore settings;
    TForm1 window;

    // Started with --web=WEB, or without options.
    explicit Toy(const QString &web = {})
        : settings({folder.filePath(QStringLiteral("home/Pictavo/pictavo.conf")),
                    {folder.filePath(QStringLiteral("etc/Pictavo/pictavo.conf"))}},
                   web.isEmpty() ? std::map<QString, QString>{} : std::map<QString, QString>{{"web", web}})
    {
        Form1 = &window;
        window.useSettings(settings);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTRY_VERIFY(Form2);
    }
    ~Toy() { Form1 = nullptr; }

    void clickControl(const QString &control) const
    {
        if (control == QLatin1String("More games"))
            QTest::mouseClick(window.Button3, Qt::LeftButton);
        else if (control == QLatin1String("banner"))
            QTest::mouseClick(window.Image6, Qt::LeftButton, {}, QPoint(5, 5));
        else
            QTest::mouseClick(Form2, Qt::LeftButton, {}, Form2->Label1->geometry().center());
    }

    void answer(int number) const
    {
        QTRY_COMPARE(QApplication::activeWindow(), window.Gate);
        QTest::keyClicks(QApplication::focusWidget(), QString::number(number));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    }

    template <typename Window>
    Window *shown() const
    {
        const QList<Window *> found = window.findChildren<Window *>();
        return found.size() == 1 && found.first()->isVisible() ? found.first() : nullptr;
    }
};

} // namespace

class WebControlsTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { QCOMPARE(Form2, nullptr); }

    void eachWebControlFollowsTheWebSetting_data()
    {
        QTest::addColumn<QString>("web");
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("openedAtOnce");
        QTest::addColumn<bool>("asks");
        for (const char *control : {"More games", "banner", "link"}) {
            QTest::addRow("open: %s", control) << "open" << control << 1 << false;
            QTest::addRow("gate: %s", control) << "gate" << control << 0 << true;
            QTest::addRow("off: %s", control) << "off" << control << 0 << false;
        }
    }

    void eachWebControlFollowsTheWebSetting()
    {
        QFETCH(QString, web);
        QFETCH(QString, control);
        QFETCH(int, openedAtOnce);
        QFETCH(bool, asks);
        RecordingOpener opener;
        ScopedUrlOpener scoped(opener);
        Toy toy(web);
        toy.clickControl(control);
        QCOMPARE(opener.opened, QList<QUrl>(openedAtOnce, Site));
        QCOMPARE(toy.window.Gate->isAsking(), asks);
        if (asks) {
            toy.answer(toy.window.Gate->question().answer());
            QCOMPARE(opener.opened, QList<QUrl>{Site});
            QVERIFY(!toy.window.Gate->isAsking());
        }
    }

    // A child who ignores the question plays on: the press on a sticker closes the box and drags the sticker.
    void aChildWhoIgnoresTheQuestionPlaysOn()
    {
        RecordingOpener opener;
        ScopedUrlOpener scoped(opener);
        Toy toy(QStringLiteral("gate"));
        toy.clickControl(QStringLiteral("More games"));
        QVERIFY(toy.window.Gate->isAsking());
        const QRect nose = Form2->Image(47)->geometry();
        QTest::mousePress(Form2, Qt::LeftButton, {}, nose.center());
        QVERIFY(!toy.window.Gate->isAsking());
        QTest::mouseMove(Form2, nose.center() + QPoint(-100, -200));
        QTest::mouseRelease(Form2, Qt::LeftButton, {}, nose.center() + QPoint(-100, -200));
        QCOMPARE(Form2->Image(47)->geometry(), nose.translated(-100, -200));
        QCOMPARE(opener.opened, QList<QUrl>());
    }

    // With web=off the site is out of reach: "More games" is disabled; the banner and the link still show, with
    // the arrow cursor, and the link keeps its resting look under the pointer.
    void offLeavesTheControlsInPlaceButInert()
    {
        RecordingOpener opener;
        ScopedUrlOpener scoped(opener);
        Toy toy(QStringLiteral("off"));
        QVERIFY(!toy.window.Button3->isEnabled());
        QVERIFY(toy.window.Button1->isEnabled() && toy.window.Button2->isEnabled());
        QVERIFY(toy.window.Image6->isVisible());
        QCOMPARE(toy.window.Image6->cursor().shape(), Qt::ArrowCursor);
        QCOMPARE(Form2->controls().cursorAt(Form2->Label1->geometry().center()), Qt::ArrowCursor);
        QCOMPARE(Form2->Label1->font(), linkFont(LinkLook::Rest));
        testsupport::sendMouseMove(Form2, Form2->Label1->geometry().center());
        QCOMPARE(Form2->Label1->colour(), linkColour(LinkLook::Rest));
        // After a Clean Up the new scene's link is as inert.
        toy.window.Button2->click();
        QTRY_VERIFY(Form2);
        QCOMPARE(Form2->controls().cursorAt(Form2->Label1->geometry().center()), Qt::ArrowCursor);
        toy.clickControl(QStringLiteral("link"));
        toy.clickControl(QStringLiteral("banner"));
        QCOMPARE(opener.opened, QList<QUrl>());
        QVERIFY(!toy.window.Gate->isAsking());
    }

    // A change in the grown-ups' window reaches the buttons and the scene there and then.
    void aChangedSettingAppliesAtOnce()
    {
        RecordingOpener opener;
        ScopedUrlOpener scoped(opener);
        Toy toy;
        QVERIFY(toy.window.Button3->isEnabled());
        QCOMPARE(toy.settings.change(QStringLiteral("web"), QStringLiteral("off")), std::nullopt);
        QVERIFY(!toy.window.Button3->isEnabled());
        QCOMPARE(toy.window.Image6->cursor().shape(), Qt::ArrowCursor);
        QCOMPARE(Form2->Label1->font(), linkFont(LinkLook::Rest));
        toy.clickControl(QStringLiteral("link"));
        QCOMPARE(opener.opened, QList<QUrl>());
        QCOMPARE(toy.settings.change(QStringLiteral("web"), QStringLiteral("gate")), std::nullopt);
        QVERIFY(toy.window.Button3->isEnabled());
        QCOMPARE(Form2->controls().cursorAt(Form2->Label1->geometry().center()), Qt::PointingHandCursor);
        toy.clickControl(QStringLiteral("link"));
        QVERIFY(toy.window.Gate->isAsking());
        QCOMPARE(opener.opened, QList<QUrl>());
    }

    // F1 shows one help page, whatever the web setting; a second F1 brings the same page forward.
    void f1ShowsTheHelpPage()
    {
        Toy toy(QStringLiteral("off"));
        QTRY_COMPARE(QApplication::activeWindow(), &toy.window);
        QTest::keyClick(&toy.window, Qt::Key_F1);
        HelpWindow *help = toy.shown<HelpWindow>();
        QVERIFY(help);
        QCOMPARE(help->windowTitle(), QStringLiteral("Pictavo help"));
        QTRY_COMPARE(QApplication::activeWindow(), help);
        toy.window.activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), &toy.window);
        QTest::keyClick(&toy.window, Qt::Key_F1);
        QCOMPARE(toy.shown<HelpWindow>(), help);
        QVERIFY(!toy.window.Gate->isAsking());
    }

    // What the page tells: the toy, the mouse, the keys, the switches, every setting with its values, where the
    // files live, and that the toy never uses the network itself.
    void theHelpPageTellsWhatAGrownUpNeeds()
    {
        HelpWindow help(nullptr);
        const QString text = help.findChild<QTextBrowser *>()->toPlainText();
        for (const QString &expected :
             {QStringLiteral("52 picture stickers"), QStringLiteral("Playing with the mouse"),
              QStringLiteral("Change cartoon"),
              QStringLiteral("F1"), QStringLiteral("Ctrl+,"), QStringLiteral("http://") + siteAddress(),
              QStringLiteral("Grown-ups: what is seven times eight?"), QStringLiteral("~/.config/Pictavo/pictavo.conf"),
              QStringLiteral("$XDG_CONFIG_HOME"), QStringLiteral("/etc/xdg/Pictavo/pictavo.conf"),
              QStringLiteral("$XDG_CONFIG_DIRS"), QStringLiteral("locked=true"), QStringLiteral("--web=gate"),
              QStringLiteral("The web site"), QStringLiteral("open (the default): Open the web site"),
              QStringLiteral("gate: Ask a grown-up first"), QStringLiteral("off: Never open it"),
              QStringLiteral("never uses the network itself"), QStringLiteral("Playing with switches"),
              QStringLiteral("the first switch sends Space and the second sends Enter"),
              QStringLiteral("pictavo --scan=two"),
              QStringLiteral("two: Two switches"),
              QStringLiteral("scanInterval"), QStringLiteral("0.5 to 10 seconds, such as 2 (the default)")})
            QVERIFY2(text.contains(expected), qPrintable(expected));
        QVERIFY(!text.contains(QLatin1String("{{")));
    }

    // Ctrl+, asks the gate whatever the web setting says; only the right answer opens the window.
    void ctrlCommaOpensTheGrownUpsWindowBehindTheGate_data()
    {
        QTest::addColumn<QString>("web");
        QTest::addColumn<int>("offset");
        QTest::addColumn<bool>("opens");
        for (const char *web : {"open", "gate", "off"}) {
            QTest::addRow("%s, the right answer", web) << web << 0 << true;
            QTest::addRow("%s, a wrong answer", web) << web << 1 << false;
        }
    }

    void ctrlCommaOpensTheGrownUpsWindowBehindTheGate()
    {
        QFETCH(QString, web);
        QFETCH(int, offset);
        QFETCH(bool, opens);
        Toy toy(web);
        QTRY_COMPARE(QApplication::activeWindow(), &toy.window);
        QTest::keyClick(&toy.window, Qt::Key_Comma, Qt::ControlModifier);
        QVERIFY(toy.window.Gate->isAsking());
        QVERIFY(!toy.shown<SettingsWindow>());
        toy.answer(toy.window.Gate->question().answer() + offset);
        SettingsWindow *settings = toy.shown<SettingsWindow>();
        QCOMPARE(settings != nullptr, opens);
        if (opens) {
            QCOMPARE(settings->windowTitle(), QStringLiteral("Settings for grown-ups"));
            QTRY_COMPARE(QApplication::activeWindow(), settings);
        }
    }

    // What pictavo --settings does at start.
    void theSettingsWindowAtStartAlsoAsksFirst()
    {
        Toy toy;
        toy.window.GrownUps->openSettingsWindow();
        QVERIFY(toy.window.Gate->isAsking());
        QVERIFY(!toy.shown<SettingsWindow>());
        toy.answer(toy.window.Gate->question().answer());
        QVERIFY(toy.shown<SettingsWindow>());
    }
};

int main(int argc, char *argv[])
{
    return runTestInPictavoApplication<WebControlsTest>(argc, argv, TestFonts::Tahoma);
}

#include "tst_web_controls.moc"
